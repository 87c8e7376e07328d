// The UI's per-frame cost on a menu-sized tree: layout and drawing, and hit-testing a press.
#include "engine/core/Engine.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace engine {
namespace {

// A screen of two card lists, each card a panel with a few labels and buttons.
void BuildMenu(int cardsPerList) {
    // Starts from an empty engine, so the tree holds just this menu when a benchmark is called
    // again.
    Engine::Reset();
    GameObject* canvas = UiFactory::CreateCanvas("Menu", 0)->gameObject();
    for (int list = 0; list < 2; ++list) {
        // The x offset is 270 * list, so the lists start at 0 and 270 and together span the 540
        // width used in BM_RenderMenu.
        ScrollRect* scroll = UiFactory::CreateScrollView(
            canvas, {.name = "List" + std::to_string(list),
                     .rect = RectDef::At({0, 0}, {270.0f * list, 100}, {270, 800})});
        for (int i = 0; i < cardsPerList; ++i) {
            // Cards are added to the scroll view's content object, not to the view itself.
            Image* card = UiFactory::CreatePanel(scroll->content->gameObject(),
                                                 {.name = "Card" + std::to_string(i),
                                                  .rect = RectDef::At({0, 0}, {0, 0}, {270, 90})});
            // With 40 cards per list the menu has 80 cards, 320 labels and 80 buttons.
            for (int label = 0; label < 4; ++label) {
                UiFactory::CreateText(card->gameObject(), {.text = "Label"});
            }
            UiFactory::CreateButton(card->gameObject(), {.name = "Buy", .label = "BUY"});
        }
    }
}

void BM_RenderMenu(benchmark::State& state) {
    // The menu is built once, so the loop times frames over a tree that the benchmark itself
    // leaves unchanged.
    BuildMenu(static_cast<int>(state.range(0)));
    NullRenderer renderer;
    for (auto _ : state) {
        // The whole frame is timed, including its begin and end. Window and viewport are both 540
        // by 960, so the letterbox has nothing to cut off.
        renderer.BeginFrame(540, 960, Viewport::Letterbox(540, 960), Color{});
        UiSystem::Instance().Render(renderer);
        renderer.EndFrame();
    }
    Engine::Reset();
}
BENCHMARK(BM_RenderMenu)->Arg(10)->Arg(40);

void BM_RaycastMenu(benchmark::State& state) {
    BuildMenu(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The x of 135 is half the 270 width of a list. The result goes to DoNotOptimize so that
        // the search isn't dropped as unused.
        benchmark::DoNotOptimize(UiSystem::Instance().Raycast({135, 400}));
    }
    // Removes the menu, so the next benchmark doesn't inherit its objects.
    Engine::Reset();
}
BENCHMARK(BM_RaycastMenu)->Arg(10)->Arg(40);

}  // namespace
}  // namespace engine
