// The command line of a program on the engine: one table of options, each with the name of its
// value and a line of help, that both parses the arguments and prints the usage. A program adds
// its own options to the engine's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions;

struct LaunchOption {
    // Takes the option's value (empty for a switch); false, with error saying why, for a bad one.
    using Apply = std::function<bool(LaunchOptions&, const std::string&, std::string&)>;

    std::string name;
    // The value's placeholder in the usage, such as "N"; empty for a switch.
    std::string valueName;
    std::string help;
    Apply apply;
    // A one-letter alias such as 'h' for -h; 0 for none. Only switches have one.
    char shortName = 0;
    // The option this one only tunes, and the refusal when it is given without that one.
    std::string needs = {};
    std::string refusalWithout = {};
};

struct LaunchOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<unsigned long long> seed;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string screenshotFile;
    double screenshotAt = 2.0;
    std::string logLevel = "info";
    // Print frame counts, frame times and peak memory at exit.
    bool stats = false;
    // Set by a program's option that ends the run by itself (a scripted demo), as --frames and
    // --seconds do.
    bool endsByItself = false;
    // Asked for with --help or --version: the program prints and exits with success.
    bool helpAsked = false;
    bool versionAsked = false;

    // The engine's own options, in the order the usage lists them.
    static std::vector<LaunchOption> EngineOptions();
    // Parses argv[1..] against the engine's options and the program's extra ones, in the GNU
    // style: "--name value" or "--name=value", -h and -V, and "--" ending the options (no
    // operand follows it: the programs take none). Each option may be given once. On failure
    // returns none and fills `error`. --help and --version end the parse at once.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args,
                                              std::string& error,
                                              const std::vector<LaunchOption>& extra = {});
    static std::string Usage(const std::string& program,
                             const std::vector<LaunchOption>& extra = {});

    // Reads a whole number or a finite number of seconds as every option does: "-0" is 0,
    // infinities and not-a-number are refused.
    static bool ParseWhole(const std::string& text, long long& out);
    static bool ParseUnsigned(const std::string& text, unsigned long long& out);
    static bool ParseSeconds(const std::string& text, double& out);

  private:
    static bool ApplyOne(LaunchOptions& options, const std::vector<LaunchOption>& table,
                         const std::vector<std::string>& args, size_t& i,
                         std::vector<std::string>& given, std::string& error);
    static bool CheckCombination(const LaunchOptions& options,
                                 const std::vector<LaunchOption>& table,
                                 const std::vector<std::string>& given, std::string& error);
};

}  // namespace engine
