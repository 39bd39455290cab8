/*
 * Base fixture for tests that need a fresh scene and a cleared log, with a helper that turns
 * seconds into frames.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace rw::test {

// An empty scene, frames of 1/60 s, normal time.
class UtilTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        Log::Clear();
    }
    void TearDown() override { EngineTest::TearDown(); }
    // The added half rounds to the nearest frame: 0.33 s is 19.8 frames and gives 20.
    static int framesFor(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }
};

}  // namespace rw::test
