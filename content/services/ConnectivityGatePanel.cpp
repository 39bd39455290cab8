/*
 * Builds the connectivity gate's card and hands its pieces to the InternetConnectivity_Check
 * component on the panel. The component is added to a panel that is already off, then the label,
 * bar and buttons are made beneath it and stored in its fields. The buttons call back into the
 * component, which is also what the caller receives.
 */
#include "content/services/ConnectivityGatePanel.h"

#include "content/services/ServiceUi.h"

namespace rw {

InternetConnectivity_Check* ConnectivityGatePanel::Build(GameObject* canvas, int timerForRecheck) {
    GameObject* panel = ServiceUi::Backdrop("InternetConnectivity_Panel", canvas, {0.02f, 0.04f, 0.03f, 0.7f});
    // Must come before the component is added: on an active panel it could wake while its text,
    // bar and button fields are still unset.
    panel->SetActive(false);
    auto* gate = panel->AddComponent<InternetConnectivity_Check>();
    gate->TimerForRecheck = timerForRecheck;
    const Vector2 centre{0.5f, 0.5f};
    GameObject* card =
        ServiceUi::Box("GateCard", panel, centre, {0, 0}, {1100, 640}, {0.93f, 0.92f, 0.86f, 1})->gameObject();
    ServiceUi::Box("GateStripe", card, {0.5f, 1}, {0, -60}, {1100, 120}, {0.55f, 0.2f, 0.15f, 1});
    ServiceUi::Label("GateTitle", card, "No internet", {0.5f, 1}, {0, -60}, {1000, 100}, 60)->color = {1, 1, 1, 1};
    gate->headingText = ServiceUi::Label("headingText", card, "PLEASE CONNECT TO THE INTERNET TO PLAY", centre, {0, 90},
                                         {1000, 140}, 44);
    gate->headingText->color = {0.12f, 0.14f, 0.12f, 1};
    // The callbacks hold a handle instead of the raw pointer, so a press after the gate is
    // destroyed finds null and does nothing.
    Handle<InternetConnectivity_Check> g(gate);
    Image* bar = ServiceUi::Box("fillerBack", card, centre, {0, -35}, {560, 24}, {0.75f, 0.74f, 0.7f, 1});
    gate->fillerImage = ServiceUi::Box("fillerImage", bar->gameObject(), centre, {0, 0}, {560, 24},
                                       {0.2f, 0.55f, 0.3f, 1});
    gate->fillerImage->type = Image::Type::Filled;
    // The filler is as large as the bar behind it, 560 by 24, so at 0 only the back shows and at 1
    // it is covered.
    gate->fillerImage->SetFillAmount(0);
    gate->Connection_btn = ServiceUi::MakeButton("continueBtnClick", card, "Connect", {0.5f, 0}, {0, 200}, {560, 120},
                                                 {0.16f, 0.45f, 0.22f, 1}, [g] {
                                                     if (auto* x = g.get()) x->continueBtnClick();
                                                 });
    gate->Connection_btn->isDefault = true;
    // The panel is off here, so the search is told to include inactive children. Its result is
    // used unchecked on the next line: the button must have a Text caption.
    gate->ButtonText = gate->Connection_btn->gameObject()->GetComponentInChildren<Text>(true);
    gate->ButtonText->gameObject()->SetName("ButtonText");
    gate->SkipBTn = ServiceUi::MakeButton("SkipBtnClick", card, "Skip", {0.5f, 0}, {0, 70}, {300, 90},
                                          {0.38f, 0.38f, 0.36f, 1}, [g] {
                                              if (auto* x = g.get()) x->SkipBtnClick();
                                          });
    return gate;
}

}  // namespace rw
