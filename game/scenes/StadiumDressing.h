// The look of the match ground, built in code: the striped outfield, the pitch and its creases,
// the boundary rope, the sponsor's advertising boards, the stands with their animated crowd, the
// sky and the floodlights, and the soft shadows under the figures. Static parts are merged into a
// few meshes so the whole ground costs a handful of draws.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"
#include "game/scenes/BoardArt.h"
#include "game/scenes/CrowdSheet.h"

class StadiumDressing {
  public:
    static constexpr float BOUNDARY_RADIUS = 70;
    // The crowd sheet's cells: its flipbook's frames.
    static constexpr int CROWD_COLUMNS = 4;
    static constexpr int CROWD_ROWS = 2;
    // Each section of the stands is one textured mesh with its own flipbook.
    static constexpr int CROWD_SECTIONS = 8;

    // The boards carry the club sponsor's board (or, without one, the home nation's) turn about
    // with the match's; the crowd wears and waves the two sides' colours.
    static void Build(const BoardDesign& design);
    // A soft dark disc on the ground under a figure; it follows the figure's root.
    static void AddShadow(engine::GameObject* figure, float radius);
    // One section's crowd: a strip per tier of each stand segment, its texture coordinates in
    // the first cell of the sheet `def` paints.
    static engine::MeshData CrowdSection(int section, const CrowdSheetDef& def);
    // The faces of the boards all round, each showing one cell of the boards' picture; without
    // the picture each shows its cell's main colour.
    static engine::MeshData Boards(const BoardDesign& design, bool pictured);
    // A unit dome from the zenith to a little below the horizon, seen from inside, its texture
    // coordinates running round and down the sky's picture; without the picture its colours
    // are the sky's gradient.
    static engine::MeshData SkyDome(bool pictured);
    // The pitch's surface in its picture's coordinates and the crease lines on it in the
    // picture's white band; without the picture in the soil's colour.
    static engine::MeshData Pitch(bool pictured);
    // The grass in two meshes that meet without a gap or an overlap, so each point of the
    // ground is drawn once: the outfield disc with its mowing bands in it, and the ring round
    // it out to the square edge of the ground.
    static engine::MeshData Outfield();
    static engine::MeshData Surround();

  private:
    static void BuildOutfield();
    static void BuildPitch();
    static void BuildRope();
    static void BuildBoards(const BoardDesign& design);
    static void BuildStands();
    static void BuildCrowd(const CrowdColours& colours);
    static void BuildSky();
    static void BuildFloodlights();
};
