// The crowd's flipbook: steps its renderer's texture offset through the cells of a sprite sheet,
// row by row, one cell every `timeBetweenFrames`, after a random start delay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"

class UVAnimation : public engine::Component {
  public:
    // Columns, rows of the sheet.
    engine::Vec2 textureMatrix{4, 1};
    float timeBetweenFrames = 0.1f;
    float minStartDelay = 0.5f;
    float maxStartDelay = 0.5f;
    bool animate = false;
    float minAnimTime = 5;
    float maxAnimTime = 10;
    bool animateCrowd = true;

    void Start() override;
    void Update() override;

  private:
    bool HasCells() const;
    void StartFlipbook();
    engine::Routine StartAfterDelay();
    engine::Routine Flipbook();
    bool Running() const;
    float _xOffset = 0;
    float _yOffset = 0;
    float _timer = 0;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::RoutineHandle flipbook;
};
