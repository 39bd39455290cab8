#pragma once
// The consent form the player answers: allow personalised ads, or not. The component sits on an
// active object above its panel (`ConsentPanel`, hidden until asked); the consent service shows it
// through Presenter() when the player must answer, and the panel's buttons give the answer. The
// form is the start's one privacy question: it offers the privacy policy, and an answer also
// accepts the splash's consent panel ("CosentPanel" = 1). Main thread.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kits/ads/ConsentService.h"

namespace rw {

class ConsentForm : public Component {
    RW_COMPONENT(ConsentForm)

public:
    Handle<GameObject> ConsentPanel;  // required
    std::string privacyLink;          // the privacy-policy page; a setting
    static inline Handle<ConsentForm> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Opens the panel; `answer` gets the player's choice once.
    void Show(ads::ConsentService::Answer answer);
    bool isShowing() const;
    void ConsentAllow_BtnClick();
    void ConsentDecline_BtnClick();
    // Opens `privacyLink` in the browser; the question stays up.
    void PrivacyPolicy();
    // The settings' "change consent" button, in the menu or over a paused level: the form again,
    // through the consent step (ConsentManager), which starts the network with the new answer.
    void ChangeConsent_BtnClick();

    // The presenter the consent service calls on the network's thread: it hands the form to the
    // main thread, to the form in the scene. With no form in the scene nothing is asked (logged).
    static ads::ConsentService::FormPresenter Presenter();

private:
    void Close(bool personalised);
    ads::ConsentService::Answer answer_;
};

}  // namespace rw
