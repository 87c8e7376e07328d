// The command line of the game: parsed once, with a usage text for anything it does not know.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<unsigned long long> seed;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string screenshotFile;
    double screenshotAt = 2.0;
    std::string logLevel = "info";
    // Seasons for the autoplay driver to play; none when not asked for.
    std::optional<int> autoplay;
    // Print frame counts, frame times and peak memory at exit.
    bool stats = false;

    // Parses argv[1..]; on failure returns none and fills `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args,
                                              std::string& error);
    static std::string Usage(const std::string& program);
};

}  // namespace engine
