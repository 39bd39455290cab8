#pragma once
// Starts the app services when its scene object starts: the dependency check, the push-message
// subscriptions, then the remote-configuration fetch whose four ad unit ids replace the ad
// manager's. Main thread; every service continuation arrives through MainThreadQueue.
//
// A fetch that fails, times out, is too large or malformed, or carries a value that is not a unit
// id, keeps the ids in force and logs one line. The last good set is kept in the settings store
// and applied when the loader starts, so a run without a connection uses it.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "kits/appservices/AppServicesPlatform.h"
#include "kits/appservices/DependencyStatus.h"
#include "kits/appservices/RemoteConfig.h"

namespace rw {

class AdsManagerCustom;

class RemoteConfigLoader : public Component {
    RW_COMPONENT(RemoteConfigLoader)

public:
    appservices::DependencyStatus dependencyStatus = appservices::DependencyStatus::UnavailableOther;

    // The remote keys, in the order they are read, and the stored keys of the last good set.
    static constexpr std::array<const char*, 4> kKeys{"InterDuck", "RewardedDuck", "BannerDuck", "MRecDuck"};
    static constexpr std::array<const char*, 4> kStoredKeys{"REMOTE_INTER_DUCK", "REMOTE_REWARDED_DUCK",
                                                            "REMOTE_BANNER_DUCK", "REMOTE_MREC_DUCK"};

    void Start() override;

    void StartInit();
    void FetchDataAsync();
    void SetData();
    void FetchComplete();
    void SetUpTokens();
    void OnTokenReceived(const appservices::TokenReceivedEvent&) {}
    void OnMessageReceived(const appservices::MessageReceivedEvent&) {}

    // True for what an ad unit id looks like: 1 to 128 characters of letters, digits and - _ . / ~,
    // starting with a letter or digit, with no "..". Anything else is refused.
    static bool IsUnitId(std::string_view id);
    // The stored last good set, applied to the ad manager when it is whole and valid. Returns whether
    // it was applied.
    static bool ApplyStoredConfiguration();

    // Seams for tests: the services this loader uses (defaults: the process's).
    void UseService(appservices::RemoteConfig* service) { service_ = service; }
    void UsePlatform(appservices::AppServicesPlatform* platform) { platform_ = platform; }

private:
    static void Apply(AdsManagerCustom& ads, const std::array<std::string, 4>& ids);
    appservices::RemoteConfig& service() const;
    appservices::AppServicesPlatform& platform() const;

    appservices::RemoteConfig* service_ = nullptr;
    appservices::AppServicesPlatform* platform_ = nullptr;
};

}  // namespace rw
