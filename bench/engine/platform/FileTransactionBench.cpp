// Cost of committing files as one transaction: the save alone, and the save with the
// preferences, each replaced file kept as its backup.
#include "engine/platform/FileTransaction.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

namespace {

// About the size of a club's save and of its preferences.
constexpr std::size_t SAVE_BYTES = 20 * 1024;
constexpr std::size_t PREFERENCES_BYTES = 2 * 1024;

void BM_CommitFiles(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "crease-commit-bench-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    const std::string save(SAVE_BYTES, 's');
    const std::string preferences(PREFERENCES_BYTES, 'p');
    std::string error;
    for (auto _ : state) {
        engine::FileTransaction transaction;
        transaction.Stage(folder + "/save.json", save);
        if (state.range(0) > 1)
            transaction.Stage(folder + "/prefs.json", preferences);
        if (!transaction.Commit(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CommitFiles)->ArgName("files")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
