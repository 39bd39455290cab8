#pragma once
// The consent step at start: asks the ad network's consent service whether the player must answer,
// shows the form when required, and starts the ad network (init_Ads) once ads may be requested; a
// player who declines personalised ads still gets non-personalised ones. The service answers on the
// network's thread; every step after that runs on the main thread through MainThreadQueue.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "kits/ads/AdNetwork.h"

namespace rw {

class ConsentManager : public Component {
    RW_COMPONENT(ConsentManager)

public:
    static inline Handle<ConsentManager> Instance;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnConsentInfoUpdated(const std::optional<ads::FormError>& error);
    // The player changes the answer (the settings overlay): the form again, and a new answer starts
    // the network again so that later loads carry the new request.
    void ChangeConsent_BtnClick();

    // Seam for tests and start-up. Default: AdNetwork::Shared(), taken at Start.
    void UseNetwork(std::shared_ptr<ads::AdNetwork> network) { network_ = std::move(network); }

private:
    void AfterForm(const std::optional<ads::FormError>& error);
    using Step = void (*)(ConsentManager&, const std::optional<ads::FormError>&);
    ads::ConsentCallback OnMain(Step step);

    std::shared_ptr<ads::AdNetwork> network_;
};

}  // namespace rw
