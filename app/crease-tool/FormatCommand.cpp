// The format command of crease-tool.
#include "app/crease-tool/FormatCommand.h"

#include "game/economy/Money.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

namespace {

constexpr int BAD_ARGUMENTS = 2;
constexpr float DEFAULT_SIZE = 10;

// Prints the reason and the usage to stderr and hands back the exit code, so a check in
// RunFormatCommand can report and leave in a single return statement.
int Fail(const std::string& message) {
    std::cerr << "crease-tool format: " << message << "\n"
              << "usage: crease-tool format AMOUNT [SIZE]\n"
              << "  AMOUNT  a whole number, optionally negative (e.g. 1500000)\n"
              << "  SIZE    the long forms' size reduction, a number of 0 or more (default 10)\n";
    return BAD_ARGUMENTS;
}

// An optional '-' and at least one digit, nothing else.
std::optional<mpz_class> ParseAmount(const std::string& text) {
    // The sign is skipped before the digit test, so "-" gives start 1 with size 1 and is refused,
    // as is "" with start 0 and size 0. "+5" fails because '+' is not a digit.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start || text.find_first_not_of("0123456789", start) != std::string::npos) {
        return std::nullopt;
    }
    // The base is given because mpz_class would otherwise take it from the prefix and read "010"
    // as octal 8. The checks above matter here too, since this constructor throws on malformed
    // text.
    return mpz_class(text, 10);
}

// A finite number of 0 or more; -0 is 0, so the size tag never reads "--0".
std::optional<float> ParseSize(const std::string& text) {
    float size = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, size);
    // from_chars stops at the first character it can't use, so "10px" leaves stop short of end and
    // is refused. It also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(size) || size < 0) {
        return std::nullopt;
    }
    // Adding +0 changes -0 to +0 and leaves other values as they are; the size < 0 test lets -0
    // through.
    return size + 0.0f;
}

// Keeps each of the long texts on one output line.
std::string ShowLineBreaks(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

int RunFormatCommand(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        return Fail("expected AMOUNT and an optional SIZE");
    }
    const std::optional<mpz_class> amount = ParseAmount(args[0]);
    if (!amount) {
        return Fail("AMOUNT must be a whole number, not \"" + args[0] + "\"");
    }
    // The default skips ParseSize, so an empty size means that a second argument was given and
    // args[1] can be quoted below.
    const std::optional<float> size = args.size() == 2 ? ParseSize(args[1]) : DEFAULT_SIZE;
    if (!size) {
        return Fail("SIZE must be a number of 0 or more, not \"" + args[1] + "\"");
    }
    BrevaneUtils::Boilerplates::Money money;
    money.AddToEconomy(*amount);
    std::cout << money.GetFormattedString() << "\n"
              << ShowLineBreaks(money.GetFormattedStringLongForm(*size)) << "\n"
              << ShowLineBreaks(money.GetFormattedStringLongFormForTopBar(*size)) << "\n";
    return 0;
}
