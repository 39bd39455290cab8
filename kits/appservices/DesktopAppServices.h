#pragma once
// The desktop stand-in for the device's app services: the dependency check answers Available at
// once (a desktop has nothing to install), and push subscriptions are kept but never fire, since a
// desktop has no push channel. Each call logs what a phone would do.
#include <vector>

#include "kits/appservices/AppServicesPlatform.h"

namespace rw::appservices {

class DesktopAppServices : public AppServicesPlatform {
public:
    void CheckAndFixDependenciesAsync(DependencyCallback done) override;
    void SubscribeTokenReceived(TokenHandler handler) override;
    void SubscribeMessageReceived(MessageHandler handler) override;

    size_t tokenSubscriptions() const { return tokenHandlers_.size(); }
    size_t messageSubscriptions() const { return messageHandlers_.size(); }

private:
    std::vector<TokenHandler> tokenHandlers_;
    std::vector<MessageHandler> messageHandlers_;
};

}  // namespace rw::appservices
