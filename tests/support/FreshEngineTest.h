// A test that starts on a fresh engine and leaves one behind, for tests that build scene objects
// and need nothing else set up.
#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace test_support {

class FreshEngineTest : public testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

}  // namespace test_support
