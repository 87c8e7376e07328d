// The match-over screens placed for the window they are shown in: across a landscape window,
// and in one too small for their type each card fills the window, its parts side by side, its
// lists drawn larger and every label grown to read.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "game/ui/WindowFit.h"

#include <vector>

namespace engine {
class Canvas;
class LayoutElement;
}  // namespace engine

class MatchOverChrome : public engine::Component {
  public:
    // Spans the window with the screens under `canvas`, built by the match-over builder.
    static MatchOverChrome* Attach(engine::Canvas& canvas);

    void Update() override;
    void Arrange();
    bool Compact() const { return compact; }

  private:
    engine::GameObject* Part(const char* path) const;
    std::vector<engine::Ref<engine::GameObject>> Parts() const;
    void MatchOverCard(float line);
    void SoldCard(float line);
    void RewardCard(float line);
    void ReportCard(float line);
    void SeasonOverCard(float line);
    // A list drawn larger by `scale` in the area given, in the window's units.
    void EnlargedList(const char* path, engine::Rect area, float scale);
    bool RowsChanged() const;
    void SeeRows();
    void ArrangeSoldRow(engine::GameObject& row);
    std::vector<engine::GameObject*> RowHolders() const;

    struct KeptHeight {
        engine::Ref<engine::LayoutElement> element;
        float height;
    };

    WindowFit asBuilt;
    std::vector<KeptHeight> rowHeights;
    std::vector<engine::Ref<engine::GameObject>> rowsSeen;
    bool compact = false;
};
