/*
 * Turns command line arguments into a LaunchOptions by way of a table, in which each option
 * carries the function that checks and stores its value. Parse joins the engine's table with the
 * caller's, ApplyOne handles one option at a time, and CheckCombination runs after the last one
 * because options may come in any order. A refusal travels back as false with the reason in error.
 * Usage prints from the same entries, so the help text follows the table.
 */
#include "engine/app/LaunchOptions.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The whole text must be the number: "12x", " 12", "+12", an empty text and a value too large for
// T are all refused. After "12x" the 12 is already in out, so a caller must not use out when this
// returns false.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "-0", "-000": a minus zero is zero for every option, signed or not.
bool IsMinusZero(const std::string& text) {
    return text.size() > 1 && text[0] == '-' && text.find_first_not_of('0', 1) == std::string::npos;
}

// The empty value name is what marks a switch: ApplyOne then refuses "--name=value" and takes
// nothing from the next argument.
LaunchOption Switch(std::string name, std::string help, bool LaunchOptions::*field,
                    char shortName = 0) {
    return {std::move(name), "", std::move(help),
            [field](LaunchOptions& options, const std::string&, std::string&) {
                options.*field = true;
                return true;
            },
            shortName};
}

LaunchOption Text(std::string name, std::string valueName, std::string help,
                  std::string LaunchOptions::*field) {
    // Built before name and valueName are moved from below; later they could be empty.
    std::string refusal = name + " needs a non-empty " + valueName;
    return {std::move(name), std::move(valueName), std::move(help),
            [field, refusal](LaunchOptions& options, const std::string& value, std::string& error) {
                if (value.empty())
                    return error = refusal, false;
                options.*field = value;
                return true;
            }};
}

bool ApplySeed(LaunchOptions& options, const std::string& value, std::string& error) {
    unsigned long long seed = 0;
    // Read as unsigned so the full 64-bit range is open to seeds; "-5" is refused.
    if (!LaunchOptions::ParseUnsigned(value, seed))
        return error = "--seed needs a whole number", false;
    options.seed = seed;
    return true;
}

bool ApplyFrames(LaunchOptions& options, const std::string& value, std::string& error) {
    long long frames = 0;
    if (!LaunchOptions::ParseWhole(value, frames) || frames < 0)
        return error = "--frames needs a whole number of frames", false;
    options.frames = frames;
    return true;
}

bool ApplySeconds(LaunchOptions& options, const std::string& value, std::string& error) {
    double seconds = 0;
    if (!LaunchOptions::ParseSeconds(value, seconds))
        return error = "--seconds needs a finite number of seconds, 0 or more", false;
    options.seconds = seconds;
    return true;
}

bool ApplyAt(LaunchOptions& options, const std::string& value, std::string& error) {
    // ParseSeconds writes only on success, so a refused value leaves the screenshot time as it
    // was.
    if (!LaunchOptions::ParseSeconds(value, options.screenshotAt))
        return error = "--at needs a finite number of seconds, 0 or more", false;
    return true;
}

bool ApplyLogLevel(LaunchOptions& options, const std::string& value, std::string& error) {
    // Parsed only to check the word; the options keep the text itself.
    LogLevel level;
    if (!Log::ParseLevel(value, level))
        return error = "--log-level must be debug, info, warning, error or off", false;
    options.logLevel = value;
    return true;
}

std::string UsageLine(const LaunchOption& option) {
    // Both forms are six characters wide, so long names line up with or without a short one.
    std::string left = option.shortName ? std::string("  -") + option.shortName + ", " : "      ";
    left += option.name;
    if (!option.valueName.empty())
        left += " " + option.valueName;
    constexpr size_t HELP_COLUMN = 28;
    // "--seed N" reaches column 14 and gets 14 spaces; a name that fills the column still gets
    // two, so the help never touches it.
    left += left.size() < HELP_COLUMN ? std::string(HELP_COLUMN - left.size(), ' ') : "  ";
    return left + option.help + "\n";
}

}  // namespace

std::vector<LaunchOption> LaunchOptions::EngineOptions() {
    return {
        Switch("--help", "print this text and exit", &LaunchOptions::helpAsked, 'h'),
        Switch("--version", "print the version and exit", &LaunchOptions::versionAsked, 'V'),
        Switch("--headless", "run without a window, on a virtual clock", &LaunchOptions::headless),
        Text("--data-dir", "DIR", "keep the save, preferences and logs in DIR",
             &LaunchOptions::dataDir),
        {"--seed", "N", "seed all randomness with N", ApplySeed},
        {"--frames", "N", "run N frames, then quit as a quit does", ApplyFrames},
        {"--seconds", "S", "run S seconds, then quit as a quit does", ApplySeconds},
        Text("--screenshot", "FILE", "write a PNG of the window to FILE, then quit (windowed)",
             &LaunchOptions::screenshotFile),
        {"--at", "S", "when to take the screenshot, in seconds (default 2)", ApplyAt, 0,
         "--screenshot", "--at only says when to take a --screenshot, and none was asked for"},
        {"--log-level", "L", "debug, info, warning, error or off (default info)", ApplyLogLevel},
        Switch("--stats", "print frames drawn, frame times and peak memory at exit",
               &LaunchOptions::stats),
    };
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error,
                                                  const std::vector<LaunchOption>& extra) {
    std::vector<LaunchOption> table = EngineOptions();
    // Lookups take the first match, so an engine option wins over an extra one of the same name.
    table.insert(table.end(), extra.begin(), extra.end());
    LaunchOptions options;
    std::vector<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--" ends the options, and since the program takes no plain arguments, anything after it
        // is an error.
        if (args[i] == "--") {
            if (i + 1 < args.size())
                return error = "unexpected argument " + args[i + 1], std::nullopt;
            break;
        }
        if (!ApplyOne(options, table, args, i, given, error))
            return std::nullopt;
        // Help and version win at once: later arguments are not read and combinations are not
        // checked. "--help --bogus" succeeds, while "--bogus --help" fails on its first argument.
        if (options.helpAsked || options.versionAsked)
            return options;
    }
    if (!CheckCombination(options, table, given, error))
        return std::nullopt;
    return options;
}

namespace {

// The option an argument names: "--name", "--name=value" or "-x"; none for anything else.
const LaunchOption* Named(const std::vector<LaunchOption>& table, const std::string& arg,
                          std::optional<std::string>& inlineValue) {
    // Exactly two characters, so "-h=1" is looked up as a long name instead and matches nothing in
    // the engine's table.
    if (arg.size() == 2 && arg[0] == '-' && arg[1] != '-') {
        for (const LaunchOption& option : table) {
            if (option.shortName == arg[1])
                return &option;
        }
        return nullptr;
    }
    // Only the first equals sign splits: "--data-dir=a=b" gives the value "a=b". "--data-dir="
    // gives an empty value, which is not the same as none: ApplyOne then does not take the next
    // argument.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (equals != std::string::npos)
        inlineValue = arg.substr(equals + 1);
    for (const LaunchOption& option : table) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

}  // namespace

// Moves i forward when the value is the next argument, so that Parse does not read it again as an
// option.
bool LaunchOptions::ApplyOne(LaunchOptions& options, const std::vector<LaunchOption>& table,
                             const std::vector<std::string>& args, size_t& i,
                             std::vector<std::string>& given, std::string& error) {
    const std::string& arg = args[i];
    std::optional<std::string> inlineValue;
    const LaunchOption* option = Named(table, arg, inlineValue);
    if (!option) {
        const bool looksLikeOption = !arg.empty() && arg[0] == '-';
        error = (looksLikeOption ? "unknown option " : "unexpected argument ") + arg;
        return false;
    }
    // The table's long name is recorded, so the short and long spellings count as one option.
    if (std::find(given.begin(), given.end(), option->name) != given.end())
        return error = option->name + " is given more than once", false;
    given.push_back(option->name);
    if (option->valueName.empty()) {
        if (inlineValue)
            return error = option->name + " takes no value", false;
        return option->apply(options, "", error);
    }
    if (inlineValue)
        return option->apply(options, *inlineValue, error);
    if (i + 1 >= args.size())
        return error = option->name + " needs a value", false;
    // The next argument is the value whatever it looks like: "--seconds -1" is refused as a bad
    // number of seconds, not as an unknown option.
    return option->apply(options, args[++i], error);
}

// A screenshot needs a frame drawn: headless draws none, so it would wait for ever. Options that
// only tune another say so when that one is missing, rather than being ignored.
bool LaunchOptions::CheckCombination(const LaunchOptions& options,
                                     const std::vector<LaunchOption>& table,
                                     const std::vector<std::string>& given, std::string& error) {
    if (options.headless && !options.screenshotFile.empty()) {
        error = "--screenshot needs a window and cannot be used with --headless";
        return false;
    }
    const auto isGiven = [&given](const std::string& name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    // Goes by what was typed, not by the stored values: a field with a default cannot tell whether
    // its option was given, so even "--at 2" alone is refused.
    for (const LaunchOption& option : table) {
        if (!option.needs.empty() && isGiven(option.name) && !isGiven(option.needs)) {
            error = option.refusalWithout;
            return false;
        }
    }
    return true;
}

std::string LaunchOptions::Usage(const std::string& program,
                                 const std::vector<LaunchOption>& extra) {
    std::string usage = "usage: " + program + " [options]\n";
    for (const LaunchOption& option : EngineOptions())
        usage += UsageLine(option);
    for (const LaunchOption& option : extra)
        usage += UsageLine(option);
    return usage;
}

bool LaunchOptions::ParseWhole(const std::string& text, long long& out) {
    if (IsMinusZero(text))
        return out = 0, true;
    return ParseNumber(text, out);
}

bool LaunchOptions::ParseUnsigned(const std::string& text, unsigned long long& out) {
    // from_chars takes no minus sign for an unsigned type, so "-0" has to be caught before it.
    if (IsMinusZero(text))
        return out = 0, true;
    return ParseNumber(text, out);
}

bool LaunchOptions::ParseSeconds(const std::string& text, double& out) {
    double parsed = 0;
    // from_chars also reads "inf" and "nan" as numbers, hence the test for a finite value.
    if (!ParseNumber(text, parsed) || !std::isfinite(parsed) || parsed < 0)
        return false;
    // -0.0 compares equal to 0 and passes the test above; store it as a plain zero.
    out = parsed == 0 ? 0.0 : parsed;
    return true;
}

}  // namespace engine
