// Keys held and pressed this frame, for developer shortcuts and keyboard play.
#pragma once

#include "engine/platform/InputEvent.h"

#include <set>

namespace engine {

class Input {
  public:
    static bool GetKey(Key key) { return State().held.contains(key); }
    static bool GetKeyDown(Key key) { return State().pressed.contains(key); }

    // Called by the frame loop: the frame's presses are forgotten when the next frame starts.
    static void BeginFrame() { State().pressed.clear(); }
    static void Handle(const InputEvent& event);
    static void Reset() { State() = {}; }

  private:
    struct KeyState {
        std::set<Key> held;
        std::set<Key> pressed;
    };
    static KeyState& State() {
        static KeyState state;
        return state;
    }
};

}  // namespace engine
