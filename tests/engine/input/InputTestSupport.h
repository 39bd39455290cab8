#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace rw::test {

// An empty world, a 1920x1080 screen and no controls.
class InputTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        EventSystem::Reset();
        Input::Reset();
        Canvas::SetScreenSize({1920, 1080});
        SceneManager::CreateScene("Test");
    }
    void TearDown() override {
        EventSystem::Reset();
        EngineTest::TearDown();
        Input::Reset();
    }

    // "d" down, "h" held, "u" up, "-" none, for one frame.
    static std::string Edges(const std::string& name) {
        if (Input::GetButtonDown(name)) return Input::GetButton(name) ? "d" : "?";
        if (Input::GetButtonUp(name)) return Input::GetButton(name) ? "?" : "u";
        return Input::GetButton(name) ? "h" : "-";
    }
};

}  // namespace rw::test
