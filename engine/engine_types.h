#pragma once
// Registers the engine's own component types for reflection ("Text", "Button",
// "Rigidbody", ...). Called by every World; safe to call more than once.
namespace engine {

void register_engine_types();

// One per subsystem, called by register_engine_types.
void register_ui_types();
void register_audio_types();
void register_anim_types();
void register_physics_types();
void register_render_types();

}  // namespace engine
