/*
 * Checks that a rewarded video pays its callback once for each reward earned, and on the main
 * thread. Ask either reports why no video can be shown or starts one, and the reward then arrives
 * from the network's threads and reaches the callback through the main thread's queue. The
 * parameterised test runs whole videos in three event orders; the last test calls the wrapped
 * action directly from two threads.
 */
#include "game/economy/RewardedGrant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/game/services/AdsTestSupport.h"

namespace rw {
namespace {

using GrantTest = test::AdsTest;

struct GrantCase {
    const char* name;
    std::string rewardedExtra;  // the fill's rewarded options
    // 1 where the reward is earned, 0 where the video closes early.
    int grantsPerVideo;
};

class RewardedGrantOnTheNetworksThread : public test::AdsTest, public testing::WithParamInterface<GrantCase> {
protected:
    void SetUp() override { Build(GetParam().rewardedExtra); }
};

// The network reports the reward before the close, after it, or closes early; many videos in a row.
TEST_P(RewardedGrantOnTheNetworksThread, EachEarnedVideoPaysExactlyOnceOnTheMainThread) {
    InitAndLoadAll();
    constexpr int kVideos = 40;
    const std::thread::id mainThread = std::this_thread::get_id();
    int granted = 0, offMain = 0;
    for (int i = 0; i < kVideos; ++i) {
        // Each video needs a loaded fill, so the loop waits for the one requested after the video
        // before.
        ASSERT_TRUE(FramesUntil([&] { return manager->isAdmobRewardedVideoAvailable(); })) << i;
        ASSERT_EQ(RewardedGrant::Ask(manager,
                                     [&] {
                                         ++granted;
                                         offMain += std::this_thread::get_id() != mainThread;
                                     }),
                  RewardedGrant::Outcome::Asked);
        // The initial load made one request and each video shown leads to one more, so after the
        // first video (i = 0) the total is 2.
        ASSERT_TRUE(FramesUntil([&] { return Requests(ads::AdFormat::Rewarded) == i + 2; })) << i;
        // The reward may come after the close, so the count is read only once late events have had
        // time to arrive.
        Settle();
        EXPECT_EQ(granted, (i + 1) * GetParam().grantsPerVideo) << i;
    }
    EXPECT_EQ(offMain, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, RewardedGrantOnTheNetworksThread,
                         testing::Values(GrantCase{"RewardThenClose", "", 1},
                                         GrantCase{"CloseThenReward", R"(, "rewardAfterClose": true)", 1},
                                         GrantCase{"ClosedEarly", R"(, "closesEarly": true)", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrantTest, NoVideoOrNoManagerAsksForNothing) {
    int granted = 0;
    EXPECT_EQ(RewardedGrant::Ask(nullptr, [&] { ++granted; }), RewardedGrant::Outcome::NoManager);
    EXPECT_EQ(RewardedGrant::Ask(manager, [&] { ++granted; }), RewardedGrant::Outcome::NoVideo);
    EXPECT_EQ(Requests(ads::AdFormat::Rewarded), 0);
    // A callback queued by mistake would run within these frames.
    Runtime::Frames(3);
    EXPECT_EQ(granted, 0);
}

// A network that reports one reward twice, from threads of its own, pays it once.
TEST_F(GrantTest, ARewardReportedTwiceAtOncePaysOnce) {
    // Repeated because two threads seldom meet at the same instant in a single try.
    constexpr int kRewards = 200;
    int granted = 0;
    for (int i = 0; i < kRewards; ++i) {
        const std::function<void()> action = RewardedGrant::Action([&] { ++granted; });
        // Each thread gets its own copy of the function, so the guard against a second payment has
        // to be shared between copies.
        std::thread a(action), b(action);
        a.join();
        b.join();
    }
    // The threads only queue the payment; it runs here on the test's own thread, so the plain
    // counter needs no lock.
    while (MainThreadQueue::wkr.load()->RunNextJob()) {}
    EXPECT_EQ(granted, kRewards);
}

}  // namespace
}  // namespace rw
