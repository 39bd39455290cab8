#pragma once
// The splash's two Wi-Fi operations, offered for scene buttons: query and switch the device's
// Wi-Fi through the platform's bridge. A failed bridge call gives false. Main thread.
namespace rw {

class WifiOperations {
public:
    static bool isWifiEnabled();
    static bool setWifiEnabled(bool enabled);
};

}  // namespace rw
