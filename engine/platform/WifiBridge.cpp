/*
 * Holds the one installed Wi-Fi bridge and falls back to a desktop implementation that logs each
 * request and returns an empty result.
 */
#include "engine/platform/WifiBridge.h"

#include <string>

#include "engine/core/Log.h"

namespace rw {
namespace {

class DesktopWifi : public WifiBridge {
public:
    std::optional<bool> IsWifiEnabled() override {
        Log::Trace("Wi-Fi: a phone would ask its Wi-Fi manager through the Java bridge; the desktop has none");
        return std::nullopt;
    }
    std::optional<bool> SetWifiEnabled(bool enabled) override {
        Log::Trace(std::string("Wi-Fi: a phone would switch Wi-Fi ") + (enabled ? "on" : "off") +
                   " through the Java bridge; the desktop has none");
        return std::nullopt;
    }
};

std::shared_ptr<WifiBridge>& installed() {
    static std::shared_ptr<WifiBridge> bridge;
    return bridge;
}

}  // namespace

WifiBridge& WifiBridge::Current() {
    // Covers both the first use and the first call after a null Install.
    if (!installed()) installed() = std::make_shared<DesktopWifi>();
    return *installed();
}

// Drops the previous bridge, so a reference from Current should not be kept across this call.
void WifiBridge::Install(std::shared_ptr<WifiBridge> bridge) { installed() = std::move(bridge); }

}  // namespace rw
