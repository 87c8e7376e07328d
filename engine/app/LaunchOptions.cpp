#include "engine/app/LaunchOptions.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSeconds(const std::string& text, double& out) {
    if (!ParseNumber(text, out))
        return false;
    return out >= 0;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir))
                return std::nullopt;
        } else if (arg == "--seed") {
            unsigned long long seed = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, seed))
                return error = "--seed needs a whole number", std::nullopt;
            options.seed = seed;
        } else if (arg == "--frames") {
            long long frames = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, frames) || frames < 0) {
                return error = "--frames needs a whole number of frames", std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseSeconds(v, seconds))
                return error = "--seconds needs a number", std::nullopt;
            options.seconds = seconds;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotFile))
                return std::nullopt;
        } else if (arg == "--at") {
            if (!value(v))
                return std::nullopt;
            if (!ParseSeconds(v, options.screenshotAt)) {
                return error = "--at needs a number of seconds", std::nullopt;
            }
        } else if (arg == "--log-level") {
            LogLevel level;
            if (!value(options.logLevel))
                return std::nullopt;
            if (!Log::ParseLevel(options.logLevel, level)) {
                return error = "--log-level must be debug, info, warning, error or off",
                       std::nullopt;
            }
        } else if (arg == "--autoplay") {
            int seasons = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, seasons) || seasons < 0) {
                return error = "--autoplay needs a number of seasons", std::nullopt;
            }
            options.autoplay = seasons;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

std::string LaunchOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--data-dir DIR] [--seed N] [--frames N] [--seconds S]\n"
           "       [--screenshot FILE --at S] [--log-level debug|info|warning|error|off]\n"
           "       [--autoplay SEASONS] [--stats]\n";
}

}  // namespace engine
