#pragma once
// The engine state every test that runs frames starts from and leaves behind: a fresh runtime, time
// at normal speed and a quiet log (captured, not echoed).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace rw::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Time::SetTimeScale(1);
        Log::SetEcho(false);
        Log::Clear();
    }

    void TearDown() override {
        Time::SetTimeScale(1);
        Runtime::Reset();
        Log::SetEcho(true);
    }
};

}  // namespace rw::test
