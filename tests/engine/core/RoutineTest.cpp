/*
 * Checks how routines and scheduled calls follow game time, real time and the life of their
 * component. A small component records events and ticks from its coroutines, and the tests step
 * frames by hand and compare the records. A frame is 1/60 s, so 0.1 s is about 6 frames, and most
 * frame counts leave a little slack for rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace rw::test {
namespace {

class Waiter : public Component {
    RW_COMPONENT(Waiter)
public:
    std::vector<std::string> events;
    int ticks = 0;
    Routine game(float s) {
        co_await WaitForSeconds(s);
        events.push_back("game");
    }
    Routine real(float s) {
        co_await WaitForSecondsRealtime(s);
        events.push_back("real");
    }
    // Counts before it waits, so the count goes up once at the start and then once a frame.
    Routine ticker() {
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine inner() {
        events.push_back("inner start");
        co_await WaitForSeconds(0.1f);
        events.push_back("inner end");
    }
    Routine outer() {
        events.push_back("outer start");
        co_await inner();
        events.push_back("outer end");
    }
    // Static, and writing through pointers, so a routine resumed after its component is gone would
    // still show up in a counter that outlives the component. The caller must keep both targets
    // alive while the routine may run.
    static Routine untilFlag(bool* flag, int* hits) {
        co_await WaitUntil([flag] { return *flag; });
        ++*hits;
    }
};

TEST_F(CoreTest, GameTimeWaitHoldsAtTimeScaleZeroWhileRealTimeWaitRunsOn) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Time::SetTimeScale(0);
    w->StartRoutine(w->game(0.5f));
    w->StartRoutine(w->real(0.5f));
    // One second passes in real time, twice what either wait needs, so only the zero time scale
    // can hold back "game".
    Runtime::Frames(60);
    EXPECT_EQ(w->events, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // 0.5 s is 30 frames. The wait starts counting here because no game time passed before.
    Runtime::Frames(31);
    EXPECT_EQ(w->events, (std::vector<std::string>{"real", "game"}));
}

TEST_F(CoreTest, WaitForSecondsResumesInTheFirstFrameAtOrPastItsTime) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->game(1.0f));
    // 59 frames are 0.983 s, just short of the wait; the 60th reaches 1 s.
    Runtime::Frames(59);
    EXPECT_TRUE(w->events.empty());
    Runtime::Frame();
    EXPECT_EQ(w->events.size(), 1u);
}

TEST_F(CoreTest, RoutineEndsOnDeactivationAndAFreshOneStartsOnReactivation) {
    GameObject* g = GameObject::Create("g");
    auto* w = g->AddComponent<Waiter>();
    RoutineId id = w->StartRoutine(w->ticker());
    EXPECT_EQ(w->ticks, 1);  // runs at once to its first wait
    Runtime::Frames(3);
    EXPECT_EQ(w->ticks, 4);
    g->SetActive(false);
    EXPECT_FALSE(w->IsRoutineRunning(id));
    g->SetActive(true);
    Runtime::Frames(3);
    EXPECT_EQ(w->ticks, 4);  // does not come back by itself
    w->StartRoutine(w->ticker());
    // The fresh routine adds 1 at its start and 1 in each of two frames: 4 + 1 + 2 = 7.
    Runtime::Frames(2);
    EXPECT_EQ(w->ticks, 7);
}

TEST_F(CoreTest, StartingARoutineOnAnInactiveObjectDoesNothing) {
    GameObject* g = GameObject::Create("g");
    auto* w = g->AddComponent<Waiter>();
    g->SetActive(false);
    EXPECT_EQ(w->StartRoutine(w->ticker()), 0u);
    EXPECT_EQ(w->ticks, 0);
}

TEST_F(CoreTest, RoutineNeverRunsAfterItsComponentIsDestroyed) {
    GameObject* g = GameObject::Create("g");
    auto* w = g->AddComponent<Waiter>();
    bool flag = false;
    int hits = 0, control = 0;
    w->StartRoutine(Waiter::untilFlag(&flag, &hits));
    auto* other = GameObject::Create("other")->AddComponent<Waiter>();
    // The control waits on the same flag on a living object. Its single hit proves that raising
    // the flag does resume a waiter.
    other->StartRoutine(Waiter::untilFlag(&flag, &control));
    GameObject::Destroy(g);
    Runtime::Frame();
    flag = true;
    Runtime::Frames(3);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(control, 1);
}

TEST_F(CoreTest, StopOneAndStopAll) {
    auto* w = GameObject::Create("g")->AddComponent<Waiter>();
    RoutineId a = w->StartRoutine(w->game(0.1f));
    w->StartRoutine(w->real(0.1f));
    w->StopRoutine(a);
    Runtime::Frames(10);
    EXPECT_EQ(w->events, (std::vector<std::string>{"real"}));
    w->StartRoutine(w->game(0.1f));
    w->StartRoutine(w->real(0.1f));
    // Both waits would end within the 10 frames that follow, so the single old event shows that
    // neither finished.
    w->StopAllRoutines();
    Runtime::Frames(10);
    EXPECT_EQ(w->events.size(), 1u);
}

TEST_F(CoreTest, ARoutineAwaitsAnotherToItsEnd) {
    auto* w = GameObject::Create("g")->AddComponent<Waiter>();
    w->StartRoutine(w->outer());
    EXPECT_EQ(w->events, (std::vector<std::string>{"outer start", "inner start"}));
    // The inner wait ends after about 6 frames, and the outer routine goes on without a wait of
    // its own.
    Runtime::Frames(7);
    EXPECT_EQ(w->events, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(CoreTest, ScheduledCallsRunWhileInactiveCancelAndEndWithDestruction) {
    GameObject* g = GameObject::Create("g");
    auto* w = g->AddComponent<Waiter>();
    int a = 0, b = 0, c = 0;
    w->Schedule("a", 0.1f, [&] { ++a; });
    w->Schedule("b", 0.1f, [&] { ++b; });
    w->ScheduleRepeating("c", 0.1f, 0.1f, [&] { ++c; });
    EXPECT_TRUE(w->IsScheduled("b"));
    w->CancelScheduled("b");
    EXPECT_FALSE(w->IsScheduled("b"));
    g->SetActive(false);
    // The repeating call is due at 0.1 s and 0.2 s, and next at 0.3 s, hence 2 calls.
    Runtime::Frames(13);  // 0.2167 s
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
    GameObject::Destroy(g);
    // Another 0.5 s would bring several more repeats if the destroyed component still had its
    // schedule.
    Runtime::Frames(30);
    EXPECT_EQ(c, 2);
}

}  // namespace
}  // namespace rw::test
