// Plays the UI as a user would, for tests and the autoplay demo: finds widgets by name or path,
// presses, drags, swipes and scrolls through the normal hit-testing (so a covered button really
// gets nothing), reads what labels show, and runs frames of a fixed 1/60 s.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/null/NullRenderer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextRenderer;
}

namespace engine::test {

class UiDriver {
  public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // Runs one whole frame of the given length (events already dispatched).
    using FrameRunner = std::function<void(double seconds)>;

    // Frames run Engine::Frame and draw the UI into the driver's null renderer.
    UiDriver();
    // Frames run through another loop (the application's), which draws the UI itself.
    explicit UiDriver(FrameRunner runner);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    void Step(int frames = 1);
    void RunSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame); false at the timeout.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);

    // "Name" finds the first object of that name (active ones first); "A/B/C" finds C under B
    // under an object named A. Inactive objects are found too. Null when there is none.
    GameObject* Find(std::string_view path) const;
    template <typename T>
    T* Get(std::string_view path) const {
        GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Presses and releases at the widget's centre over two frames. True when the press landed
    // on the widget (or a child of it); false when it is missing, inactive or covered.
    bool Click(std::string_view path);
    bool ClickAt(Vec2 point);
    // Press at `from`, move to `to` over `frames` frames, release. True when something took
    // the drag.
    bool Drag(Vec2 from, Vec2 to, int frames = 10);
    bool DragWidget(std::string_view path, Vec2 to, int frames = 10);
    // A quick straight swipe in one of the eight direction names, from `from` (the screen's
    // centre by default). False for an unknown name.
    bool Swipe(const std::string& direction, float distance = 200, int frames = 6);
    bool Swipe(const std::string& direction, Vec2 from, float distance, int frames);
    // Wheel steps with the pointer at a point (y > 0 scrolls towards the top).
    void Scroll(Vec2 at, Vec2 wheel);

    // What the label on the object (or the first one under it) shows, without tags; empty
    // when there is none.
    std::string ReadText(std::string_view path) const;
    // Active in the hierarchy, under enabled canvases, not faded out, and some of it on screen
    // and inside its masks.
    bool IsVisible(std::string_view path) const;
    bool IsVisible(const GameObject& object) const;
    // Visible, and a press at its centre would reach it: no curtain, dimmer or popup above it.
    bool IsReachable(GameObject& object) const;
    // The texts of every visible label, in drawing order.
    std::vector<std::string> VisibleTexts() const;

    NullRenderer& renderer() { return nullRenderer; }

  private:
    void RunFrame();
    void DrawUi();
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);

    FrameRunner runner;
    NullRenderer nullRenderer;
    std::unique_ptr<TextRenderer> textRenderer;
};

}  // namespace engine::test
