/*
 * Paints the emblem as a square image of the requested side and writes it to a PNG file. Arguments
 * are checked in full before anything is painted, and a bad argument gives a different exit code
 * from a failed write.
 */
#include "app/crease-tool/IconCommand.h"

#include "engine/render/Screenshot.h"
#include "game/ui/EmblemPainter.h"

#include <charconv>
#include <iostream>

namespace {

constexpr int BAD_ARGUMENTS = 2;
constexpr int DEFAULT_SIZE = 256;
constexpr int MIN_SIZE = 16;
constexpr int MAX_SIZE = 1024;

bool ParseSize(const std::string& text, int& size) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, size);
    // Both limits are included, so 16 and 1024 pass. The ptr test refuses trailing text such as
    // "256px".
    return ec == std::errc() && ptr == end && size >= MIN_SIZE && size <= MAX_SIZE;
}

}  // namespace

int RunIconCommand(const std::vector<std::string>& args) {
    int size = DEFAULT_SIZE;
    // The order of the tests matters: args[0] is read once args is known not to be empty, and
    // ParseSize runs just when there are two arguments, so otherwise size keeps its default.
    if (args.empty() || args.size() > 2 || args[0].empty() ||
        (args.size() == 2 && !ParseSize(args[1], size))) {
        std::cerr << "usage: crease-tool icon FILE [SIZE]  (SIZE in pixels, " << MIN_SIZE << " to "
                  << MAX_SIZE << ")\n";
        return BAD_ARGUMENTS;
    }
    if (!engine::Screenshot::WritePng(args[0], EmblemPainter::Paint(size), size, size)) {
        std::cerr << "crease-tool: cannot write the icon to " << args[0] << "\n";
        return 1;
    }
    return 0;
}
