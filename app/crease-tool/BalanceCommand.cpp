/*
 * Draws a balance report file as a PNG. The arguments are checked, the report is read, a label
 * font is looked for, and the painted pixels go to the PNG writer with the chart's fixed size. Bad
 * arguments end with 2 and a report or picture that fails with 1, each after a message on standard
 * error. A missing font is only a warning.
 */
#include "app/crease-tool/BalanceCommand.h"

#include "app/crease-tool/BalanceChart.h"

#include "engine/platform/ProgramFolder.h"
#include "engine/render/Screenshot.h"
#include "engine/text/Font.h"
#include "game/economy/BalanceReport.h"
#include "game/framework/GameAssets.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

constexpr int BAD_ARGUMENTS = 2;
constexpr const char* FONT = "DejaVuSans.ttf";

// The fonts installed with the tools, those the build copied beside them, or the build tree's.
std::unique_ptr<engine::Font> LabelFont() {
    const std::filesystem::path program = engine::ProgramFolder::Path();
    // The order is the order of preference: the first folder that holds the file is used and the
    // later ones are not looked at.
    for (const std::filesystem::path& folder :
         {std::filesystem::path(engine::ProgramFolder::SharedFolder(GameAssets::APPLICATION)) /
              "fonts",
          program / "assets" / "fonts", std::filesystem::path(CREASE_FONT_DIR)}) {
        // With an error code, a folder that is missing or cannot be read counts as not having the
        // font, where the other overload would throw.
        std::error_code code;
        if (std::filesystem::is_regular_file(folder / FONT, code))
            return engine::Font::Load((folder / FONT).string());
    }
    return nullptr;
}

}  // namespace

int RunBalanceCommand(const std::vector<std::string>& args) {
    // The order is fixed: FILE, --png, OUT. The size is tested first, so the indexes after it
    // exist.
    if (args.size() != 3 || args[0].empty() || args[1] != "--png" || args[2].empty()) {
        std::cerr << "usage: crease-tool balance FILE --png OUT  (FILE from crease --autoplay "
                     "SEASONS --balance FILE)\n";
        return BAD_ARGUMENTS;
    }
    BalanceReport report;
    std::string error;
    if (!BalanceReport::Read(args[0], report, error)) {
        std::cerr << "crease-tool: " << args[0] << " is not a balance report: " << error << "\n";
        return 1;
    }
    // A report can be read without error and still hold only visits. The chart has one column per
    // match, so it would be empty.
    if (report.Rows(BalanceReport::MATCH).empty()) {
        std::cerr << "crease-tool: " << args[0] << " has no match to draw\n";
        return 1;
    }
    const std::unique_ptr<engine::Font> font = LabelFont();
    if (!font)
        std::cerr << "crease-tool: no font found; the chart has no labels\n";
    if (!engine::Screenshot::WritePng(args[2], BalanceChart::Paint(report, font.get()),
                                      BalanceChart::WIDTH, BalanceChart::HEIGHT)) {
        std::cerr << "crease-tool: cannot write the chart to " << args[2] << "\n";
        return 1;
    }
    return 0;
}
