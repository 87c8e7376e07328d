// The folder for the save file, PlayerPrefs and logs: per user by default (SDL's preference
// path, under the names the program gives), or the folder given with --data-dir.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AppDataFolder {
  public:
    // Names the per-user folder; until a program names it there is none.
    static void SetName(const std::string& organisation, const std::string& application);

    // Uses dataDir, or the per-user folder when it is empty, creating it when missing.
    // On failure the folder in use is unchanged and error says why.
    static bool Initialise(const std::string& dataDir, std::string& error);

    // The folder in use, without a trailing separator. Picks the per-user folder on first use
    // when Initialise was not called.
    static const std::string& Path();
    // Path() + "/" + name.
    static std::string PathOf(std::string_view name);

    // Where the per-user folder is; empty when the system cannot say, with its reason in
    // reason when one is given.
    static std::string DefaultPath(std::string* reason = nullptr);

  private:
    struct State {
        std::string folder;
        std::string organisation;
        std::string application;
    };
    static State& Current();
    static bool Prepare(const std::string& folder, std::string& error);
    static void UseFallback();
};

}  // namespace engine
