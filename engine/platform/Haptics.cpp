/*
 * Offers a vibration to the installed callback and traces its length in whole milliseconds if that
 * declines.
 */
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace rw {

void Haptics::Vibrate(float seconds, float strength) {
    if (device && device(seconds, strength)) return;
    Log::Trace("vibrate: " + std::to_string(static_cast<int>(seconds * 1000)) + " ms (no rumble device)");
}

}  // namespace rw
