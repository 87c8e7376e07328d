// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace test_support {

// Ties a directory under the system's temp path to the object's lifetime, with helpers that
// resolve plain names against it.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id separates programs running at once and the counter separates instances
        // within one: process 812's second folder ends in "812-2".
        path = (std::filesystem::temp_directory_path() /
                ("crease-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter)))
                   .string();
        // Process ids get reused, so a killed run may have left files under this name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code a failed removal doesn't throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

    void WriteFile(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the content can be read back
        // at once.
        std::ofstream(File(name), std::ios::binary) << content;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        // A missing file reads as "", just like an empty one.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names of everything in the folder.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no set order; sorting lets tests compare against a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::string path;
};

}  // namespace test_support
