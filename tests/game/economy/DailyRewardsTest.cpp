/*
 * Drives the daily rewards calendar through a frozen device clock and checks which day can be
 * claimed, how long the wait is and what gets stored. Each test starts with an in-memory store and
 * a calendar of seven rewards. ClockAt moves the clock and runs a frame, the calendar works out
 * its state again, and Claim takes the day it offers. Claims come back through the onClaimPrize
 * listener into `claimed`, so a payment too many or too few shows up there. The later tests
 * overwrite the stored progress directly and then move the clock backward, forward and across time
 * zones.
 */
#include "game/economy/DailyRewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/Achievements.h"
#include "game/progress/PrefKey.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// 09:00 at an offset of one hour, which is 08:00 UTC. Steps written with an offset of 60 minutes
// keep this same offset.
const DateTime T = *DateTime::Parse("2026-12-25T09:00:00+01:00");

class DailyRewardsTest : public test::EngineTest {
protected:
    // The order matters: the store is open and the clock frozen before the calendar is created and
    // makes its first check, so day 1 is offered at exactly T.
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::OpenInMemory();
        SceneManager::CreateScene("Menu");
        Log::SetEcho(false);
        Log::Clear();
        DeviceClock::Freeze(T);
        daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
        daily->rewards.assign(7, "a day's reward");
        daily->onClaimPrize.AddListener([this](int day) { claimed.push_back(day); });
        daily->CheckRewards();  // as the calendar panel does when it starts
    }
    // The base class tears down while the store is still open; only then is it closed and the
    // device clock released.
    void TearDown() override {
        EngineTest::TearDown();
        Prefs::Close();
        DeviceClock::UseDeviceTime();
        Log::Clear();
        Log::SetEcho(true);
    }
    // The device clock reads `moment`; one frame lets the calendar see it.
    void ClockAt(const DateTime& moment) {
        // The frame must follow the freeze, as the calendar takes up the new time in its update. A
        // failed ASSERT here leaves only this helper, and the calling test runs on.
        DeviceClock::Freeze(moment);
        Runtime::Frame();
        ASSERT_EQ(daily->timer, moment);
    }
    void Claim() { daily->ClaimPrize(daily->availableReward); }
    static bool Achieved(Achievements a) { return Prefs::GetInt(PrefKey::WithName(PrefKey::Achievement, a), 0) == 1; }

    DailyRewards* daily = nullptr;
    std::vector<int> claimed;
};

TEST_F(DailyRewardsTest, SevenDaysInARowThenDayOneAgain) {
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_EQ(daily->TimeDueText(), "00:00:00");
    // Claims lie 24.5 hours apart, just over the daily wait: day 2 falls at T + 24.5 hours and day
    // 7 at T + 147.
    for (int day = 1; day <= 7; ++day) {
        ClockAt(T + HoursTicks(24.5 * (day - 1)));
        EXPECT_EQ(daily->availableReward, day);
        Claim();
        EXPECT_EQ(daily->availableReward, 0);
        EXPECT_EQ(Prefs::GetInt(DailyRewards::LastRewardKey, 0), day);
        EXPECT_EQ(Prefs::GetInt(DailyRewards::DayKey, 0), day);
        EXPECT_EQ(Prefs::GetString(DailyRewards::LastRewardTimeKey, ""), daily->timer.ToRoundTrip());
        EXPECT_EQ(daily->TimeDueText(), "Return in <color=#ffa500ff>24:00:00</color> to claim your reward");
        // After the claim availableReward is 0, so both the same day and the next one are refused,
        // and the message names #0.
        daily->ClaimPrize(day);  // already claimed: no second payment
        daily->ClaimPrize(day + 1);
        EXPECT_TRUE(Log::Contains("Cannot Claim this reward! Can only claim reward #0"));
    }
    // Exactly seven entries: the two refused calls in each round raised no event.
    EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Achieved(Achievements::SecondDayReward));
    Runtime::Frames(61);  // the calendar's clock runs on in game time
    EXPECT_EQ(daily->TimeDueText(), "Return in <color=#ffa500ff>23:59:59</color> to claim your reward");
    // Counted from the calendar's own timer, which the 61 frames have moved on. Day 7 was the last
    // claim, so the cycle starts over and lastReward drops to 0.
    ClockAt(daily->timer + HoursTicks(24));
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_EQ(daily->lastReward, 0);
}

TEST_F(DailyRewardsTest, AMissedWeekStartsAgainAtDayOne) {
    // SetUp has already checked an empty store; the progress written here is taken up when ClockAt
    // makes the calendar look again.
    Prefs::SetInt(DailyRewards::LastRewardKey, 3);
    Prefs::SetString(DailyRewards::LastRewardTimeKey, T.ToRoundTrip());
    ClockAt(T + HoursTicks(23));
    EXPECT_EQ(daily->availableReward, 0);
    // 98 hours after the claim, several days were missed, yet day 4 is still offered: skipped days
    // alone do not restart the calendar.
    ClockAt(T + HoursTicks(4 * 24 + 2));
    EXPECT_EQ(daily->availableReward, 4);
    EXPECT_FALSE(Achieved(Achievements::FifthDayReward));  // the fourth day of the calendar
    EXPECT_TRUE(Achieved(Achievements::SecondDayReward));
    // Exactly 168 hours since the last claim is already enough to start again.
    ClockAt(T + HoursTicks(7 * 24));
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_EQ(daily->lastReward, 0);
    Claim();
    EXPECT_EQ(claimed, std::vector<int>{1});
    EXPECT_EQ(Prefs::GetInt(DailyRewards::LastRewardKey, 0), 1);
}

// Day 3 was claimed at T; then the clock is read at each step's moment (hours after T, at an offset)
// and, where asked, the available day is claimed.
TEST_F(DailyRewardsTest, ClockChangesNeitherPayTwiceNorLockOut) {
    // One reading of the clock and what the calendar must show at it. Steps of a case build on
    // each other, because the calendar keeps its state between them.
    struct Step {
        double hours;
        int offset;     // minutes east of UTC
        int available;  // expected claimable day
        double due;     // expected countdown in hours; < 0: not checked
        bool claim = false;
    };
    struct Case {
        const char* name;
        std::string stored;  // "LastRewardTime" as found
        std::vector<Step> steps;
    };
    // In "set ahead, claimed, put right", day 4 is claimed at T + 25 and day 5 at T + 24.1 on the
    // corrected clock. Day 6 then waits until T + 73, two full days after the T + 25 claim, so the
    // early day gains nothing.
    const std::string atT = T.ToRoundTrip();
    const double week = 7 * 24;
    // clang-format off
    const Case cases[] = {
        {"honest clock", atT, {{23, 60, 0, 1}, {25, 60, 4, 0, true}, {26, 60, 0, 23}, {49, 60, 5, 0}}},
        {"set back an hour", atT, {{-1, 60, 0, 24}, {22.5, 60, 0, 1.5}, {24, 60, 4, 0}}},
        {"set back days, waited a day there, put right", atT,
            {{-72, 60, 0, 24}, {-48, 60, 4, 0, true}, {-47, 60, 0, 23}, {25, 60, 0, 23}, {48, 60, 5, 0}}},
        {"back and forth", atT, {{-72, 60, 0, 24}, {0.5, 60, 0, 23.5}, {-100, 60, 0, 24}, {1, 60, 0, 23},
            {-30, 60, 0, 24}, {23.9, 60, 0, -1}}},
        {"set ahead, claimed, put right", atT,
            {{25, 60, 4, 0, true}, {0.1, 60, 0, 24}, {24.1, 60, 5, 0, true}, {25, 60, 0, -1}, {49, 60, 0, -1},
             {72, 60, 0, 1}, {73, 60, 6, 0}}},
        {"far ahead, then put right", atT, {{400 * 24, 60, 1, 0, true}, {2, 60, 0, 24}, {26, 60, 2, 0}}},
        {"time zone change of 14 hours", atT, {{23, 14 * 60, 0, 1}, {23.5, -12 * 60, 0, 0.5}, {24, -10 * 60, 4, 0}}},
        {"daylight saving", atT, {{23, 120, 0, 1}, {24, 0, 4, 0}}},
        {"unreadable moment", "yesterday-ish", {{0, 60, 0, 24}, {12, 60, 0, 12}, {24, 60, 4, 0}}},
        {"empty moment", "", {{0, 60, 1, 0}}},
        {"claim stored a year ahead", (T + HoursTicks(365 * 24)).ToRoundTrip(), {{0, 60, 0, 24}, {24, 60, 4, 0}}},
        {"claim stored at the first moment", DateTime::MinValue().ToRoundTrip(), {{0, 60, 1, 0}}},
        {"away more than a week", atT, {{week + 1, 60, 1, 0}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt(DailyRewards::LastRewardKey, 3);
        // A case without a stored moment removes the key instead of writing an empty text, so the
        // calendar finds no claim time at all.
        if (c.stored.empty()) Prefs::DeleteKey(DailyRewards::LastRewardTimeKey);
        else
            Prefs::SetString(DailyRewards::LastRewardTimeKey, c.stored);
        // A mark left by the previous case would change the waits of this one.
        if (Prefs::HasKey(DailyRewards::ClockBehindKey)) Prefs::DeleteKey(DailyRewards::ClockBehindKey);
        claimed.clear();
        size_t claims = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.hours);
            ClockAt((T + HoursTicks(s.hours)).AtOffset(s.offset));
            EXPECT_EQ(daily->availableReward, s.available);
            // The wait stays within 0 to 24 hours at each step, including those whose exact value
            // is not checked.
            const double due = Hours(daily->TimeUntilNextReward());
            EXPECT_GE(due, 0);
            EXPECT_LE(due, 24);
            if (s.due >= 0) {
                EXPECT_NEAR(due, s.due, 1e-6);
            }
            EXPECT_EQ(daily->TimeDueText().find('-'), std::string::npos);
            if (s.claim) {
                Claim();
                ++claims;
                EXPECT_EQ(daily->availableReward, 0);
            }
        }
        EXPECT_EQ(claimed.size(), claims);
    }
}

// Coming back day after day reaches the calendar's second and fifth days, and with them their
// achievements, whatever the hours between two claims.
TEST_F(DailyRewardsTest, DailyPlayReachesTheSecondAndFifthDays) {
    // 24 hours is the shortest gap that works. At 47.5 hours day 5 comes 190 hours after the
    // start, more than a week, but each single gap is far below one.
    for (double hoursApart : {24.0, 25.0, 47.5}) {
        SCOPED_TRACE(hoursApart);
        for (Achievements a : {Achievements::SecondDayReward, Achievements::FifthDayReward})
            Prefs::DeleteKey(PrefKey::WithName(PrefKey::Achievement, a));
        // The clock is still where the last pass left it, so the new start is taken from the timer
        // and time does not run backward between passes.
        daily->Reset();
        daily->CheckRewards();
        const DateTime start = daily->timer;
        for (int day = 1; day <= 5; ++day) {
            SCOPED_TRACE(day);
            ClockAt(start + HoursTicks(hoursApart * (day - 1)));
            ASSERT_EQ(daily->availableReward, day);
            // Checked before the claim: the achievement is earned once its day is offered, not
            // when it is claimed.
            EXPECT_EQ(Achieved(Achievements::SecondDayReward), day >= DailyRewards::kSecondDay);
            EXPECT_EQ(Achieved(Achievements::FifthDayReward), day >= DailyRewards::kFifthDay);
            Claim();
        }
    }
}

}  // namespace
}  // namespace rw
