#pragma once
// What the game does while its window has no focus, as the settings ask: a level in play pauses
// ("PauseInBackground") and the sound fades out ("QuietInBackground") until the focus comes back.
// The window's focus events reach it through AppFocus; main thread.
namespace rw {

class BackgroundPolicy {
public:
    BackgroundPolicy() = delete;
    static void FocusChanged(bool hasFocus);
};

}  // namespace rw
