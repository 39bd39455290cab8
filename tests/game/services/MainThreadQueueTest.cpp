/*
 * Checks that the queue accepts jobs from several threads and runs them one at a time on the
 * thread that drains it, keeping each producer's order. Most tests put the queue on a scene object
 * and let Runtime::Frame drain it, while the last one calls RunNextJob in its own loop. In the
 * threaded tests StartProducers releases its threads through a shared latch, and their jobs report
 * to a Tally, which is examined after the draining is over.
 */
#include "game/services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class MainThreadQueueTest : public test::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The log is shared by the whole process, so the failure logged by one test must not be
        // found by the next.
        Log::Clear();
    }
    // A queue on a scene object, run by the frame loop.
    MainThreadQueue& SceneQueue() { return *GameObject::Create("MainThreadQueue")->AddComponent<MainThreadQueue>(); }
};

TEST_F(MainThreadQueueTest, FirstQueueCreatedServesTheRunUntilItIsDestroyed) {
    ASSERT_EQ(MainThreadQueue::wkr.load(), nullptr);
    auto first = std::make_unique<MainThreadQueue>();
    // A second queue leaves wkr alone, and its destruction must not clear a pointer that belongs
    // to the first.
    auto second = std::make_unique<MainThreadQueue>();
    EXPECT_EQ(MainThreadQueue::wkr.load(), first.get());
    second.reset();
    EXPECT_EQ(MainThreadQueue::wkr.load(), first.get());
    first.reset();
    EXPECT_EQ(MainThreadQueue::wkr.load(), nullptr);
    auto next = std::make_unique<MainThreadQueue>();
    EXPECT_EQ(MainThreadQueue::wkr.load(), next.get());
}

TEST_F(MainThreadQueueTest, RunsOneJobPerFrameInTheOrderAdded) {
    MainThreadQueue& queue = SceneQueue();
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) queue.AddJob([&ran, i] { ran.push_back(i); });
    // Five frames for three jobs: the count goes 1, 2, 3 and then stays at 3, which covers frames
    // with an empty queue too.
    for (size_t frame = 1; frame <= 5; ++frame) {
        Runtime::Frame();
        EXPECT_EQ(ran.size(), std::min<size_t>(frame, 3)) << "after frame " << frame;
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(MainThreadQueueTest, JobAddedByAJobRunsOnALaterFrame) {
    MainThreadQueue& queue = SceneQueue();
    std::vector<std::string> ran;
    // The outer job calls AddJob while it is itself being run, so the queue must not hold a
    // non-recursive lock during a job. The inner job lines up behind "second", which is already
    // waiting, and so runs third.
    queue.AddJob([&] {
        ran.push_back("outer");
        queue.AddJob([&] { ran.push_back("inner"); });
    });
    queue.AddJob([&] { ran.push_back("second"); });
    Runtime::Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    Runtime::Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "second", "inner"}));
}

TEST_F(MainThreadQueueTest, FailingJobIsLoggedAndTheNextStillRuns) {
    Log::SetEcho(false);
    MainThreadQueue& queue = SceneQueue();
    bool nextRan = false;
    // The exception has to be caught inside the frame; if it got out of Runtime::Frames, the
    // second job would not run and the test would end here.
    queue.AddJob([] { throw std::runtime_error("reward table missing"); });
    queue.AddJob([&] { nextRan = true; });
    Runtime::Frames(2);
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("MainThreadQueue: job failed: reward table missing"));
    EXPECT_TRUE(nextRan);
}

TEST_F(MainThreadQueueTest, InactiveQueueHoldsItsJobs) {
    MainThreadQueue& queue = SceneQueue();
    int ran = 0;
    queue.AddJob([&] { ++ran; });
    queue.gameObject()->SetActive(false);
    Runtime::Frames(3);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(queue.pendingJobs(), 1u);
    queue.gameObject()->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(ran, 1);
}

// Producers record (producer, sequence) pairs; the jobs run on this thread, so `seen` needs no lock.
struct Tally {
    // lastSeq starts at -1 so that sequence 0, each producer's first job, counts as in order.
    explicit Tally(int producers, int perProducer)
        : seen(static_cast<size_t>(producers), std::vector<int>(static_cast<size_t>(perProducer), 0)),
          lastSeq(static_cast<size_t>(producers), -1) {}
    std::vector<std::vector<int>> seen;
    std::vector<int> lastSeq;
    bool inOrder = true;
    int ran = 0;
    // A repeat or a step back clears inOrder for good: 0, 2, 1 fails at the 1. A gap passes here
    // and is found by ExpectEachJobExactlyOnce.
    void Record(int producer, int seq) {
        ++seen[static_cast<size_t>(producer)][static_cast<size_t>(seq)];
        if (seq <= lastSeq[static_cast<size_t>(producer)]) inOrder = false;
        lastSeq[static_cast<size_t>(producer)] = seq;
        ++ran;
    }
    void ExpectEachJobExactlyOnce() const {
        for (size_t p = 0; p < seen.size(); ++p)
            for (size_t s = 0; s < seen[p].size(); ++s)
                if (seen[p][s] != 1) {
                    ADD_FAILURE() << "producer " << p << " job " << s << " ran " << seen[p][s] << " times";
                    // Stops at the first wrong count, so a broken queue does not print thousands
                    // of failures.
                    return;
                }
    }
};

// The threads keep references to the queue, the tally and the latch, so the caller must join them
// before any of these goes away. The latch count must equal the producers plus any other thread
// that waits on it.
std::vector<std::thread> StartProducers(MainThreadQueue& queue, Tally& tally, int producers, int perProducer,
                                        std::latch& go) {
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back([&queue, &tally, &go, p, perProducer] {
            // No producer adds a job before all have arrived, which makes the calls to AddJob
            // overlap.
            go.arrive_and_wait();
            for (int s = 0; s < perProducer; ++s) queue.AddJob([&tally, p, s] { tally.Record(p, s); });
        });
    return threads;
}

TEST_F(MainThreadQueueTest, JobsAddedFromEightThreadsAtOnceAllRunOnce) {
    constexpr int kProducers = 8, kEach = 1000;
    MainThreadQueue& queue = SceneQueue();
    Tally tally(kProducers, kEach);
    std::latch go(kProducers);
    for (auto& t : StartProducers(queue, tally, kProducers, kEach, go)) t.join();
    // No frame has run yet, so all 8 x 1000 = 8000 jobs must still be waiting.
    ASSERT_EQ(queue.pendingJobs(), size_t{kProducers * kEach});
    // The ten spare frames give a job that was wrongly queued twice the chance to show up.
    Runtime::Frames(kProducers * kEach + 10);
    EXPECT_EQ(tally.ran, kProducers * kEach);
    tally.ExpectEachJobExactlyOnce();
    EXPECT_TRUE(tally.inOrder);
}

TEST_F(MainThreadQueueTest, HundredThousandJobsFromEightThreadsWhileTheMainLoopDrains) {
    constexpr int kProducers = 8, kEach = 12500;
    // This queue is not on a scene object; only the loop below runs its jobs.
    MainThreadQueue queue;
    Tally tally(kProducers, kEach);
    // One more than the producers, because this thread arrives as the ninth and starts draining at
    // the same moment.
    std::latch go(kProducers + 1);
    std::vector<std::thread> threads = StartProducers(queue, tally, kProducers, kEach, go);
    std::atomic<int> finished{0};
    // Joining happens on a separate thread so that this one can drain while the producers are
    // still adding.
    std::thread joiner([&] {
        for (auto& t : threads) t.join();
        finished = 1;
    });
    go.arrive_and_wait();
    // Drain one job per pass, as the frame loop does, until every producer is done and nothing is left.
    for (;;) {
        // Must be read before RunNextJob. Read after an empty result, it could turn true because
        // the last producer added jobs and finished in between, and the loop would leave those
        // jobs behind.
        bool done = finished.load() == 1;
        if (!queue.RunNextJob()) {
            if (done) break;
            std::this_thread::yield();
        }
    }
    joiner.join();
    EXPECT_EQ(tally.ran, kProducers * kEach);
    tally.ExpectEachJobExactlyOnce();
    EXPECT_TRUE(tally.inOrder) << "a producer's jobs ran out of order";
}

}  // namespace
}  // namespace rw
