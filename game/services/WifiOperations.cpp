/*
 * Forwards Wi-Fi queries and switching to the platform bridge, and turns an empty result into
 * false.
 */
#include "game/services/WifiOperations.h"

#include "engine/platform/WifiBridge.h"

namespace rw {

bool WifiOperations::isWifiEnabled() { return WifiBridge::Current().IsWifiEnabled().value_or(false); }

bool WifiOperations::setWifiEnabled(bool enabled) {
    return WifiBridge::Current().SetWifiEnabled(enabled).value_or(false);
}

}  // namespace rw
