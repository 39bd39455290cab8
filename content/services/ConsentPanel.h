#pragma once
// The consent form's panel: a canvas of its own over every scene, a dimmed backdrop and a card
// with the question and its two answers ("ConsentAllow_BtnClick", "ConsentDecline_BtnClick").
// Hidden until the consent service asks.
#include "game/services/ConsentForm.h"

namespace rw {

class ConsentPanel {
public:
    static constexpr int kSortingOrder = 90;
    static ConsentForm* Build(GameObject* parent);
};

}  // namespace rw
