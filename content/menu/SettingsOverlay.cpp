/*
 * Builds the settings window under a given parent and returns the pieces its host needs. Build
 * makes the modal, puts a SettingsPanel on it, creates the tabs with their empty pages, and lets
 * one function per page fill them in through RowMaker. The rows register in the panel's lists as
 * they are made, and their listeners carry a handle to the panel and an index into the list, so
 * what happens on a change is decided in SettingsPanel. The opening tab is picked last, once the
 * pages and marks exist.
 */
#include "content/menu/SettingsOverlay.h"

#include <array>
#include <cassert>

#include "content/menu/MenuWidgets.h"
#include "content/services/ConsentPanel.h"
#include "engine/ui/Ui.h"
#include "engine/visual/QualitySettings.h"
#include "game/frontend/SettingsPanel.h"
#include "game/play/HudSettings.h"
#include "game/progress/GameSettings.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredKeys.h"
#include "game/progress/QualityChoice.h"

namespace rw {
namespace {

using W = MenuWidgets;
using GS = GameSettings;
using Panel = SettingsPanel;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCard{1400, 880};
// Pages are centred 20 below the card's middle, so they run from 260 above it to 300 below. The
// bottom buttons reach up to -440 + 75 + 48 = -317, just under that.
constexpr float kPageHeight = 560;

// A slider over `key`'s range; the value shows at its right.
struct SliderSpec {
    // A view, not a copy: the text must outlive the spec. The panel's row gets its own string.
    std::string_view key;
    const char* caption;
    bool percent = false;
};
// `values` and `names` run in parallel: the name at a position is the text for the value at that
// position. Neither may be reordered alone, and `names` needs at least one entry because the
// button starts with the first.
struct ChoiceSpec {
    std::string_view key;
    const char* caption;
    std::vector<int> values;
    std::vector<std::string> names;
    // Stays empty for a setting that needs nothing done at the moment of choice.
    std::function<void(int)> apply = {};
};

// Rows of a page: a caption at the left, the control, a value at the right. `x` is the row's
// centre, `width` its width.
class RowMaker {
public:
    // Meant to live only while one page is built. The listeners capture handles and indices, not
    // this object, so they outlast it.
    RowMaker(Panel* panel, GameObject* page, float x, float width, float fontSize)
        : panel_(panel), page_(page), x_(x), w_(width), font_(fontSize) {}

    // A row the settings panel looks after alone: not hosted, with no extra callback. AddSlider
    // appends the row, so back() is the one just made.
    void Slider(const SliderSpec& s, float y) {
        AddSlider(std::string(s.key), s.caption, y, s.key, false, {});
        panel_->sliders.back().percent = s.percent;
    }

    rw::Slider* AddSlider(const std::string& name, const char* caption, float y, std::string_view key, bool hosted,
                          std::function<void()> onChange) {
        Caption(name, caption, y);
        // For x 0 and width 1100 the slider is centred at 187 and 396 wide, from -11 to 385. The
        // value beside it covers about 402 to 545, inside the row's edge at 550.
        rw::Slider* s = W::DragSlider(name, page_, kCentre, {x_ + w_ * 0.17f, y}, w_ * 0.36f);
        // The range comes from the stored key's own bounds, so the slider and the storage share
        // one set of limits. A key used here must have a bounded entry.
        const StoredKey* row = StoredKeys::Find(key);
        assert(row && row->bounded());
        // Set before the listener is attached, so setting the range cannot report a change for a
        // row the panel does not have yet.
        s->SetRange(row->low, row->high);
        Text* value = W::Label(name + "Value", page_, "", kCentre, {x_ + w_ * 0.43f, y}, {w_ * 0.13f, 56}, font_);
        // The text is a value made at run time, not a caption to translate.
        value->localize = false;
        // Taken before the append, so it is the new row's position. Rows added later do not shift
        // it.
        const size_t index = panel_->sliders.size();
        panel_->sliders.push_back({std::string(key), s, value, hosted});
        Handle<Panel> h(panel_);
        // The host's callback runs first and even if the panel is gone; the panel's own handling
        // needs a live handle.
        s->onValueChanged.AddListener([h, index, onChange](float) {
            if (onChange) onChange();
            if (Panel* p = h.get()) p->OnSettingSlider(index);
        });
        return s;
    }

    void Choice(const ChoiceSpec& c, float y) {
        Caption(std::string(c.key), c.caption, y);
        const size_t index = panel_->choices.size();
        Handle<Panel> h(panel_);
        Button* b = W::MakeButton(
            std::string(c.key), page_, c.names.front(), kCentre, {x_ + w_ * 0.17f, y}, {w_ * 0.4f, 64},
            [h, index] {
                if (Panel* p = h.get()) p->Choice_BtnClick(index);
            },
            font_);
        // The row keeps the button's label so its text can change with the choice. The `true`
        // includes inactive objects, which matters because the modal is still switched off while
        // it is built. A first name that is empty would leave no label to find.
        panel_->choices.push_back(
            {std::string(c.key), c.values, c.names, b->gameObject()->GetComponentInChildren<Text>(true), c.apply});
    }

private:
    void Caption(const std::string& name, const char* caption, float y) {
        // Ends left of the control: at width 1100 the caption covers -539 to -33, and the choice
        // button starts at -33.
        Text* t = W::Label(name + "Caption", page_, caption, kCentre, {x_ - w_ * 0.26f, y}, {w_ * 0.46f, 60}, font_);
        t->alignment = Text::Alignment::MiddleLeft;
    }
    Panel* panel_;
    GameObject* page_;
    float x_, w_, font_;
};

// Goes with the values {0, 1}, in that order.
const std::vector<std::string> kOffOn = {"Off", "On"};

void ControlsPage(Panel* panel, GameObject* page) {
    // The rows cover -650 to 50, which leaves the right side to the binding list from 65 on.
    RowMaker rows(panel, page, -300, 700, 30);
    constexpr float kStep = 68;
    // Eight rows, 68 apart, run from 238 down to 238 - 7 x 68 = -238, even about the page's
    // middle. A ninth would need a smaller step.
    float y = 238;
    for (const SliderSpec& s : {SliderSpec{GS::LookSensitivity, "Look sensitivity"},
                                SliderSpec{GS::ZoomLookSensitivity, "Zoomed sensitivity"}}) {
        rows.Slider(s, y);
        y -= kStep;
    }
    rows.Choice({GS::InvertLook, "Invert vertical look", {0, 1}, kOffOn}, y);
    y -= kStep;
    rows.Choice({GS::MouseAsFinger, "Mouse", {0, 1}, {"Looks", "As a finger"}}, y);
    y -= kStep;
    rows.Choice({GS::TouchControls, "On-screen controls", {0, 1}, {"When touched", "Always"}}, y);
    y -= kStep;
    for (const SliderSpec& s :
         {SliderSpec{GS::StickDeadZone, "Stick dead zone"}, SliderSpec{GS::StickSize, "Stick size"}}) {
        rows.Slider(s, y);
        y -= kStep;
    }
    rows.Choice({GS::PadVibration, "Vibrate on kills", {0, 1}, kOffOn}, y);

    // The bindings, at the right: the control, its key, its gamepad button, in a list that scrolls
    // (dragged, by the wheel, or following the focus).
    constexpr float kListX = 375, kListTop = 228, kListHeight = 444, kListWidth = 620, kRowH = 44;
    // Columns are written as page positions and shifted into the list's own coordinates: the
    // keyboard column at 420 becomes 45, the gamepad column at 590 becomes 215.
    constexpr float kLabelX = 200 - kListX, kKeyX = 420 - kListX, kPadX = 590 - kListX;
    // The headings belong to the page and not to the list, so they stay put while it scrolls; the
    // list's offset is added back for them.
    for (auto [x, text] : {std::pair{kKeyX, "Keyboard"}, std::pair{kPadX, "Gamepad"}})
        W::Label(std::string(text) + "Heading", page, text, kCentre, {x + kListX, 250}, {170, 44}, 28)->color =
            W::kAccent;
    // Placed by its middle, 228 - 222 = 6, so the top edge meets the headings and the bottom is at
    // -216. About ten rows of 44 show at once.
    GameObject* list = W::Element("BindingList", page, kCentre, {kListX, kListTop - kListHeight / 2},
                                  {kListWidth, kListHeight});
    auto* listRect = list->GetComponent<RectTransform>();
    listRect->clipChildren = true;
    auto* backing = list->AddComponent<Image>();
    backing->color = Color::clear();  // takes the drags between the buttons
    const auto actions = GS::Actions();
    const float contentHeight = kRowH * static_cast<float>(actions.size());
    // Anchor and pivot at the top edge make the column hang down from the list's top, however many
    // actions there are.
    RectTransform* column = RectTransform::CreateElement("BindingRows", list, {0.5f, 1}, {0, 0},
                                                         {kListWidth, contentHeight});
    column->pivot = {0.5f, 1};
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->content = column;
    scroll->viewport = listRect;
    scroll->horizontal = false;
    Handle<Panel> h(panel);
    const Vector2 top{0.5f, 1};
    for (size_t i = 0; i < actions.size(); ++i) {
        // Middle of the row below the column's top: -22 for the first, -66 for the second.
        const float y0 = -kRowH * (static_cast<float>(i) + 0.5f);
        Text* label = W::Label("Action" + std::to_string(i), column->gameObject(), std::string(actions[i].label), top,
                               {kLabelX, y0}, {250, 40}, 28);
        label->alignment = Text::Alignment::MiddleLeft;
        for (bool pad : {false, true}) {
            if (pad && !actions[i].padButton) continue;
            // Actions without a gamepad button add one binding instead of two, so the position
            // cannot be worked out from the action's index and is read from the list.
            const size_t row = panel->bindings.size();
            Button* b = W::MakeButton(
                "Rebind_BtnClick" + std::to_string(row), column->gameObject(), "", top, {pad ? kPadX : kKeyX, y0},
                {160, 38},
                [h, row] {
                    if (Panel* p = h.get()) p->Rebind_BtnClick(row);
                },
                24);
            // The button was made with an empty caption and has no label yet. This one is made by
            // hand to turn translation off.
            Text* caption = W::Label("Label", b->gameObject(), "", kCentre, {0, 0}, {150, 38}, 24);
            caption->localize = false;  // key names
            // Ties the label to its action's place in GS::Actions() and to the device, keyboard or
            // gamepad.
            panel->bindings.push_back({i, pad, caption});
        }
    }
    // Both lines start empty below the list, and the panel keeps them to write to.
    panel->BindingMessage = W::Label("BindingMessage", page, "", kCentre, {300, -248}, {560, 40}, 24);
    panel->BindingHolder = W::Label("BindingHolder", page, "", kCentre, {300, -280}, {560, 36}, 26);
    panel->BindingHolder->color = W::kAccent;
}

void GraphicsPage(Panel* panel, GameObject* page) {
    RowMaker rows(panel, page, 0, 1100, 36);
    // The renderer reads the preset each frame: the choice shows behind the overlay at once.
    rows.Choice({GS::GraphicsQuality,
                 "Quality",
                 {QualitySettings::Low, QualitySettings::Medium, QualitySettings::High},
                 {"Low", "Medium", "High"},
                 [](int) { QualityChoice::Follow(); }},
                180);
    rows.Slider({GS::FieldOfView, "Field of view"}, 70);
    // Values are matched by position, so the 0 that stands for no limit can come last, after 60.
    rows.Choice({GS::FrameCap, "Frame rate limit", {30, 60, 0}, {"30", "60", "Unlimited"}}, -40);
    rows.Slider({GS::HudScale, "Interface scale"}, -150);
}

// Fills in only the two sliders of the result; Build adds the rest.
SettingsOverlayParts SoundPage(Panel* panel, GameObject* page, const SettingsHost& host) {
    RowMaker rows(panel, page, 0, 1100, 36);
    SettingsOverlayParts out;
    // Music and effects are hosted rows: the host names them and gets its own callback on a
    // change, while the voices below are left to the panel.
    out.music = rows.AddSlider(host.musicName, "Music", 150, PrefKey::MusicValue, true, host.onMusic);
    out.sound = rows.AddSlider(host.soundName, "Effects", 30, PrefKey::SoundValue, true, host.onSound);
    rows.Slider({GS::VoiceVolume, "Voices"}, -90);
    rows.Choice({GS::QuietInBackground, "Quiet in the background", {0, 1}, kOffOn}, -210);
    return out;
}

void AccessibilityPage(Panel* panel, GameObject* page) {
    RowMaker rows(panel, page, 0, 1100, 36);
    rows.Choice({GS::ReticleColor, "Reticle colour", {0, 1, 2, 3}, {"White", "Yellow", "Cyan", "Magenta"}}, 180);
    rows.Choice({GS::ReticleShape, "Reticle shape", {0, 1, 2}, {"Cross", "Dot", "Circle"}}, 70);
    // The chosen reticle as it shows in the level, on a backing like the lake's.
    W::Picture("ReticleBacking", page, kCentre, {560, 125}, {150, 150}, {0.32f, 0.42f, 0.5f, 1});
    // The rows' buttons end at 187 + 220 = 407 and the backing starts at 485, so the sample stands
    // clear at the right.
    Image* sample = W::Picture("ReticlePreview", page, kCentre, {560, 125}, {64, 64}, Color::white(), "");
    // The component goes on the page, so it lives as long as the image it is given.
    page->AddComponent<HudSettings>()->reticlePreview = sample;
    rows.Slider({GS::TextSize, "Text size"}, -40);
    rows.Choice({GS::ZoomToggle, "Zoom", {0, 1}, {"Hold to zoom", "Press to toggle"}}, -150);
}

// The window itself: the app follows these as they change.
void DisplayPage(Panel* panel, GameObject* page) {
    RowMaker rows(panel, page, 0, 1100, 36);
    rows.Choice({GS::DisplayMode, "Screen mode", {0, 1, 2}, {"Window", "Full screen", "Borderless"}}, 180);
    // The last argument marks the row as a percentage.
    rows.Slider({GS::ResolutionScale, "Resolution scale", true}, 70);
    rows.Choice({GS::VerticalSync, "Vertical sync", {0, 1}, kOffOn}, -40);
    rows.Choice({GS::PauseInBackground, "Pause in the background", {0, 1}, kOffOn}, -150);
}

}  // namespace

SettingsOverlayParts SettingsOverlay::Build(GameObject* parent, const SettingsHost& host) {
    GameObject* panel = nullptr;
    // The modal comes back switched off, and Build leaves it so; showing it is up to the caller.
    GameObject* card = W::Modal(host.panelName, parent, "SETTINGS", kCard, &panel);
    // The card is taller than most: up to the banner's strip, its title close to its top.
    card->GetComponent<RectTransform>()->anchoredPosition = {0, -90};
    // Relies on the name Modal gives its title label.
    card->transform().Find("Title")->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, -55};
    // Must exist before any row is made, since the rows add themselves to its lists. It sits on
    // the whole panel, not on the card.
    auto* settings = panel->AddComponent<SettingsPanel>();

    // The order here and in `pages` must match SettingsPanel's page constants, because `made` is
    // indexed by them below. A swap would put one page's rows under another tab.
    const std::array<const char*, SettingsPanel::kTabs> tabs = {"Controls", "Graphics", "Sound", "Accessibility",
                                                                "Display"};
    const std::array<const char*, SettingsPanel::kTabs> pages = {"ControlsTab", "GraphicsTab", "SoundTab",
                                                                 "AccessibilityTab", "DisplayTab"};
    Handle<SettingsPanel> h(settings);
    std::vector<GameObject*> made;
    for (int i = 0; i < SettingsPanel::kTabs; ++i) {
        // Centres run -536, -268, 0, 268, 536. Tabs 256 wide leave gaps of 12, and the outer edges
        // at 664 stay inside the card's 700.
        const float x = -536.0f + 268 * static_cast<float>(i);
        W::MakeButton(
            "SettingsTab_BtnClick" + std::to_string(i), card, tabs[static_cast<size_t>(i)], kCentre, {x, 305},
            {256, 80},
            [h, i] {
                if (SettingsPanel* p = h.get()) p->SettingsTab_BtnClick(i);
            },
            30);
        // An underline just below the tab: the button ends at 265 and the mark covers 263 to 255.
        GameObject* mark =
            W::Picture("TabMark" + std::to_string(i), card, kCentre, {x, 259}, {256, 8}, W::kAccent)->gameObject();
        settings->tabMarks.push_back(mark);
        GameObject* page = W::Element(pages[static_cast<size_t>(i)], card, kCentre, {0, -20}, {1340, kPageHeight});
        settings->pages.push_back(page);
        made.push_back(page);
    }
    ControlsPage(settings, made[SettingsPanel::Controls]);
    GraphicsPage(settings, made[SettingsPanel::Graphics]);
    SettingsOverlayParts parts = SoundPage(settings, made[SettingsPanel::Sound], host);
    AccessibilityPage(settings, made[SettingsPanel::Accessibility]);
    DisplayPage(settings, made[SettingsPanel::Display]);

    // The bottom buttons hang from the card's lower edge. This one covers -650 to -230 and Close
    // covers 290 to 590, which leaves the middle for the consent button.
    W::MakeButton(
        "ResetDefaults_BtnClick", card, "Reset to defaults", {0.5f, 0}, {-440, 75}, {420, 96},
        [h] {
            if (SettingsPanel* p = h.get()) p->ResetDefaults_BtnClick();
        },
        34);
    ConsentPanel::BuildChangeButton(card, {0.5f, 0}, {0, 75});
    W::MakeButton(host.closeName, card, "Close", {0.5f, 0}, {440, 75}, {300, 96}, host.close, 40);
    settings->afterReset = host.afterReset;
    // Goes through the same handler as a click, so the first view is set up the way later ones
    // are. It must follow the loop that fills the lists of pages and marks.
    settings->SettingsTab_BtnClick(SettingsPanel::kOpeningTab);
    parts.panel = panel;
    parts.card = card;
    parts.settings = settings;
    return parts;
}

}  // namespace rw
