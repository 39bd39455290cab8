// The menu's four full-screen panels and the header above them.
#include <string>

#include "content/art/FlagArt.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/frontend/LevelSelection_Script.h"
#include "game/frontend/ModeProgreesSCript.h"
#include "game/frontend/PlayerProfile_Name.h"
#include "game/frontend/PopUpManager.h"
#include "game/frontend/SelectLanguageHandler.h"
#include "game/frontend/SelectionSwipeArea.h"
#include "game/frontend/WeaponSelection.h"
#include "game/progress/ModeLevels.h"

namespace rw {
namespace {

using W = MenuWidgets;
using Sel = MainMenuController;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kNextAt{-200, 110};  // from the lower right corner
constexpr Vector2 kNextSize{320, 120};
// Canvas units from the top edge: a banner of a landscape phone (90 dp of 400) takes the top 243.
constexpr float kHeaderY = 305;   // the header's buttons
constexpr float kHeadingY = 405;  // the heading, on a row of its own so that 4:3 screens hold it

void MainMenuScreen(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = W::Panel("MainMenuPanel", canvas, {0, 0, 0, 0}, true);
    panel->GetComponent<Image>()->raycastTarget = false;
    W::FadeInOut(panel);
    b.menu->MainMenuPanel = panel;
    // Shown until the landscape is in behind the menu.
    W::Panel("MenuBackdrop", panel, {0.1f, 0.2f, 0.17f, 1}, true)->GetComponent<Image>()->raycastTarget = false;
    W::Label("Title", panel, "Reedwater", {0.5f, 0.5f}, {0, 0}, {1200, 180}, 130);
    W::Label("Subtitle", panel, "Hunting by the lake", {0.5f, 0.5f}, {0, -110}, {1200, 70}, 48);
    W::MakeButton("MainMenuNext_BtnClick", panel, "PLAY", {0.5f, 0.25f}, {0, 0}, {480, 150},
                  b.On(&Sel::MainMenuNext_BtnClick), 72)
        ->isDefault = true;
    // The journal and the lodge beside the way into a hunt, a little higher: the name and language
    // take the lower left corner at 4:3, the pop-up questions the lower right.
    Handle<HuntJournalScreen> journal = b.journal;
    W::MakeButton("Journal_BtnClick", panel, "Journal", {0.5f, 0.25f}, {-400, 50}, {280, 100}, [journal] {
        if (HuntJournalScreen* j = journal.get()) j->Open();
    });
    Handle<TrophyLodge> lodge = b.lodge;
    W::MakeButton("Lodge_BtnClick", panel, "Lodge", {0.5f, 0.25f}, {400, 50}, {280, 100}, [lodge] {
        if (TrophyLodge* l = lodge.get()) l->Open();
    });

    // The player's name and language, lower left.
    Handle<PlayerProfile_Name> profile(b.profile);
    Button* name = W::MakeButton("OnPlayerClick", panel, "", {0, 0}, {240, 200}, {400, 100}, [profile] {
        if (PlayerProfile_Name* p = profile.get()) p->OnPlayerClick();
    });
    b.profile->playernameHeader = W::Label("playernameHeader", name->gameObject(), PlayerProfile_Name::kDefaultName,
                                           kCentre, {0, 0}, {380, 100}, 40);
    Handle<SelectLanguageHandler> languages(b.languages);
    Button* lang = W::MakeButton("SelecteLanguage", panel, "", {0, 0}, {240, 80}, {400, 100}, [languages] {
        if (SelectLanguageHandler* l = languages.get()) l->SelecteLanguage();
    });
    b.languages->flag = W::Picture("flag", lang->gameObject(), {0, 0.5f}, {70, 0}, {96, 64}, Color::white(),
                                   FlagArt::Sprite(b.data.languages.front().code));
    b.languages->language = W::Label("language", lang->gameObject(), b.data.languages.front().name, kCentre, {50, 0},
                                     {280, 100}, 40);

    // The pop-up questions, lower right.
    const char* names[] = {"rateButton", "moreButton", "privacyButton"};
    const char* captions[] = {"Rate us", "More games", "Privacy"};
    Handle<Button>* fields[] = {&b.popups->rateButton, &b.popups->moreButton, &b.popups->privacyButton};
    for (int i = 0; i < 3; ++i)
        *fields[i] = W::MakeButton(
            names[i], panel, captions[i], {1, 0}, {-780.0f + 300 * i, 80}, {280, 100}, [] {}, 36);
}

void ModeScreen(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = W::Panel("ModeSelection", canvas, W::kPanel, false);
    W::FadeInOut(panel);
    b.menu->ModeSelection = panel;
    auto* progress = panel->AddComponent<ModeProgreesSCript>();
    for (int m = 0; m < 4; ++m) {
        const float x = -532.5f + 355 * m;
        Handle<MainMenuController> h = b.handle;
        // Short enough to leave a row for the weapons between them and the strip along the bottom.
        Button* card = W::MakeButton("Mode_BtnClick" + std::to_string(m), panel, "", kCentre, {x, -95}, {340, 360},
                                     [h, m] {
                                         if (MainMenuController* c = h.get()) c->Mode_BtnClick(m);
                                     });
        card->gameObject()->GetComponent<Image>()->color = W::kCard;
        // Child 0: the highlight, a gold frame drawn as a glow and a bar.
        GameObject* highlight = W::Picture("Highlight", card->gameObject(), kCentre, {0, 0}, {340, 360},
                                           {0.95f, 0.72f, 0.2f, 0.22f})
                                    ->gameObject();
        W::Picture("Bar", highlight, {0.5f, 0}, {0, 8}, {340, 16}, W::kAccent);
        highlight->SetActive(m == Sel::SelectedMode);
        // The name has two lines' room above the description, as long names take in some languages.
        W::Label("ModeName", card->gameObject(), b.data.modes[m].name, {0.5f, 1}, {0, -52}, {330, 70}, 30);
        Text* about = W::Label("ModeAbout", card->gameObject(), b.data.modes[m].description, kCentre, {0, 3},
                               {310, 180}, 24);
        about->color = {0.85f, 0.9f, 0.85f, 1};
        progress->fillerImages.push_back(W::Bar("Progress", card->gameObject(), {0, -105}, {290, 28}));
        progress->PercText.push_back(
            W::Label("PercText", card->gameObject(), "COMPLETED 0%", kCentre, {0, -147}, {320, 50}, 32));
        b.menu->ModeBtns.push_back(card->gameObject());
    }
    W::MakeButton("modeNextBtn", panel, "NEXT", {1, 0}, kNextAt, kNextSize, b.On(&Sel::modeNextBtn), 56)->isDefault =
        true;
}

// A padlock of two shapes over a dimmed button: child 2 of a level button.
void Lock(GameObject* button) {
    GameObject* lock = W::Picture("Lock", button, kCentre, {0, 0}, {260, 260}, {0, 0, 0, 0.55f})->gameObject();
    W::Picture("Shackle", lock, kCentre, {0, -10}, {76, 92}, {0.75f, 0.75f, 0.78f, 1}, "Circle");
    W::Picture("ShackleHole", lock, kCentre, {0, -10}, {46, 62}, {0.08f, 0.1f, 0.09f, 1}, "Circle");
    W::Picture("Body", lock, kCentre, {0, -62}, {110, 84}, {0.85f, 0.7f, 0.25f, 1});
}

void LevelScreen(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = W::Panel("LevelsPanel", canvas, W::kPanel, false);
    W::FadeInOut(panel);
    b.menu->LevelsPanel = panel;
    auto* levels = panel->AddComponent<LevelSelection_Script>();
    b.menu->LevelSelectionScript = levels;
    for (const MenuData::Mode& m : b.data.modes) levels->ModeDescription.push_back(m.description);

    for (int m = 0; m < 4; ++m) {
        Handle<MainMenuController> h = b.handle;
        Button* button = W::MakeButton("ModeTab_BtnClick" + std::to_string(m), panel, "", kCentre,
                                       {-532.5f + 355 * m, 60}, {330, 70}, [h, m] {
                                           if (MainMenuController* c = h.get()) c->ModeTab_BtnClick(m);
                                       });
        button->gameObject()->GetComponent<Image>()->color = {0, 0, 0, 0.25f};
        GameObject* tab = button->gameObject();
        W::Label("ModeName", tab, b.data.modes[m].name, kCentre, {0, 0}, {330, 70}, 34);
        // Child 1 the selected look, child 2 the unselected one: bars under the name.
        W::Picture("Selected", tab, {0.5f, 0}, {0, 4}, {300, 10}, W::kAccent);
        W::Picture("Unselected", tab, {0.5f, 0}, {0, 4}, {300, 4}, {1, 1, 1, 0.25f});
        levels->ModesBtn.push_back(tab);
    }

    // Across the screen with a margin, under the middle.
    // One button per level of the longest mode's table.
    const int buttons = ModeLevels::Largest();
    const W::HorizontalList row = W::ScrollRow(panel, 0.5f, -150, 100, 300, 20 + 290.0f * buttons, 0.25f);
    RectTransform* content = row.content;
    levels->scrollRect = row.scroll;

    for (int k = 0; k < buttons; ++k) {
        Handle<MainMenuController> h = b.handle;
        Button* button = W::MakeButton("LevelBtn_Click" + std::to_string(k), content->gameObject(), "", {0, 0.5f},
                                       {20.0f + 290 * k, 0}, {260, 260}, [h, k] {
                                           if (MainMenuController* c = h.get()) c->LevelBtn_Click(k);
                                       });
        button->gameObject()->GetComponent<RectTransform>()->pivot = {0, 0.5f};
        GameObject* g = button->gameObject();
        GameObject* highlight =
            W::Picture("Highlight", g, kCentre, {0, 0}, {260, 260}, {0.95f, 0.72f, 0.2f, 0.3f})->gameObject();
        W::Picture("Bar", highlight, {0.5f, 0}, {0, 10}, {260, 20}, W::kAccent);
        highlight->SetActive(false);
        levels->LevelNoText.push_back(
            W::Label("LevelNoText", g, LevelSelection_Script::Caption(k), kCentre, {0, 65}, {250, 80}, 42));
        Lock(g);
        // The best hunt's stars, under the caption; dim slots show the ones still to earn. After the
        // lock, which keeps its child index.
        GameObject* starRow = GameObject::Create("Stars", g);
        starRow->AddComponent<RectTransform>();
        std::vector<Handle<GameObject>> stars;
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{-70.0f + 70 * i, -20};
            W::Picture("StarSlot" + std::to_string(i), starRow, kCentre, at, {64, 64}, {0.1f, 0.12f, 0.1f, 0.55f},
                       "star");
            GameObject* star = W::Picture("Star" + std::to_string(i), starRow, kCentre, at, {64, 64},
                                          {1, 0.82f, 0.25f, 1}, "star")
                                   ->gameObject();
            star->SetActive(false);
            stars.push_back(star);
        }
        levels->LevelStars.push_back(std::move(stars));
        levels->LevelButtons.push_back(g);
    }
    levels->DescriptionText = W::Label("DescriptionText", panel, "", kCentre, {-160, -360}, {980, 110}, 36);
    W::MakeButton("LevelNext_BtnClick", panel, "PLAY", {1, 0}, kNextAt, kNextSize, b.On(&Sel::LevelNext_BtnClick), 56)
        ->isDefault = true;
}

}  // namespace

void BuildMenuScreens(const MenuBuild& b, GameObject* canvas) {
    MainMenuScreen(b, canvas);
    BuildWeaponScreen(b, canvas);
    ModeScreen(b, canvas);
    LevelScreen(b, canvas);
}

void BuildMenuHeader(const MenuBuild& b, GameObject* canvas) {
    // The header stands below the banner's strip.
    GameObject* header = W::Row("Header", canvas, kHeaderY, 120);
    // The exit button opens the quit question (PopUpManager adds its handler); back steps back.
    Button* exit = W::MakeButton(
        "ExitBtn", header, "Exit", {0, 0.5f}, {150, 0}, {220, 100}, [] {}, 40);
    b.popups->exitButton = exit;
    b.menu->ExitBtn = exit->gameObject();
    Button* back = W::MakeButton("Back_BtnClick", header, "Back", {0, 0.5f}, {150, 0}, {220, 100},
                                 b.On(&Sel::Back_BtnClick), 40);
    back->gameObject()->SetActive(false);
    b.menu->BackBtn = back->gameObject();
    GameObject* headingRow = W::Row("HeadingRow", canvas, kHeadingY, 90);
    // A light shade keeps the heading legible over the sky behind the weapon.
    auto* shade = headingRow->AddComponent<Image>();
    shade->color = {0, 0, 0, 0.3f};
    shade->raycastTarget = false;
    // The heading on the left, the balances on the right: both fit side by side from 4:3 on.
    Text* heading = W::Label("HeadingText", headingRow, Sel::kMainMenuHeading, {0, 0.5f}, {340, 0}, {620, 90}, 48);
    heading->alignment = Text::Alignment::MiddleLeft;
    heading->color = {1, 0.95f, 0.8f, 1};
    b.menu->HeadingText = heading;
    BuildCurrencyBar(b, headingRow);

    struct Item {
        const char* name;
        const char* caption;
        const char* icon;
        void (MainMenuController::*fn)();
    };
    const Item items[] = {{"Shop_btnClick", "Shop", "icon_shop", &Sel::Shop_btnClick},
                          {"DailyRewardBTn_click", "Daily", "icon_daily", &Sel::DailyRewardBTn_click},
                          {"AchievementBtn_Click", "Trophies", "icon_trophies", &Sel::AchievementBtn_Click},
                          {"Setting_BtnClick", "Settings", "icon_settings", &Sel::Setting_BtnClick}};
    for (int i = 0; i < 4; ++i) {
        // The icon above the word, so the word keeps the button's full width in every language.
        Button* button = W::MakeButton(items[i].name, header, items[i].caption, {1, 0.5f}, {-745.0f + 210 * i, 0},
                                       {200, 100}, b.On(items[i].fn), 30);
        auto* label = button->transform().Find("Label")->gameObject()->GetComponent<RectTransform>();
        label->anchoredPosition = {0, -22};
        label->sizeDelta = {180, 52};
        W::Picture("Icon", button->gameObject(), {0.5f, 0.5f}, {0, 22}, {44, 44}, Color::white(), items[i].icon);
    }
}

}  // namespace rw
