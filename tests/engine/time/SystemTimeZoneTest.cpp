// The machine's zone as the C library reports it, driven through TZ rule strings.
#include "engine/time/DateTime.h"
#include "engine/time/SystemTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

// Each fixture test sets the process-wide TZ variable to a POSIX rule string and asks
// SystemTimeZone for the offset at a UTC tick count. TearDown puts the earlier setting back, so a
// rule does not leak into whatever runs next in the process. The last test needs no fixture: it
// swaps the zone behind TimeZone::Local instead of the environment.
class SystemTimeZoneTest : public testing::Test {
  protected:
    void TearDown() override {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    void UseZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

    // Copied while the fixture is constructed, before UseZone can run, because setenv may
    // invalidate the pointer getenv returned. An empty optional means TZ was not set, which
    // TearDown restores by unsetting it.
    std::optional<std::string> saved =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    SystemTimeZone zone;
};

TEST_F(SystemTimeZoneTest, FixedOffsetRule) {
    // POSIX rules count hours west of Greenwich as positive, so -5:30 means 5 h 30 min ahead of
    // UTC.
    UseZone("IST-5:30");
    ZoneOffset offset = zone.OffsetAtUtc(DateTime(2020, 1, 1).Ticks());
    EXPECT_EQ(offset.offset, TimeSpan(5, 30, 0));
    EXPECT_FALSE(offset.daylight);
}

TEST_F(SystemTimeZoneTest, DaylightSavingRule) {
    UseZone("GMT0BST,M3.5.0/1,M10.5.0");
    ZoneOffset winter = zone.OffsetAtUtc(DateTime(2024, 1, 15, 12, 0, 0).Ticks());
    ZoneOffset summer = zone.OffsetAtUtc(DateTime(2024, 7, 15, 12, 0, 0).Ticks());
    EXPECT_EQ(winter.offset, TimeSpan::Zero);
    EXPECT_FALSE(winter.daylight);
    EXPECT_EQ(summer.offset, TimeSpan(1, 0, 0));
    EXPECT_TRUE(summer.daylight);
    DateTime summerLocal(2024, 7, 15, 13, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summerLocal.ToUniversalTime(zone), DateTime(2024, 7, 15, 12, 0, 0));
}

TEST_F(SystemTimeZoneTest, InstantsBeforeTheEpochWork) {
    UseZone("XST-3");
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(1900, 6, 1).Ticks()).offset, TimeSpan(3, 0, 0));
    EXPECT_EQ(zone.OffsetAtUtc(1).offset, TimeSpan(3, 0, 0));
}

TEST(TimeZone, LocalIsTheInstalledZoneUntilReset) {
    class Plus2 : public TimeZone {
      public:
        ZoneOffset OffsetAtUtc(int64_t) const override { return {TimeSpan(2, 0, 0), false}; }
    } plus2;
    TimeZone::SetLocal(&plus2);
    EXPECT_EQ(&TimeZone::Local(), &plus2);
    EXPECT_EQ(DateTime(2020, 1, 1, DateTimeKind::Utc).ToLocalTime(), DateTime(2020, 1, 1, 2, 0, 0));
    // Local() hands out the installed address itself, so it must be dropped before plus2 leaves
    // scope.
    TimeZone::SetLocal(nullptr);
    EXPECT_NE(dynamic_cast<const SystemTimeZone*>(&TimeZone::Local()), nullptr);
}

}  // namespace
}  // namespace engine
