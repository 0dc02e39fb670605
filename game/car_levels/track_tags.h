#pragma once
// The tags of the track's objects: the car's components compare them on every trigger
// and collision, the level files write them, and the driver bot watches them. They
// are the level data's words, spelled here once.
#include <array>

namespace game::track_tags {

// The car itself, and the objects the car's components look for.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kDancePos = "dancepos";

// Zones the car player reacts to (player_Car).
inline constexpr const char* kLifeHeart = "lifeheart";
inline constexpr const char* kStartStunt = "start_stunt";
inline constexpr const char* kEndStunt = "End_stunt";
inline constexpr const char* kStuntOn = "stunton";
inline constexpr const char* kStuntOff = "stuntoff";
inline constexpr const char* kFinish = "Finish";
inline constexpr const char* kAnimation = "Animation";
inline constexpr const char* kAnimationn = "Animationn";
inline constexpr const char* kNos = "nos";
inline constexpr const char* kStunt = "Stunt";

// Zones and pick-ups the track triggers react to (rotationset).
inline constexpr const char* kGrip = "grip";
inline constexpr const char* kGg = "gg";
inline constexpr const char* kLose = "lose";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kMagnet = "magnet";
inline constexpr const char* kStar = "star";
inline constexpr const char* kCheckpoint = "checkpoint";
inline constexpr const char* kReset = "reset";
inline constexpr const char* kSideOn = "sideon";
inline constexpr const char* kSideOff = "sideoff";
inline constexpr const char* kRigidOn = "rigidon";
inline constexpr const char* kRigidOff = "rigidoff";
// the rider of a bicycle level: a free-style stunt in slow motion
inline constexpr const char* kFreeStyle = "FreeStyleAnimObj";

// What the car runs into (player_Car's collisions).
inline constexpr const char* kHurdle = "Hurdle";
inline constexpr const char* kBarrier = "Barrier";
inline constexpr const char* kFootball = "Football";
inline constexpr const char* kBottle = "Bottle";
inline constexpr const char* kBarrel = "Barrel";

// The tags a level file may give a trigger box: the car player's, the track's, then the
// rider's own.
inline constexpr std::array kZones = {kLifeHeart, kStartStunt, kEndStunt, kStuntOn, kStuntOff, kFinish,
                                      kAnimation, kAnimationn, kNos,      kStunt,   kGrip,     kGg,
                                      kLose,      kCoin,       kMagnet,   kStar,    kCheckpoint, kReset,
                                      kSideOn,    kSideOff,    kRigidOn,  kRigidOff, kFreeStyle};
// Zones that end the level when the car enters them.
inline constexpr std::array kLevelEnds = {kFinish, kAnimation, kAnimationn};
inline constexpr std::array kObstacles = {kHurdle, kBarrier};
inline constexpr std::array kProps = {kFootball, kBottle, kBarrel};
// The pick-ups, in the order the driver bot reports them within one frame.
inline constexpr std::array kPickups = {kCoin, kStar, kMagnet, kCheckpoint, kLifeHeart};

}  // namespace game::track_tags
