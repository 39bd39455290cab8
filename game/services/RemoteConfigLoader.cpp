/*
 * Brings the ad manager's four unit ids up to date. StartInit applies the stored set first, then
 * waits for the dependency check, and on success subscribes to messages and starts the fetch.
 * FetchComplete activates the fetched values, checks all four, and then stores and applies them,
 * so one bad value leaves the whole set as it was. The callbacks hold a handle to the loader and
 * stop if it is gone when they run.
 */
#include "game/services/RemoteConfigLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/MainThreadQueue.h"

namespace rw {
namespace {

constexpr const char* kKept = "; the ad unit ids stay as they are";

// The services answer on their own threads; their continuations wait for the main thread here.
void PostToMain(std::function<void()> job) {
    // With no queue registered the job is dropped.
    if (MainThreadQueue* q = MainThreadQueue::wkr.load()) q->AddJob(std::move(job));
}

}  // namespace

appservices::RemoteConfig& RemoteConfigLoader::service() const {
    // The default is looked up at each call, so a service set through UseService takes effect from
    // the next call on.
    return service_ ? *service_ : appservices::RemoteConfig::DefaultInstance();
}

appservices::AppServicesPlatform& RemoteConfigLoader::platform() const {
    return platform_ ? *platform_ : appservices::AppServicesPlatform::Shared();
}

void RemoteConfigLoader::Start() { StartInit(); }

void RemoteConfigLoader::StartInit() {
    // Must come before the fetch: the continuations of FetchAsync and ActivateAsync are not
    // wrapped in PostToMain here, so they rely on this poster to reach the main thread.
    service().SetMainThreadPoster(&PostToMain);
    // Done before the check, so the stored ids are in force even if the check fails or the fetch
    // brings nothing. It needs the ad manager's instance to exist by now.
    ApplyStoredConfiguration();
    Handle<RemoteConfigLoader> self(this);
    platform().CheckAndFixDependenciesAsync([self](appservices::DependencyStatus status) {
        PostToMain([self, status] {
            RemoteConfigLoader* loader = self.get();
            if (!loader) return;
            // Recorded before the test, so a failed status can be read from the loader too.
            loader->dependencyStatus = status;
            if (status != appservices::DependencyStatus::Available) {
                Log::Error(std::string("Could not resolve all app services dependencies: ") +
                           appservices::DependencyStatusName(status));
                return;
            }
            loader->SetUpTokens();
            loader->FetchDataAsync();
        });
    });
}

void RemoteConfigLoader::SetUpTokens() {
    Handle<RemoteConfigLoader> self(this);
    // Both handlers do nothing; on a phone they would still run on the service's thread, so they
    // reach the loader only through the main thread.
    platform().SubscribeTokenReceived([self](const appservices::TokenReceivedEvent& e) {
        // The event is copied into the job, because the reference may no longer be valid once the
        // callback has returned.
        PostToMain([self, e] {
            if (RemoteConfigLoader* l = self.get()) l->OnTokenReceived(e);
        });
    });
    platform().SubscribeMessageReceived([self](const appservices::MessageReceivedEvent& e) {
        PostToMain([self, e] {
            if (RemoteConfigLoader* l = self.get()) l->OnMessageReceived(e);
        });
    });
}

void RemoteConfigLoader::FetchDataAsync() {
    // A run with no server to ask (headless runs without --remote-config) keeps its ids quietly.
    if (service().settings().address.empty()) {
        Log::Trace("Remote configuration: no address; the ids in force are kept");
        return;
    }
    Handle<RemoteConfigLoader> self(this);
    service().FetchAsync(0, [self] {
        if (RemoteConfigLoader* l = self.get()) l->FetchComplete();
    });
}

void RemoteConfigLoader::SetData() { FetchDataAsync(); }

void RemoteConfigLoader::FetchComplete() {
    // The fetch callback carries no result, so the outcome is read from the service.
    if (service().lastFetchStatus() != appservices::LastFetchStatus::Success) {
        Log::Warning("Remote configuration: " + service().lastFetchError() + kKept);
        return;
    }
    Handle<RemoteConfigLoader> self(this);
    // The flag is ignored; what decides is whether the four values read below pass the check.
    service().ActivateAsync([self](bool) {
        RemoteConfigLoader* l = self.get();
        if (!l) return;
        // Collected here and written after the loop. If the third key is bad, the return leaves
        // the store and the ad manager without the first two.
        std::array<std::string, 4> ids;
        for (size_t i = 0; i < kKeys.size(); ++i) {
            appservices::ConfigValue v = l->service().GetValue(kKeys[i]);
            if (!v.isString() || !IsUnitId(v.StringValue())) {
                Log::Warning(std::string("Remote configuration: \"") + kKeys[i] + "\" is not an ad unit id" + kKept);
                return;
            }
            ids[i] = v.StringValue();
        }
        // Stored even when there is no ad manager, so that a later start can apply the set.
        for (size_t i = 0; i < ids.size(); ++i) Prefs::SetString(kStoredKeys[i], ids[i]);
        if (AdsManagerCustom* ads = AdsManagerCustom::instance.get()) Apply(*ads, ids);
    });
}

bool RemoteConfigLoader::IsUnitId(std::string_view id) {
    // The empty test must come first, as id[0] is read below. For example, "app-1/23~4" passes,
    // while "a..b" and "/a" are refused.
    if (id.empty() || id.size() > 128 || id.find("..") != std::string_view::npos) return false;
    // Plain ASCII ranges, so the result does not depend on the locale as isalnum would.
    auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    if (!alnum(id[0])) return false;
    for (char c : id)
        if (!alnum(c) && c != '-' && c != '_' && c != '.' && c != '/' && c != '~') return false;
    return true;
}

bool RemoteConfigLoader::ApplyStoredConfiguration() {
    std::array<std::string, 4> ids;
    for (size_t i = 0; i < kStoredKeys.size(); ++i) {
        // A missing key is normal before a set has been stored and returns without a log line,
        // unlike a malformed value. In both cases Apply is not reached, so no part of the set is
        // used.
        if (!Prefs::HasKey(kStoredKeys[i])) return false;
        ids[i] = Prefs::GetString(kStoredKeys[i], "");
        if (!IsUnitId(ids[i])) {
            Log::Warning("Remote configuration: the stored set is damaged and is not used");
            return false;
        }
    }
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    if (!ads) return false;
    Apply(*ads, ids);
    return true;
}

void RemoteConfigLoader::Apply(AdsManagerCustom& ads, const std::array<std::string, 4>& ids) {
    // The positions follow kKeys and kStoredKeys. Reordering those arrays without these lines
    // would put ids in the wrong fields.
    ads.interId = ids[0];
    ads.rewardedId = ids[1];
    ads.bannerId = ids[2];
    ads.RectangleBannerId = ids[3];
}

}  // namespace rw
