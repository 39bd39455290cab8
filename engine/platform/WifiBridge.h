#pragma once
// The device's Wi-Fi manager. A phone reaches it through its Java bridge (the activity's
// "getSystemService" with "wifi", then "isWifiEnabled" / "setWifiEnabled" on the manager, every
// reference released after); the desktop has no such manager, so its stand-in logs what a phone
// would do and reports the call as failed. Main thread.
#include <memory>
#include <optional>

namespace rw {

class WifiBridge {
public:
    virtual ~WifiBridge() = default;
    // Empty when the bridge call failed.
    virtual std::optional<bool> IsWifiEnabled() = 0;
    // True when the platform accepted the change; empty when the call failed.
    virtual std::optional<bool> SetWifiEnabled(bool enabled) = 0;

    // The installed bridge, else the desktop stand-in.
    static WifiBridge& Current();
    // A phone build or a test installs its own; null restores the desktop stand-in.
    static void Install(std::shared_ptr<WifiBridge> bridge);
};

}  // namespace rw
