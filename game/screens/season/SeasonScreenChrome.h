// The season screen placed for the window it is shown in. It lays out across a landscape
// window; in one too small for its type it becomes a layer of its own over the menu's bars,
// with its own way home, the fixtures drawn larger and every label grown to read.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/ui/WindowFit.h"

#include <utility>
#include <vector>

class SeasonScreenChrome : public engine::Component {
  public:
    // The screen's own layer, drawn with the menu until the window is small.
    engine::Ref<engine::Canvas> layer;
    // Shown only in a small window, where the menu's bars are covered.
    engine::Ref<engine::GameObject> backdrop;
    engine::Ref<engine::GameObject> home;
    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::GameObject> records;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::GameObject> currentBadge;
    engine::Ref<engine::GameObject> nextBadge;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> nextMatch;
    // Hidden in a small window: the club's own card is on every fixture already.
    std::vector<engine::Ref<engine::GameObject>> clubCard;
    // The masked row of fixture cards, and the row itself whose cards come and go.
    engine::Ref<engine::GameObject> fixtures;
    engine::Ref<engine::GameObject> cards;
    engine::Ref<engine::GameObject> play;

    struct InfoPanel {
        engine::Ref<engine::GameObject> card;
        engine::Ref<engine::GameObject> title;
        engine::Ref<engine::GameObject> playerFlag;
        engine::Ref<engine::GameObject> opponentFlag;
        engine::Ref<engine::GameObject> versus;
        // Caption and value of each line.
        std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>>
            rows;
        engine::Ref<engine::GameObject> scorecard;
        engine::Ref<engine::GameObject> close;
    } info;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Places the screen for the window now showing it.
    void Arrange();
    bool Compact() const { return compact; }

  private:
    std::vector<engine::Ref<engine::GameObject>> Parts() const;
    void SpanWindow(bool span);
    void CompactTop(float line, float& y);
    void CompactFixtures(float line, float& y);
    void CompactInfo(float line);
    bool CardsChanged() const;
    void SeeCards();

    WindowFit asBuilt;
    std::vector<engine::Ref<engine::GameObject>> cardsSeen;
    bool compact = false;
};
