#pragma once
// The connectivity gate's panel ("InternetConnectivity_Panel"): a card with the message, the
// connection button ("continueBtnClick", caption "ButtonText") over its countdown bar
// ("fillerImage"), and the skip button ("SkipBtnClick"). Built inactive under a canvas of the menu.
#include "game/services/InternetConnectivity_Check.h"

namespace rw {

class ConnectivityGatePanel {
public:
    static InternetConnectivity_Check* Build(GameObject* canvas, int timerForRecheck);
};

}  // namespace rw
