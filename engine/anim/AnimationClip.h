// A named animation clip: its length, the named events along it and, for a clip that does not
// loop, the clip that follows when it ends.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events{};
    // Played when this clip ends, blended over `nextBlend` seconds; none holds the last frame.
    std::string next{};
    float nextBlend = 0.25f;
};

}  // namespace engine
