// Entry point shared by every test program. A run that passes takes away the data folders its
// end-to-end sessions made (kept on a failure, to be looked at); runs of other processes, and the
// children this one forks, leave theirs alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

void RemoveThisRunsFolders() {
    const char* key = std::getenv("CREASE_E2E_RUN");
    if (!key || std::to_string(getpid()) != key)
        return;
    // Named crease-e2e-<program>-<run>-<what>.
    const std::string prefix = "crease-e2e-";
    const std::string run = "-" + std::string(key) + "-";
    const auto ofThisRun = [&prefix, &run](const std::string& name) {
        const size_t after = name.find('-', prefix.size());
        return name.starts_with(prefix) && after != std::string::npos &&
               name.compare(after, run.size(), run) == 0;
    };
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (ofThisRun(name))
            std::filesystem::remove_all(entry.path(), error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (status == 0)
        RemoveThisRunsFolders();
    return status;
}
