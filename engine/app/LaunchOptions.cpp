/*
 * Turns command-line arguments into a LaunchOptions value by way of a table whose entries each
 * carry a function that checks a value and stores it. Parse builds the table, lets ApplyOne
 * consume one option at a time, and checks the combination after the last argument. Failure
 * travels as false with a message in error, and Parse turns it into an empty optional, so a
 * half-filled result is never handed out. Usage prints from the same engine and extra entries,
 * which keeps the help in step with what is accepted.
 */
#include "engine/app/LaunchOptions.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12x" stops at the x and is refused, though out already
    // holds 12 by then. An overflowing number sets ec and leaves out alone.
    return ec == std::errc() && ptr == end && !text.empty();
}

// "-0", "-000": a minus zero is zero for every option, signed or not.
bool IsMinusZero(const std::string& text) {
    return text.size() > 1 && text[0] == '-' && text.find_first_not_of('0', 1) == std::string::npos;
}

// The empty value name marks the entry as a switch, so ApplyOne does not consume the next argument
// for it.
LaunchOption Switch(std::string name, std::string help, bool LaunchOptions::*field) {
    return {std::move(name), "", std::move(help),
            [field](LaunchOptions& options, const std::string&, std::string&) {
                options.*field = true;
                return true;
            }};
}

LaunchOption Text(std::string name, std::string valueName, std::string help,
                  std::string LaunchOptions::*field) {
    // Built before the return statement moves name and valueName away.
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
    if (!LaunchOptions::ParseUnsigned(value, seed))
        return error = "--seed needs a whole number", false;
    options.seed = seed;
    return true;
}

bool ApplyFrames(LaunchOptions& options, const std::string& value, std::string& error) {
    long long frames = 0;
    // ParseWhole accepts negative numbers, so "-5" has to be refused here. Zero passes, and stays
    // distinct from an unset optional.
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
    // Can write straight into the field because ParseSeconds touches its output only on success.
    if (!LaunchOptions::ParseSeconds(value, options.screenshotAt))
        return error = "--at needs a finite number of seconds, 0 or more", false;
    return true;
}

bool ApplyLogLevel(LaunchOptions& options, const std::string& value, std::string& error) {
    // Parsed only to validate the name; the text itself is what gets stored.
    LogLevel level;
    if (!Log::ParseLevel(value, level))
        return error = "--log-level must be debug, info, warning, error or off", false;
    options.logLevel = value;
    return true;
}

std::string UsageLine(const LaunchOption& option) {
    std::string left = "  " + option.name;
    if (!option.valueName.empty())
        left += " " + option.valueName;
    constexpr size_t HELP_COLUMN = 24;
    // "  --seed N" is 10 characters and gets 14 spaces, so its help starts at column 24. A left
    // part of 24 or more gets two spaces to keep it apart from the help.
    left += left.size() < HELP_COLUMN ? std::string(HELP_COLUMN - left.size(), ' ') : "  ";
    return left + option.help + "\n";
}

}  // namespace

std::vector<LaunchOption> LaunchOptions::EngineOptions() {
    return {
        Switch("--help", "print this text and exit", &LaunchOptions::helpAsked),
        Switch("--version", "print the version and exit", &LaunchOptions::versionAsked),
        Switch("--headless", "run without a window, on a virtual clock", &LaunchOptions::headless),
        Text("--data-dir", "DIR", "keep the save, preferences and logs in DIR",
             &LaunchOptions::dataDir),
        {"--seed", "N", "seed all randomness with N", ApplySeed},
        {"--frames", "N", "run N frames, then quit as a quit does", ApplyFrames},
        {"--seconds", "S", "run S seconds, then quit as a quit does", ApplySeconds},
        Text("--screenshot", "FILE", "write a PNG of the window to FILE, then quit (windowed)",
             &LaunchOptions::screenshotFile),
        {"--at", "S", "when to take the screenshot, in seconds (default 2)", ApplyAt},
        {"--log-level", "L", "debug, info, warning, error or off (default info)", ApplyLogLevel},
        Switch("--stats", "print frames drawn, frame times and peak memory at exit",
               &LaunchOptions::stats),
    };
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error,
                                                  const std::vector<LaunchOption>& extra) {
    std::vector<LaunchOption> table = EngineOptions();
    // The engine's entries come first and the first match wins, so an extra option that reuses an
    // engine name is listed in the usage but never applied.
    table.insert(table.end(), extra.begin(), extra.end());
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!ApplyOne(options, table, args, i, error))
            return std::nullopt;
        // Tested after each option, so "--help --bogus" succeeds while "--bogus --help" fails.
        // Returning here also skips the combination check.
        if (options.helpAsked || options.versionAsked)
            return options;
    }
    // Waits for the whole list, so the two options clash in whichever order they were given.
    if (!CheckCombination(options, error))
        return std::nullopt;
    return options;
}

bool LaunchOptions::ApplyOne(LaunchOptions& options, const std::vector<LaunchOption>& table,
                             const std::vector<std::string>& args, size_t& i, std::string& error) {
    const std::string& arg = args[i];
    for (const LaunchOption& option : table) {
        if (option.name != arg)
            continue;
        if (option.valueName.empty())
            return option.apply(options, "", error);
        if (i + 1 >= args.size())
            return error = arg + " needs a value", false;
        // Advances the caller's index so that Parse skips the value. The value is taken as it
        // stands, even if it looks like an option: "--data-dir --headless" sets the directory to
        // "--headless".
        return option.apply(options, args[++i], error);
    }
    error = "unknown option " + arg;
    return false;
}

// A screenshot needs a frame drawn: headless draws none, so it would wait for ever.
bool LaunchOptions::CheckCombination(const LaunchOptions& options, std::string& error) {
    if (options.headless && !options.screenshotFile.empty()) {
        error = "--screenshot needs a window and cannot be used with --headless";
        return false;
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
    // from_chars accepts no minus sign for an unsigned type, so "-0" needs this case. "-5" falls
    // through to it and is refused.
    if (IsMinusZero(text))
        return out = 0, true;
    return ParseNumber(text, out);
}

bool LaunchOptions::ParseSeconds(const std::string& text, double& out) {
    double parsed = 0;
    // from_chars also reads "inf" and "nan" as doubles, hence the finite test.
    if (!ParseNumber(text, parsed) || !std::isfinite(parsed) || parsed < 0)
        return false;
    // -0.0 compares equal to 0 and passes the test above; store it as a plain zero.
    out = parsed == 0 ? 0.0 : parsed;
    return true;
}

}  // namespace engine
