// Paints the menu's pictures and makes its sounds while the splash plays, a few pieces a frame, so
// that the menu opens at once when the curtain closes. A headless run is spared it: nobody waits
// for its menu, and it would paint pictures it may never show.
#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <functional>
#include <vector>

class MenuWarmUp : public engine::Component {
  public:
    void Update() override;
    // Pieces still to do; zero once everything is ready (or nothing is to be done).
    size_t Remaining() const { return pieces.size() - done; }

  private:
    void ListPieces();

    std::vector<std::function<void()>> pieces;
    size_t done = 0;
    bool listed = false;
};
