// A named animation clip: its length and the named events along it.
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
};

}  // namespace engine
