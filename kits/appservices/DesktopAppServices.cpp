/*
 * Answers the dependency check on the spot and stores the push handlers without calling them.
 */
#include "kits/appservices/DesktopAppServices.h"

#include "engine/core/Log.h"

namespace rw::appservices {

void DesktopAppServices::CheckAndFixDependenciesAsync(DependencyCallback done) {
    Log::Trace("App services: a phone would check and update its service libraries here; the desktop has them");
    // The callback runs before this function returns, on the caller's thread, so the caller must
    // be ready for the result before it makes the call.
    if (done) done(DependencyStatus::Available);
}

void DesktopAppServices::SubscribeTokenReceived(TokenHandler handler) {
    Log::Trace("App services: a phone would register for a push token here; the desktop has no push channel");
    tokenHandlers_.push_back(std::move(handler));
}

void DesktopAppServices::SubscribeMessageReceived(MessageHandler handler) {
    Log::Trace("App services: a phone would deliver push messages here; the desktop has no push channel");
    messageHandlers_.push_back(std::move(handler));
}

}  // namespace rw::appservices
