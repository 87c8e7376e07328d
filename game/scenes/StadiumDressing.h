// The look of the match ground, built in code: the striped outfield, the pitch and its creases,
// the boundary rope, the sponsor's advertising boards, the stands with their animated crowd, the
// sky and the floodlights, and the soft shadows under the figures. Static parts are merged into a
// few meshes so the whole ground costs a handful of draws.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"
#include "game/business/SponsorLogoArt.h"

#include <memory>
#include <vector>

class StadiumDressing {
  public:
    static constexpr float BOUNDARY_RADIUS = 70;
    static constexpr int CROWD_FRAMES = 4;
    static constexpr int CROWD_SECTIONS = 8;

    // `sponsor` is the club's sponsor, or none (the boards then carry the ground's own badge).
    static void Build(const SponsorLogo* sponsor);
    // A soft dark disc on the ground under a figure; it follows the figure's root.
    static void AddShadow(engine::GameObject* figure, float radius);
    // The frames of one crowd section's flipbook, one per cell of a sheet `CROWD_FRAMES` wide.
    static std::vector<std::shared_ptr<const engine::MeshData>> CrowdSheet(int section);

  private:
    static void BuildOutfield();
    static void BuildPitch();
    static void BuildRope();
    static void BuildBoards(const SponsorLogo& logo);
    static void BuildStands();
    static void BuildCrowd();
    static void BuildSky();
    static void BuildFloodlights();
};
