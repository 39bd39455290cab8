#pragma once
// The device side of the app services: the dependency check and the push-message subscriptions.
// A phone build fills this with the platform's own services; the desktop uses DesktopAppServices,
// which logs what it would do. Callbacks may run on any thread: callers hand them to their main
// thread themselves.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kits/appservices/DependencyStatus.h"

namespace rw::appservices {

struct TokenReceivedEvent {
    std::string token;
};
struct MessageReceivedEvent {
    std::string from;
    std::map<std::string, std::string> data;
};

class AppServicesPlatform {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;
    using TokenHandler = std::function<void(const TokenReceivedEvent&)>;
    using MessageHandler = std::function<void(const MessageReceivedEvent&)>;

    virtual ~AppServicesPlatform() = default;

    // Checks (and where it can, fixes) what the services need on the device; `done` gets the result.
    virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
    virtual void SubscribeTokenReceived(TokenHandler handler) = 0;
    virtual void SubscribeMessageReceived(MessageHandler handler) = 0;

    // The process's platform: the one installed, else the desktop stand-in. Main thread.
    static AppServicesPlatform& Shared();
    // Replaces the shared platform (a phone build, tests); null restores the desktop stand-in.
    static void Install(std::shared_ptr<AppServicesPlatform> platform);
};

}  // namespace rw::appservices
