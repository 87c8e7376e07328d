// The house ad's countdown, its two ways out and the reward at the end.
#include "game/services/HouseAdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Runs one rewarded card at a time, from Show to Finish. Show stores the callbacks and resets the
// countdown; Update counts down until RunOut marks the reward as earned and pays it at once, not
// when the card closes. Skip, Close, a scene load and a quit all end in Finish, which hides the
// panel and calls closed. The showing and earned flags decide which of these may act: Skip needs
// an unearned card, Close an earned one.
bool HouseAdOverlay::Show(Callbacks callbacks) {
    if (showing || !panel)
        return false;
    pending = std::move(callbacks);
    showing = true;
    earned = false;
    remaining = seconds;
    PickCard();
    panel->SetActive(true);
    if (skipButton)
        skipButton->gameObject()->SetActive(true);
    if (closeButton)
        closeButton->gameObject()->SetActive(false);
    ShowCountdown();
    if (pending.opening)
        pending.opening();
    return true;
}

void HouseAdOverlay::PickCard() {
    // Cleared first, so with no cards to pick from both texts go blank instead of keeping the last
    // tip.
    card = {};
    if (!cards.empty()) {
        card = cards[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))];
    }
    if (headingText)
        headingText->text = card.heading;
    if (lineText)
        lineText->text = card.line;
}

void HouseAdOverlay::ShowCountdown() {
    if (countdownText) {
        // Rounds up, so 0 is not shown while time remains: with 4.2 of 5 seconds left the text
        // says 5 and the bar stands at 0.16.
        countdownText->text =
            earned ? REWARD_EARNED
                   : "Reward in " +
                         std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f))));
    }
    if (progressFill)
        progressFill->fillAmount =
            seconds > 0 ? 1 - std::clamp(remaining / seconds, 0.0f, 1.0f) : 1;
}

void HouseAdOverlay::Update() {
    if (!showing || earned || paused)
        return;
    remaining -= engine::Time::unscaledDeltaTime();
    if (remaining <= 0) {
        RunOut();
        return;
    }
    ShowCountdown();
}

void HouseAdOverlay::RunOut() {
    remaining = 0;
    // Set before ShowCountdown, which picks the reward text by this flag.
    earned = true;
    ShowCountdown();
    if (skipButton)
        skipButton->gameObject()->SetActive(false);
    if (closeButton)
        closeButton->gameObject()->SetActive(true);
    if (pending.earned)
        pending.earned();
}

void HouseAdOverlay::Skip() {
    if (!showing || earned)
        return;
    engine::Log::Debug("House ad skipped after " + std::to_string(seconds - remaining) +
                       " s; no reward");
    Finish();
}

void HouseAdOverlay::Close() {
    if (showing && earned)
        Finish();
}

void HouseAdOverlay::Finish() {
    showing = false;
    if (panel)
        panel->SetActive(false);
    // The callbacks are moved out and showing is already false before closed runs, so closed may
    // call Show again without its new callbacks being lost. The earned flag stays as it was until
    // the next Show.
    Callbacks finished = std::exchange(pending, {});
    if (finished.closed)
        finished.closed();
}

void HouseAdOverlay::Awake() {
    if (panel)
        panel->SetActive(false);
}

void HouseAdOverlay::OnEnable() {
    engine::Engine::Scenes().sceneLoaded.Add(this, [this](engine::Scene&) { CloseWithItsScene(); });
}

void HouseAdOverlay::OnDisable() {
    // The handler holds a bare this, so it must not stay registered once the overlay is disabled.
    engine::Engine::Scenes().sceneLoaded.Remove(this);
}

// A card that has run out has paid already; one still counting down pays nothing.
void HouseAdOverlay::CloseWithItsScene() {
    if (!showing)
        return;
    if (!earned)
        engine::Log::Debug("House ad closed with its scene; no reward");
    Finish();
}

void HouseAdOverlay::OnApplicationPause(bool pausedNow) {
    paused = pausedNow;
}

void HouseAdOverlay::OnApplicationQuit() {
    if (showing && !earned) {
        engine::Log::Debug("House ad dropped by the quit; no reward");
        pending.earned = nullptr;
    }
    // A quit still calls closed, so whoever showed the card hears that it ended.
    if (showing)
        Finish();
}
