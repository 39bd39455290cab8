#pragma once
// The seven-day reward calendar's logic: which day is claimable, the claim, and the wait to the next
// one. One object for the whole run; a second one destroys itself. The calendar panel reads its
// fields and calls ClaimPrize; the payment is the panel's (it listens to onClaimPrize).
//
// The calendar's "now" (`timer`) is read from the device clock and then runs on in game time, so it
// stands still while the game is paused; it is read again whenever the device clock is set.
//
// Clock rule. Moments are instants (DateTime), so a time-zone or daylight-saving change moves
// nothing. With the clock at or after the last claim the honest rules hold: a claim a whole day
// after the last, day 1 again after seven days or after day 7. A clock that reads earlier than the
// last claim (set back, or the claim was made while it was set ahead) is never trusted to count
// time from that claim: the wait is counted from the first moment it was seen behind
// ("LastRewardClockBehind"), so the countdown never exceeds a day and nobody is locked out, and a
// claim made then moves the stored claim on by exactly the time waited, so that putting the clock
// right again pays nothing twice. Going back and coming back to the claim's moment pays nothing. A
// stored moment that cannot be read counts as a claim made now.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/UiEvent.h"
#include "game/progress/StoredKeys.h"

namespace rw {

class DailyRewards : public Component {
    RW_COMPONENT(DailyRewards)

public:
    static constexpr std::string_view LastRewardTimeKey = StoredKeys::LastRewardTime;
    static constexpr std::string_view LastRewardKey = StoredKeys::LastReward;
    static constexpr std::string_view DayKey = StoredKeys::Day;
    static constexpr std::string_view ClockBehindKey = StoredKeys::LastRewardClockBehind;

    // One description per calendar day; its length is the number of days.
    std::vector<std::string> rewards;
    DateTime timer;
    DateTime lastRewardTime;  // MinValue until a claim has been read
    int availableReward = 0;  // claimable day, 0 = none
    int lastReward = 0;       // the last day claimed, 0 = none
    UiEvent<int> onClaimPrize;
    UiEvent<int> onPrizeAlreadyClaimed;
    float t = 0;  // game seconds since `timer` last moved on one second, [0, 1)
    bool isInitialized = false;

    // The calendar days that complete "come back a second day" and "a fifth day": reached when the
    // claimable day is at least that one, however many hours the player waited between claims.
    static constexpr int kSecondDay = 2;
    static constexpr int kFifthDay = 5;

    // The run's calendar, or null.
    static DailyRewards* instance() { return instance_.get(); }

    void Awake() override;
    void Update() override;

    void Initialize();
    void CheckRewards();
    void ClaimPrize(int day);
    void Reset();

    // The wait until the next day can be claimed, from 0 to 24 hours.
    DateTime::Ticks TimeUntilNextReward() const;
    // The countdown label: "Return in <color=#ffa500ff>HH:MM:SS</color> to claim your reward", or
    // "00:00:00" once nothing is left to wait.
    std::string TimeDueText() const;

private:
    static inline Handle<DailyRewards> instance_;
    int days() const { return static_cast<int>(rewards.size()); }
    // The moment the wait is counted from: the last claim, or when the clock was first seen behind it.
    DateTime waitStart_;
    uint64_t clockChanges_ = 0;
    bool duplicate_ = false;
    // The day last reported to the analytics, and the claim it followed: each day reached is
    // reported once, however often the calendar is checked.
    int announcedDay_ = 0;
    std::string announcedAfter_;
    void announce(const std::string& lastClaim);
};

}  // namespace rw
