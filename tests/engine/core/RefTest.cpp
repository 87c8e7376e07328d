// A handle to an object reads as none once the object is gone, even when its slot is used again;
// reaching through a stale handle stops a debug build.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Mark : public Component {
  public:
    int value = 7;
};

class RefTest : public testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // A handle to a mark that has been destroyed at the end of a frame.
    static Ref<Mark> StaleMark() {
        GameObject* object = GameObject::Create("Gone");
        Ref<Mark> ref(object->AddComponent<Mark>());
        Engine::Destroy(object);
        Engine::Frame(0.01);
        return ref;
    }
};

TEST_F(RefTest, AHandleToAGoneObjectStaysNoneWhenItsSlotIsReused) {
    Ref<Mark> stale = StaleMark();
    Ref<Mark> fresh(GameObject::Create("New")->AddComponent<Mark>());
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->value, 7);
    EXPECT_FALSE(stale == fresh);
}

using RefDeathTest = RefTest;

TEST_F(RefDeathTest, ReachingThroughAStaleHandleStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out of this build";
#else
    Ref<Mark> stale = StaleMark();
    EXPECT_DEATH((void)stale->value, "whose object is gone");
    EXPECT_DEATH((void)(*stale).value, "whose object is gone");
#endif
}

}  // namespace
}  // namespace engine
