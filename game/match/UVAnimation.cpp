/*
 * Runs a sprite-sheet animation as a coroutine. Start launches a delay that works out the cell
 * size and then starts the flipbook, which steps the offset until animateCrowd goes off or the
 * renderer is gone. Update starts it again when animateCrowd is on and animate has been cleared.
 */
#include "game/match/UVAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void UVAnimation::Start() {
    _renderer = GetComponent<engine::MeshRenderer>();
    if (!HasCells())
        engine::Log::Warning("UVAnimation on " + gameObject()->name() +
                             ": the sheet has no cells; the crowd stays still");
    StartCoroutine(StartAfterDelay());
}

void UVAnimation::Update() {
    if (!animate && animateCrowd && HasCells()) {
        animate = true;
        StartFlipbook();
    }
}

// A sheet without rows or columns has no cell to show, and stepping through it would never wait.
bool UVAnimation::HasCells() const {
    return textureMatrix.x >= 1 && textureMatrix.y >= 1;
}

// One flipbook at a time: a new start replaces the running one rather than racing it.
void UVAnimation::StartFlipbook() {
    StopCoroutine(flipbook);
    if (isActiveAndEnabled())
        flipbook = StartCoroutine(Flipbook());
}

engine::Routine UVAnimation::StartAfterDelay() {
    co_await engine::WaitForSeconds(engine::Random::Range(minStartDelay, maxStartDelay));
    if (!HasCells())
        co_return;
    // Cell size as a fraction of the texture: a 4 by 1 sheet gives 0.25 and 1. HasCells has ruled
    // out a division by zero.
    _xOffset = 1 / textureMatrix.x;
    _yOffset = 1 / textureMatrix.y;
    StartFlipbook();
}

bool UVAnimation::Running() const {
    // Asked again after each wait, since both can change while the coroutine is suspended.
    return _renderer && animateCrowd;
}

engine::Routine UVAnimation::Flipbook() {
    co_await engine::WaitForSeconds(engine::Random::Range(minStartDelay, maxStartDelay));
    const int columns = static_cast<int>(textureMatrix.x);
    const int rows = static_cast<int>(textureMatrix.y);
    while (Running()) {
        float x = 0, y = 0;
        for (int row = 0; row < rows && Running(); ++row) {
            for (int column = 0; column < columns && Running(); ++column) {
                _renderer->textureOffset = {x, y};
                co_await engine::WaitForSeconds(timeBetweenFrames);
                // With four columns x runs 0, 0.25, 0.5, 0.75 and then wraps to 0 for the next
                // row.
                x += _xOffset;
                if (x >= 1)
                    x = 0;
            }
            // Rows are stepped through negative offsets: two rows give 0 and -0.5, and -1 wraps to
            // 0.
            y -= _yOffset;
            if (y <= -1)
                y = 0;
        }
    }
    // Lets Update start a new flipbook once animateCrowd is on again.
    animate = false;
}
