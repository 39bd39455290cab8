/*
 * Gates the way to the next menu step on the device being reachable. An offline press starts a
 * fresh probe and the timmer countdown, which ends by showing the result; an online press reports
 * the event, closes the gate, calls MainMenuNext and starts the ads if they are not ready.
 * Skipping also closes the gate and moves on, but leaves the ads alone.
 */
#include "game/services/InternetConnectivity_Check.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/ReachabilityChecker.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"

namespace rw {

bool InternetConnectivity_Check::DeviceReachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void InternetConnectivity_Check::SendEvent(const char* name) {
    analytics::ProgressionAnalytics::NewProgressionEvent(analytics::ProgressionStatus::Start, name);
    analytics::EventAnalytics::LogEvent(name);
}

void InternetConnectivity_Check::ShowSkip(bool shown) {
    if (SkipBTn) SkipBTn->gameObject()->SetActive(shown);
}

// Only the first activation resets the gate: a reopened gate shows what it showed when it closed.
void InternetConnectivity_Check::OnEnable() {
    if (started_) return;
    started_ = true;
    Retry_counter = TimerForRecheck;
    ShowSkip(false);
}

void InternetConnectivity_Check::continueBtnClick() {
    if (!DeviceReachable()) {
        ShowSkip(true);
        // The last countdown left the counter at zero, so it is refilled before the routine
        // starts.
        Retry_counter = TimerForRecheck;
        // Each press asks the network again; the countdown shows that answer, not the last one.
        ReachabilityChecker::Shared().Refresh(true);
        StartRoutine(timmer());
        return;
    }
    SendEvent("Internet_Connection_On_Click");
    gameObject()->SetActive(false);
    if (MainMenuNext) MainMenuNext();
    if (AdsManagerCustom* ads = AdsManagerCustom::instance.get(); ads && !ads->isadInit) ads->init_Ads();
}

Routine InternetConnectivity_Check::timmer() {
    if (Connection_btn) Connection_btn->interactable = false;
    // With TimerForRecheck 5 the text counts 5, 4, 3, 2, 1 while the fill goes 0.2, 0.4 and so on
    // to 1. A setting of 0 or less skips the loop, and with it the division by that setting.
    while (Retry_counter >= 1) {
        if (ButtonText) ButtonText->text = std::to_string(Retry_counter);
        Retry_counter -= 1;
        if (fillerImage)
            fillerImage->SetFillAmount(static_cast<float>(TimerForRecheck - Retry_counter) /
                                       static_cast<float>(TimerForRecheck));
        co_await WaitForSeconds(1);
    }
    if (fillerImage) fillerImage->SetFillAmount(1);
    // A probe slower than the countdown is waited for (it is bounded by its own time-out).
    if (ReachabilityChecker::Shared().probing())
        co_await WaitUntil([] { return !ReachabilityChecker::Shared().probing(); });
    // Read once, after the probe has ended, so the heading, the button text and the skip button
    // all show the same answer.
    const bool online = DeviceReachable();
    if (headingText) headingText->text = online ? "CONNECTION FOUND SUCCESSFULLY" : "SORRY NO CONNECTION FOUND.";
    if (ButtonText) ButtonText->text = online ? "Continue" : "Recheck Connection";
    ShowSkip(!online);
    if (Connection_btn) Connection_btn->interactable = true;
}

void InternetConnectivity_Check::SkipBtnClick() {
    SendEvent("Skip_Internet_Click");
    // Ends a countdown still running, so it cannot write a result after the gate has closed.
    StopAllRoutines();
    gameObject()->SetActive(false);
    // Set before MainMenuNext runs, so whatever that calls already sees the skip.
    skipInternet = true;
    if (MainMenuNext) MainMenuNext();
}

}  // namespace rw
