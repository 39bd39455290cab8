#pragma once
// The consent form's panel: a canvas of its own over every scene, a dimmed backdrop and a card
// with the question and its two answers ("ConsentAllow_BtnClick", "ConsentDecline_BtnClick").
// Hidden until the consent service asks.
#include <string>

#include "engine/ui/Button.h"
#include "game/services/ConsentForm.h"

namespace rw {

class ConsentPanel {
public:
    static constexpr int kSortingOrder = 90;
    // `privacyLink`: the privacy-policy page the form's link opens.
    static ConsentForm* Build(GameObject* parent, const std::string& privacyLink);
    // The settings overlay's button that asks again ("ChangeConsent_BtnClick", on ConsentForm).
    static Button* BuildChangeButton(GameObject* parent, Vector2 anchor, Vector2 position);
};

}  // namespace rw
