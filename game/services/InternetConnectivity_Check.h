#pragma once
// The connectivity gate between the main menu and the selection screens: play while offline opens
// it; the player rechecks with a countdown, continues once online (which also starts the ad
// network when it has not reported ready), or skips the check for the rest of the run. Main thread.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class InternetConnectivity_Check : public Component {
    RW_COMPONENT(InternetConnectivity_Check)

public:
    int32_t TimerForRecheck = 5;  // seconds of game time; 0 or less gives the result at once
    Handle<Text> ButtonText;
    Handle<Text> headingText;
    Handle<Button> Connection_btn;
    Handle<Button> SkipBTn;
    Handle<Image> fillerImage;

    // True once the player skipped the gate; lives until the process ends, never stored.
    static inline bool skipInternet = false;
    // The menu's MainMenuNext_BtnClick. The menu sits above this layer, so content installs it.
    static inline std::function<void()> MainMenuNext;

    void OnEnable() override;
    void continueBtnClick();
    void SkipBtnClick();
    Routine timmer();

    int32_t retryCounter() const { return Retry_counter; }

private:
    static bool DeviceReachable();
    static void SendEvent(const char* name);
    void ShowSkip(bool shown);

    int32_t Retry_counter = 0;
    bool started_ = false;
};

}  // namespace rw
