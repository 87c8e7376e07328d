// While the hook lives, the sound library's error lines go to the engine's debug log instead of
// its own printing ("ALSA lib ..."); afterwards the library prints its own again.
#include "engine/audio/AlsaErrorHook.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Handler = void (*)(const char*, int, const char*, int, const char*, ...);

TEST(AlsaErrorHookTest, TheLibrarysErrorLinesGoToTheDebugLogWhileTheHookLives) {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        GTEST_SKIP() << "no ALSA library on this machine";
    // The library reports through this pointer; calling it is what its own code does.
    auto* report = reinterpret_cast<Handler*>(dlsym(alsa, "snd_lib_error"));
    ASSERT_NE(report, nullptr);
    Handler before = *report;
    LogLevel level = Log::Level();
    Log::SetLevel(LogLevel::Debug);
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::SetSink([&lines](LogLevel at, std::string_view line) { lines.emplace_back(at, line); });
    {
        AlsaErrorHook hook;
        ASSERT_TRUE(hook.Installed());
        testing::internal::CaptureStderr();
        (*report)("pcm.c", 2666, "snd_pcm_open_noupdate", -2, "Unknown PCM %s", "default");
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("ALSA lib"), std::string::npos);
    }
    Log::SetSink(nullptr);
    Log::SetLevel(level);
    EXPECT_EQ(*report, before);
    dlclose(alsa);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Debug);
    EXPECT_THAT(lines[0].second,
                testing::HasSubstr("pcm.c:2666 (snd_pcm_open_noupdate) Unknown PCM default"));
}

}  // namespace
}  // namespace engine
