#include "engine/audio/audio_source.h"
#include "engine/engine_types.h"
#include "engine/reflect/registry.h"

namespace engine {

void register_audio_types() {
  REGISTER_TYPE(Registry::global(), AudioSource)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("play_on_awake", &AudioSource::play_on_awake)
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop)
      .op("pause", &AudioSource::pause)
      .op("unpause", &AudioSource::unpause)
      // Scripts read it; writing it means nothing, so the setter ignores the value.
      .property(
          "is_playing", [](const AudioSource& a) { return a.is_playing(); }, [](AudioSource&, bool) {});
}

}  // namespace engine
