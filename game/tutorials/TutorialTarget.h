// A control a tutorial line is about: an object given directly, or its path in the loaded scenes
// ("Screens/Auction/NextButton"), looked up when the line needs it, since screens fill their
// lists (the auction's cards) only at run time.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

class TutorialTarget {
  public:
    TutorialTarget() = default;
    explicit TutorialTarget(std::string path) : path(std::move(path)) {}
    explicit TutorialTarget(engine::GameObject* object) : object(object) {}

    const std::string& Path() const { return path; }
    bool IsSet() const { return !path.empty() || object; }
    // The object; looked up again by path while it is missing. Null when there is none.
    engine::GameObject* Get() const;

    // "Name" is the first object of that name (active ones first); "A/B/C" is C under B under
    // an object named A. Inactive objects count too.
    static engine::GameObject* Find(std::string_view path);

  private:
    std::string path;
    mutable engine::Ref<engine::GameObject> object;
};
