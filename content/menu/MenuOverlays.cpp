// The panels that open over the menu's screens: settings, the economy's panels (their own files), the sniper
// notice, the connectivity gate, the pop-up dialog, the name and language panels, and the loading
// screen's canvas is the scene's (MenuScene.cpp).
#include <string>

#include "content/art/FlagArt.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/SettingsOverlay.h"
#include "content/services/ConnectivityGatePanel.h"
#include "engine/ui/Ui.h"
#include "game/frontend/LanguageBtnsHighlighter.h"
#include "game/frontend/PlayerProfile_Name.h"
#include "game/frontend/PopUpManager.h"
#include "game/frontend/SelectLanguageHandler.h"
#include "game/play/BannerClearance.h"

namespace rw {
namespace {

using W = MenuWidgets;
using Sel = MainMenuController;

constexpr Vector2 kCentre{0.5f, 0.5f};
// The notices and questions that need more room than a plain message card.
constexpr Vector2 kDialogSize{1200, 600};

// The host carries object names and handlers into the shared settings overlay; the parts that come
// back are stored in the controller's fields, through which it reaches the panel and both sliders.
void Settings(const MenuBuild& b, GameObject* canvas) {
    SettingsHost host;
    host.panelName = "SettingPannel";
    host.musicName = "BgMusicSlider";
    host.soundName = "BgSoundSlider";
    host.onMusic = b.On(&Sel::OnMusicSlider);
    host.onSound = b.On(&Sel::OnSoundSlider);
    host.closeName = "SettingBack_BtnClick";
    host.close = b.On(&Sel::SettingBack_BtnClick);
    host.afterReset = b.On(&Sel::RestoreVolumes);
    const SettingsOverlayParts parts = SettingsOverlay::Build(canvas, host);
    // Its card is the tallest of the menu's: under a banner as tall as a phone's in landscape it would
    // reach under the banner, so the card (not the dimmed panel, which keeps the menu from touches)
    // shrinks into the band below it while one shows.
    canvas->AddComponent<BannerClearance>()->Fit(parts.card->GetComponent<RectTransform>());
    b.menu->SettingPannel = parts.panel;
    b.menu->BgMusicSlider = parts.music;
    b.menu->BgSoundSlider = parts.sound;
}

// Builds the sniper notice and the connectivity gate. Handlers written out here hold a handle and
// look the controller up when they run, so they do nothing once it is gone.
void Notices(const MenuBuild& b, GameObject* canvas) {
    GameObject* sniper = nullptr;
    GameObject* card = nullptr;
    // Two objects come back: the whole panel, which the controller shows and hides, and the card
    // inside it, which takes the buttons.
    W::MessageCard("SniperNotification", canvas, "SNIPER RIFLE NEEDED",
                   "Deer hunting needs a sniper rifle, and none of yours is unlocked yet.", &sniper, &card, "Message",
                   kDialogSize, 40);
    b.menu->SniperNotification = sniper;
    Handle<MainMenuController> h = b.handle;
    // The two buttons are 420 wide with centres 460 apart (-230 and 230), which leaves a gap of 40
    // between them.
    Button* choose = W::MakeButton(
        "ModeToWeaponSelection", card, "Choose a rifle", {0.5f, 0}, {-230, 100}, {420, 110},
        [h] {
            // Hides the notice before moving on, so that it does not stay over the weapon screen.
            if (MainMenuController* m = h.get()) {
                if (m->SniperNotification) m->SniperNotification->SetActive(false);
                m->ModeToWeaponSelection();
            }
        },
        40);
    choose->isDefault = true;
    W::MakeButton("sniperNotificationPanelExit", card, "Close", {0.5f, 0}, {230, 100}, {420, 110},
                  b.On(&Sel::sniperNotificationPanelExit), 40);

    b.menu->InternetConnectivity_Panel =
        ConnectivityGatePanel::Build(canvas, b.data.connectivityRecheckSeconds)->gameObject();
    Handle<MainMenuController> h2 = b.handle;
    // This hook belongs to the class, not to one panel, so it can outlive the scene that set it,
    // and building the menu again replaces it. That is why it captures a handle and not a plain
    // pointer.
    InternetConnectivity_Check::MainMenuNext = [h2] {
        if (MainMenuController* m = h2.get()) m->MainMenuNext_BtnClick();
    };
}

// Builds the one dialog that the pop-up questions share, with empty title and text. The manager is
// returned because the main menu and header builders later store their rate, more games, privacy
// and exit buttons in it.
PopUpManager* PopUps(GameObject* canvas, const MenuData& data) {
    RectTransform* root = RectTransform::CreateElement("PopUpManager", canvas);
    root->SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners, a zero size delta makes the root exactly as large as
    // the canvas.
    root->sizeDelta = {0, 0};
    auto* popups = root->gameObject()->AddComponent<PopUpManager>();
    popups->moreGamesLink = data.moreGamesLink;
    popups->privacyPolicyLink = data.privacyPolicyLink;
    GameObject* dialog = nullptr;
    GameObject* card = nullptr;
    popups->description = W::MessageCard("PopUpDialog", root->gameObject(), "", "", &dialog, &card, "description",
                                         kDialogSize, 44);
    // The lookup by "Title" has to come before the rename below, after which no child has that
    // name.
    popups->heading = card->transform().Find("Title")->gameObject()->GetComponent<Text>();
    popups->heading->gameObject()->SetName("heading");
    // Yes and No get empty callbacks here; what they do depends on the question, so the manager
    // receives the buttons themselves.
    popups->yes = W::MakeButton(
        "yes", card, "Yes", {0.5f, 0}, {-200, 100}, {340, 110}, [] {}, 44);
    popups->yes->isDefault = true;
    popups->no = W::MakeButton(
        "no", card, "No", {0.5f, 0}, {200, 100}, {340, 110}, [] {}, 44);
    return popups;
}

// The profile component owns the logic: it is given the panel and the input field, and OK calls
// back into it through a handle.
void NamePanel(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* card = W::Modal("playerNamePanel", canvas, "YOUR NAME", {1100, 560}, &panel);
    b.profile->playerNamePanel = panel;
    GameObject* entry = W::Element("playerNameInput", card, kCentre, {0, 30}, {800, 110});
    auto* box = entry->AddComponent<Image>();
    box->color = {0.95f, 0.95f, 0.9f, 1};
    box->sprite = "panel";
    auto* field = entry->AddComponent<InputField>();
    field->characterLimit = 16;
    Text* shown = W::Label("Text", entry, "", kCentre, {0, 0}, {760, 110}, 48);
    shown->color = {0.05f, 0.08f, 0.06f, 1};
    // Links the field to the label that displays the typed text; the dark label colour is there
    // for the pale box behind it.
    field->textComponent = shown;
    b.profile->playerNameInput = field;
    Handle<PlayerProfile_Name> profile(b.profile);
    Button* ok = W::MakeButton(
        "okBtn", card, "OK", {0.5f, 0}, {0, 100}, {300, 110},
        [profile] {
            if (PlayerProfile_Name* p = profile.get()) p->okBtn();
        },
        44);
    ok->isDefault = true;
}

// Lays out one button per language in two columns, on a card that grows with the list. The handler
// and the highlighter get their lists filled in language order, so index i means the same language
// in each of them and in MenuData::languages.
void LanguagePanel(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = nullptr;
    const int n = static_cast<int>(b.data.languages.size());
    // Rounds up, so an odd last language gets a row of its own: 5 languages give 3 rows and a card
    // 250 + 360 = 610 high.
    const int rows = (n + 1) / 2;
    const float height = 250.0f + 120 * rows;
    GameObject* card = W::Modal("languageSelectionPanel", canvas, "LANGUAGE", {1240, height}, &panel);
    b.menu->languageSelectionPanel = panel;
    SelectLanguageHandler* handler = b.languages;
    handler->languagePanel = panel;
    handler->mainMneuManager = b.handle;
    auto* frames = panel->AddComponent<LanguageBtnsHighlighter>();
    Handle<SelectLanguageHandler> h(handler);
    Handle<LanguageBtnsHighlighter> hf(frames);
    for (int i = 0; i < n; ++i) {
        const MenuData::Language& lang = b.data.languages[i];
        // Offsets run from the card's centre, with even indexes on the left. On the 610 high card,
        // index 4 lands at x -300, y 305 - 190 - 240 = -125. The last row's centre is 180 above
        // the card's bottom edge for any number of rows, which leaves 10 units between its buttons
        // and the Close button.
        const Vector2 at{i % 2 == 0 ? -300.0f : 300.0f, height * 0.5f - 190 - 120.0f * static_cast<float>(i / 2)};
        Button* button = W::MakeButton(lang.name, card, "", kCentre, at, {560, 100}, {}, 44);
        GameObject* g = button->gameObject();
        // The flag and the name are created before the mark, which is expected at child index 2; a
        // new child belongs after it.
        handler->flags.push_back(
            W::Picture("Flag", g, {0, 0.5f}, {80, 0}, {96, 64}, Color::white(), FlagArt::Sprite(lang.code)));
        W::Label("Name", g, lang.name, kCentre, {60, 0}, {400, 100}, 44);
        // Child 2: the selection mark, a gold frame and tick bar.
        GameObject* mark =
            W::Picture("Mark", g, kCentre, {0, 0}, {560, 100}, {0.95f, 0.72f, 0.2f, 0.12f})->gameObject();
        W::Picture("Bar", mark, {0, 0.5f}, {8, 0}, {16, 100}, W::kAccent);
        mark->SetActive(false);
        frames->highlighters.push_back(mark);
        handler->AllLanguageBtns.push_back(g);
        Handle<GameObject> frame(mark);
        // Captures the index and handles by value, since the loop's variables are gone by the time
        // a button is pressed. One press tells the handler which language was picked and the
        // highlighter which frame to show.
        button->onClick.AddListener([h, hf, frame, i] {
            if (SelectLanguageHandler* l = h.get()) l->SelectHighlighter(i);
            if (LanguageBtnsHighlighter* f = hf.get()) f->SelectHighlighter(frame);
        });
    }
    W::MakeButton(
        "CrossBtn", card, "Close", {0.5f, 0}, {0, 75}, {300, 90},
        [h] {
            if (SelectLanguageHandler* l = h.get()) l->CrossBtn();
        },
        44);
}

}  // namespace

// Must run before BuildMenuScreens and BuildMenuHeader, which use b.popups without a check;
// setting it is why b is not const here.
void BuildMenuOverlays(MenuBuild& b, GameObject* canvas) {
    Settings(b, canvas);
    BuildShop(b, canvas);
    BuildDailyReward(b, canvas);
    BuildAchievements(b, canvas);
    Notices(b, canvas);
    b.popups = PopUps(canvas, b.data);
    NamePanel(b, canvas);
    LanguagePanel(b, canvas);
}

}  // namespace rw
