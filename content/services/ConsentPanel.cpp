/*
 * Builds the consent form and, separately, the settings button that asks the question again. The
 * form component sits on the canvas root and the card on a panel below it; only the panel is
 * switched off at the end, so the form can bring it back through its ConsentPanel field. Each
 * button on the card gets two actions: its call into the form, given when it is made, and a click
 * sound added afterwards by name.
 */
#include "content/services/ConsentPanel.h"

#include "content/art/SoundArt.h"
#include "content/services/ServiceUi.h"
#include "engine/audio/AudioSource.h"

namespace rw {

ConsentForm* ConsentPanel::Build(GameObject* parent, const std::string& privacyLink) {
    GameObject* root = ServiceUi::CanvasRoot("ConsentForm", parent, kSortingOrder);
    auto* form = root->AddComponent<ConsentForm>();
    form->privacyLink = privacyLink;
    GameObject* panel = ServiceUi::Backdrop("ConsentPanel", root, {0.02f, 0.04f, 0.03f, 0.78f});
    form->ConsentPanel = panel;
    const Vector2 centre{0.5f, 0.5f};
    // Below the banner's strip at the top, which a level or the menu may show over everything.
    GameObject* card =
        ServiceUi::Box("ConsentCard", panel, centre, {0, -110}, {1180, 660}, {0.93f, 0.92f, 0.86f, 1})->gameObject();
    ServiceUi::Box("ConsentStripe", card, {0.5f, 1}, {0, -60}, {1180, 120}, {0.16f, 0.33f, 0.2f, 1});
    ServiceUi::Label("ConsentTitle", card, "Your privacy", {0.5f, 1}, {0, -60}, {1100, 100}, 60)->color = {1, 1, 1, 1};
    Text* body = ServiceUi::Label("ConsentText", card,
                                  "Reedwater is free because it shows ads. May our ad partner use data from this "
                                  "device to choose ads that suit you?\n\nIf you say no, you still see ads, only "
                                  "not chosen for you. You can change your answer later in the settings.",
                                  centre, {0, 75}, {1040, 260}, 36);
    body->color = {0.12f, 0.14f, 0.12f, 1};
    // Captured by the three buttons below, so a press does nothing once the form has been
    // destroyed.
    Handle<ConsentForm> f(form);
    ServiceUi::MakeButton("ConsentPrivacy_BtnClick", card, "Privacy policy", {0.5f, 0}, {0, 230}, {420, 76},
                          {0.35f, 0.42f, 0.4f, 1}, [f] {
                              if (ConsentForm* x = f.get()) x->PrivacyPolicy();
                          });
    // The two answers have the same size and mirror each other: 520 wide and centred at -285 and
    // 285, they span -545 to -25 and 25 to 545, leaving a gap of 50 and staying inside the card's
    // half width of 590.
    ServiceUi::MakeButton("ConsentAllow_BtnClick", card, "Allow personalised ads", {0.5f, 0}, {-285, 110}, {520, 120},
                          {0.16f, 0.45f, 0.22f, 1}, [f] {
                              if (ConsentForm* x = f.get()) x->ConsentAllow_BtnClick();
                          });
    ServiceUi::MakeButton("ConsentDecline_BtnClick", card, "Only ads not chosen for me", {0.5f, 0}, {285, 110},
                          {520, 120}, {0.38f, 0.38f, 0.36f, 1}, [f] {
                              if (ConsentForm* x = f.get()) x->ConsentDecline_BtnClick();
                          });
    // The form lives across scenes, over the splash, the menu or a level: it clicks on its own.
    auto* click = GameObject::Create("ConsentClick", root)->AddComponent<AudioSource>();
    // The source hangs on the root beside the panel, not under it, so hiding the panel does not
    // cut off the click of the button just pressed.
    click->playOnAwake = false;
    Handle<AudioSource> source(click);
    const AudioClipPtr clip = SoundArt::Get("Click");
    // These names must match the ones given to MakeButton above. A name that is not found is
    // passed over silently: that button still works but makes no sound.
    for (const char* name : {"ConsentAllow_BtnClick", "ConsentDecline_BtnClick", "ConsentPrivacy_BtnClick"})
        if (Transform* t = card->transform().Find(name))
            if (auto* b = t->gameObject()->GetComponent<Button>())
                b->onClick.AddListener([source, clip] {
                    // With no clip, or once the source is gone, the press is just silent.
                    if (AudioSource* s = source.get(); s && clip) s->PlayOneShot(clip);
                });
    panel->SetActive(false);
    return form;
}

Button* ConsentPanel::BuildChangeButton(GameObject* parent, Vector2 anchor, Vector2 position) {
    return ServiceUi::MakeButton("ChangeConsent_BtnClick", parent, "Ad choices", anchor, position, {360, 100},
                                 {0.38f, 0.38f, 0.36f, 1}, [] {
                                     // Looked up at each press instead of captured, so this button
                                     // can be built before the form or outlive it; while there is
                                     // no form, a press does nothing.
                                     if (ConsentForm* f = ConsentForm::Instance.get()) f->ChangeConsent_BtnClick();
                                 });
}

}  // namespace rw
