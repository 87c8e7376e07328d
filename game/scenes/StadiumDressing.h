// The look of the match ground, built in code: the striped outfield, the pitch and its creases,
// the boundary rope, the sponsor's advertising boards, the stands with their animated crowd, the
// sky and the floodlights, and the soft shadows under the figures. Static parts are merged into a
// few meshes so the whole ground costs a handful of draws.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"
#include "game/business/SponsorLogoArt.h"
#include "game/scenes/CrowdSheet.h"

class StadiumDressing {
  public:
    static constexpr float BOUNDARY_RADIUS = 70;
    // The crowd sheet's cells: its flipbook's frames.
    static constexpr int CROWD_COLUMNS = 4;
    static constexpr int CROWD_ROWS = 2;
    // Each section of the stands is one textured mesh with its own flipbook.
    static constexpr int CROWD_SECTIONS = 8;

    // `sponsor` is the club's sponsor, or none (the boards then carry the ground's own badge);
    // the crowd wears and waves the two sides' colours.
    static void Build(const SponsorLogo* sponsor, const CrowdColours& colours);
    // A soft dark disc on the ground under a figure; it follows the figure's root.
    static void AddShadow(engine::GameObject* figure, float radius);
    // One section's crowd: a strip per tier of each stand segment, its texture coordinates in
    // the first cell of the sheet `def` paints.
    static engine::MeshData CrowdSection(int section, const CrowdSheetDef& def);

  private:
    static void BuildOutfield();
    static void BuildPitch();
    static void BuildRope();
    static void BuildBoards(const SponsorLogo& logo);
    static void BuildStands();
    static void BuildCrowd(const CrowdColours& colours);
    static void BuildSky();
    static void BuildFloodlights();
};
