/*
 * Works out which calendar day can be claimed by comparing the stored moment of the last claim
 * with the running `timer`, and records each claim. CheckRewards turns the stored entries into
 * availableReward, lastReward and waitStart_; ClaimPrize and the countdown read those fields, so a
 * check has to come before them. ClaimPrize ends with a check of its own.
 */
#include "game/economy/DailyRewards.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "game/progress/Achievements.h"
#include "game/progress/PrefKey.h"
#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"

namespace rw {

namespace {

std::optional<DateTime> storedMoment(std::string_view key) {
    const std::string text = Prefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    return DateTime::Parse(text);
}

void setAchieved(Achievements a) { Prefs::SetInt(PrefKey::WithName(PrefKey::Achievement, a), 1); }

}  // namespace

void DailyRewards::Awake() {
    if (instance_) {
        duplicate_ = true;
        GameObject::Destroy(gameObject());
        return;
    }
    instance_ = Handle<DailyRewards>(this);
    GameObject::DontDestroyOnLoad(gameObject());
}

void DailyRewards::Initialize() {
    // Read before the clock itself, so a change landing between the two reads still shows as a
    // difference in the next Update.
    clockChanges_ = DeviceClock::changes();
    timer = DeviceClock::Now();
    t = 0;
    isInitialized = true;
}

void DailyRewards::Update() {
    if (duplicate_) return;
    if (isInitialized && DeviceClock::changes() != clockChanges_) {
        Initialize();
        CheckRewards();
    }
    t += Time::deltaTime();
    if (t >= 1) {
        timer = timer + DateTime::Ticks(DateTime::TicksPerSecond);
        t = 0;
    }
}

void DailyRewards::CheckRewards() {
    if (!isInitialized) Initialize();
    lastReward = std::clamp(Prefs::GetInt(LastRewardKey, 0), 0, days());
    const std::string text = Prefs::GetString(LastRewardTimeKey, "");
    if (text.empty()) {
        lastRewardTime = waitStart_ = DateTime::MinValue();
        availableReward = 1;
        return;
    }
    if (const auto parsed = DateTime::Parse(text)) {
        lastRewardTime = *parsed;
    } else {
        Log::Info("Daily reward: the last claim's moment \"" + text + "\" cannot be read; counted from now");
        lastRewardTime = timer;
        // Written back at once: otherwise each check would take the current `timer` as the last
        // claim again and the wait would never run down.
        Prefs::SetString(LastRewardTimeKey, timer.ToRoundTrip());
    }
    waitStart_ = lastRewardTime;
    if (timer >= lastRewardTime) {
        if (Prefs::HasKey(ClockBehindKey)) Prefs::DeleteKey(ClockBehindKey);
    } else {
        std::optional<DateTime> behind = storedMoment(ClockBehindKey);
        // The stored mark is kept while the clock runs on from it, so the wait adds up across
        // checks. It is replaced when the clock has gone back past it or when it lies after the
        // last claim.
        if (!behind || timer < *behind || *behind > lastRewardTime) {
            behind = timer;
            Prefs::SetString(ClockBehindKey, timer.ToRoundTrip());
        }
        waitStart_ = *behind;
    }
    // Whole days only: 23 hours give 0, 47 hours give 1.
    const int64_t elapsedDays = (timer - waitStart_).count() / DateTime::TicksPerDay;
    if (elapsedDays == 0) {
        availableReward = 0;
        return;
    }
    if (elapsedDays >= 7 || lastReward >= days()) {
        availableReward = 1;
        // Only the field goes back to 0; the stored entry keeps its old day until the next claim
        // writes 1.
        lastReward = 0;
        return;
    }
    availableReward = lastReward + 1;
    if (availableReward >= kFifthDay) setAchieved(Achievements::FifthDayReward);
    if (availableReward >= kSecondDay) setAchieved(Achievements::SecondDayReward);
    announce(text);
}

void DailyRewards::announce(const std::string& lastClaim) {
    if (announcedDay_ == availableReward && announcedAfter_ == lastClaim) return;
    announcedDay_ = availableReward;
    announcedAfter_ = lastClaim;
    const std::string event = "Reward Day " + std::to_string(availableReward);
    analytics::ProgressionAnalytics::NewProgressionEvent(analytics::ProgressionStatus::Start, event);
    analytics::EventAnalytics::LogEvent(event);
}

void DailyRewards::ClaimPrize(int day) {
    if (day == availableReward && availableReward > 0) {
        // The payment (made by the listeners) and the record of the claim, or neither.
        PrefsTransaction claim;
        onClaimPrize.Invoke(day);
        Prefs::SetInt(LastRewardKey, availableReward);
        Prefs::SetInt(DayKey, availableReward);
        DateTime claimed = timer;
        if (waitStart_ != lastRewardTime && timer < lastRewardTime) {
            // The clock is behind the last claim: the claim moves on by the time waited, and the
            // next wait starts now.
            claimed = (lastRewardTime + (timer - waitStart_)).AtOffset(timer.offsetMinutes());
            // With the last claim at hour 200, the clock first seen behind at hour 50 and this
            // claim at hour 74, 24 hours were waited and the stored claim moves to hour 224. The
            // new mark makes the check below find no whole day elapsed.
            Prefs::SetString(ClockBehindKey, timer.ToRoundTrip());
        }
        Prefs::SetString(LastRewardTimeKey, claimed.ToRoundTrip());
    } else if (lastReward < day) {
        Log::Info("Cannot Claim this reward! Can only claim reward #" + std::to_string(availableReward));
    } else {
        onPrizeAlreadyClaimed.Invoke(day);
    }
    CheckRewards();
}

// The fields keep their old values until the next CheckRewards, and the DayKey entry stays until a
// claim overwrites it.
void DailyRewards::Reset() {
    Prefs::DeleteKey(LastRewardTimeKey);
    Prefs::DeleteKey(LastRewardKey);
    Prefs::DeleteKey(ClockBehindKey);
}

DateTime::Ticks DailyRewards::TimeUntilNextReward() const {
    if (availableReward > 0) return DateTime::Ticks(0);
    const DateTime::Ticks day(DateTime::TicksPerDay);
    // Twenty hours after the claim this gives -20 + 24 = 4 hours. Reaching 0 does not open the day
    // by itself: availableReward changes only in CheckRewards.
    return std::clamp((waitStart_ - timer) + day, DateTime::Ticks(0), day);
}

std::string DailyRewards::TimeDueText() const {
    const int64_t s = TimeUntilNextReward().count() / DateTime::TicksPerSecond;
    if (s <= 0) return "00:00:00";
    char hms[16];
    // 14706 seconds give 04:05:06; hours are not wrapped, so a full day reads 24:00:00.
    std::snprintf(hms, sizeof hms, "%02d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return std::string("Return in <color=#ffa500ff>") + hms + "</color> to claim your reward";
}

}  // namespace rw
