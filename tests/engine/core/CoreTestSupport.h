#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace rw::test {

// Every test starts from an empty world with one empty scene.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
    }
    void TearDown() override { EngineTest::TearDown(); }
    std::vector<std::string> log;  // outlives the objects, whose OnDestroy runs in TearDown
};

// Records its lifecycle calls into a shared log.
class Recorder : public Component {
    RW_COMPONENT(Recorder)
public:
    std::vector<std::string>* log = nullptr;
    std::string id = "r";
    int updates = 0;
    void Awake() override { add("Awake"); }
    void OnEnable() override { add("OnEnable"); }
    void Start() override { add("Start"); }
    void Update() override {
        ++updates;
        add("Update");
    }
    void OnDisable() override { add("OnDisable"); }
    void OnDestroy() override { add("OnDestroy"); }

private:
    void add(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
};

}  // namespace rw::test
