#include "content/gameplay/DeerOutline.h"
#include "content/gameplay/GamePlayHud.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>

#include "content/art/SoundArt.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/SettingsOverlay.h"
#include "content/player/CallerKeys.h"
#include "content/player/KeyHint.h"
#include "content/player/PlayerControlsLayout.h"
#include "content/player/WeaponWheelView.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/Ui.h"
#include "game/frontend/Loading.h"
#include "content/menu/LoadingCard.h"
#include "game/progress/Selection.h"
#include "game/play/BannerClearance.h"
#include "game/play/Crosshair.h"
#include "game/field/InputControl.h"
#include "game/field/ZoomInOut.h"
#include "game/play/GameManager.h"
#include "game/play/HudSettings.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameMode.h"
#include "game/util/DisablePanel.h"
#include "game/util/SingleCharacotrDisplay.h"

namespace rw {
namespace {

using Hud = Handle<UI_MangerGamePlay>;

constexpr float kButtonMargin = 20;  // canvas units each side of a button's caption
constexpr int kPauseOrder = 40;      // over the overlay canvas (30), under the loading screen (100)

GameObject* CanvasObject(const std::string& name, GameObject* parent, int order, bool active) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>();
    g->AddComponent<Canvas>()->sortingOrder = order;
    g->SetActive(active);
    return g;
}

RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return RectTransform::CreateElement(name, parent, anchor, position, size);
}

// A full-size panel (stretched over its parent) with a backing colour; `blocks`: it takes the touches.
GameObject* Panel(const std::string& name, GameObject* parent, Color color, bool active, bool blocks = true) {
    RectTransform* rt = RectTransform::CreateElement(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = blocks;
    rt->gameObject()->SetActive(active);
    return rt->gameObject();
}

GameObject* Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& sprite, bool active) {
    RectTransform* rt = Element(name, parent, anchor, position, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    rt->gameObject()->SetActive(active);
    return rt->gameObject();
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor, Vector2 position,
            Vector2 size, float fontSize = 40) {
    auto* t = Element(name, parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 anchor,
                   Vector2 position, std::function<void()> onClick, Vector2 size = {300, 110}) {
    RectTransform* rt = Element(name, parent, anchor, position, size);
    rt->gameObject()->AddComponent<Image>()->color = {0.15f, 0.35f, 0.2f, 0.9f};
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick.AddListener(std::move(onClick));
    // A margin inside the button, so that no caption in any language runs to its edges.
    Label("Label", rt->gameObject(), caption, {0.5f, 0.5f}, {0, 0}, {size.x - 2 * kButtonMargin, size.y}, 38);
    return b;
}

// Runs `fn` on the HUD while it lives.
std::function<void()> On(Hud hud, void (UI_MangerGamePlay::*fn)()) {
    return [hud, fn] {
        if (UI_MangerGamePlay* h = hud.get()) (h->*fn)();
    };
}

// A slider's fill and round handle on its track. The fill stretches from `from` (a point of the track)
// up to the value (the slider sets its anchors), so it keeps no size of its own.
void FillAndKnob(Slider& s, Vector2 from, Color color, float knob) {
    GameObject* track = s.gameObject();
    RectTransform* fill = Element("Fill", track, from, {0, 0}, {0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->color = color;
    fillImage->raycastTarget = false;
    s.fillRect = fill;
    RectTransform* handle = Element("Handle", track, from, {0, 0}, {knob, knob});
    auto* knobImage = handle->gameObject()->AddComponent<Image>();
    knobImage->sprite = "Knob";
    knobImage->raycastTarget = false;
    s.handleRect = handle;
}

Slider* VolumeSlider(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                     std::function<void()> onChange) {
    Slider* s = MenuWidgets::DragSlider(name, parent, {0.5f, 0.5f}, position, 600);
    s->onValueChanged.AddListener([onChange](float) { onChange(); });
    Label("Caption", s->gameObject(), caption, {0, 0.5f}, {-170, 0}, {300, 50}, 34);
    return s;
}

// A game-time timed hide (held while paused), for what the HUD only ever switches on.
void HideAfter(GameObject* g, float seconds) { g->AddComponent<DisablePanel>()->disableTime = seconds; }

// One of content/player's control layouts, renamed for the HUD's fields.
GameObject* Controls(const std::string& name, GameObject* parent, InputControl* input) {
    GameObject* c = PlayerControlsLayout::Build(parent, input);
    c->SetName(name);
    return c;
}

GameObject* Child(GameObject* parent, const std::string& name) {
    for (auto& c : parent->children())
        if (c->name() == name) return c.get();
    return nullptr;
}

// A control the HUD holds by field: its layout must have it.
GameObject* Control(GameObject* layout, const std::string& name) {
    GameObject* g = Child(layout, name);
    assert(g && "the player controls layout lost a control the HUD holds");
    return g;
}

// The settings overlay over the pause panel. Its volume sliders move the pause panel's, whose
// handlers apply and store the volumes.
void BuildPauseSettings(UI_MangerGamePlay* hud, GameObject* pause, Hud h) {
    auto music = std::make_shared<Handle<Slider>>();
    auto sound = std::make_shared<Handle<Slider>>();
    auto follow = [h](std::shared_ptr<Handle<Slider>> from, Handle<Slider> UI_MangerGamePlay::*to) {
        return [h, from, to] {
            UI_MangerGamePlay* ui = h.get();
            Slider* s = from->get();
            if (ui && s && (ui->*to)) (ui->*to)->SetValue(s->value());
        };
    };
    SettingsHost host;
    host.panelName = "SettingPannel";
    host.musicName = "MUSIC_VALUE";
    host.soundName = "SOUND_VALUE";
    host.onMusic = follow(music, &UI_MangerGamePlay::MusicSldider);
    host.onSound = follow(sound, &UI_MangerGamePlay::SoundSlider);
    host.closeName = "SettingBack_BtnClick";
    host.close = On(h, &UI_MangerGamePlay::SettingBack_BtnClick);
    host.afterReset = [] {
        if (GameManager* gm = GameManager::Instance.get()) gm->RestoreVolumes();
    };
    const SettingsOverlayParts parts = SettingsOverlay::Build(pause, host);
    *music = parts.music;
    *sound = parts.sound;
    hud->SettingPannel = parts.panel;
}

void BuildGeneral(UI_MangerGamePlay* hud, GameObject* general, Hud h) {
    hud->LevelNo = Label("LevelNo", general, "1", {0, 1}, {140, -60}, {200, 80}, 48);
    GameObject* scoreBox = Element("ScoreBox", general, {0.5f, 1}, {0, -60}, {360, 90})->gameObject();
    scoreBox->AddComponent<Image>()->color = {0, 0, 0, 0.4f};
    hud->Score = Label("Score", scoreBox, "0 / 0", {0.5f, 0.5f}, {0, 0}, {360, 90}, 48);
    Button* pauseBtn = MakeButton("PauseBtn", general, "II", {1, 1}, {-90, -70}, On(h, &UI_MangerGamePlay::Pause),
                                  {110, 110});
    pauseBtn->gameObject()->GetComponentInChildren<Text>(true)->localize = false;  // a symbol, not a word
    const char* praise[] = {"Nice shot!", "Great shot!", "Sharp eye!"};
    for (int i = 0; i < 3; ++i) {
        // High on the screen, clear of the aim and of the help lines under the score.
        GameObject* badge = Picture("Badge" + std::to_string(i), general, {0.5f, 1}, {0, -330}, {520, 120},
                                    "badge" + std::to_string(i), false);
        Label("Praise", badge, praise[i], {0.5f, 0.5f}, {0, 0}, {380, 100}, 48)->color = {0.3f, 0.15f, 0.02f, 1};
        HideAfter(badge, 2);
        hud->Badges.push_back(badge);
    }

    GameObject* pause = Panel("PausePanel", general, {0, 0, 0, 0.7f}, false);
    // A canvas of its own above the overlays: nothing of the level (the objective bar, a scope, a
    // help line) shows through the paused game.
    pause->AddComponent<Canvas>()->sortingOrder = kPauseOrder;
    hud->PausePanel = pause;
    Label("Title", pause, "Paused", {0.5f, 0.5f}, {0, 330}, {600, 100}, 72);
    hud->MusicSldider = VolumeSlider("MusicSldider", pause, "Music", {80, 170},
                                     On(h, &UI_MangerGamePlay::OnMusicSliderValueChange));
    hud->SoundSlider = VolumeSlider("SoundSlider", pause, "Effects", {80, 70},
                                    On(h, &UI_MangerGamePlay::OnSoundSliderValueChange));
    MakeButton("Resume", pause, "Resume", {0.5f, 0.5f}, {0, -90}, On(h, &UI_MangerGamePlay::Resume))->isDefault = true;
    MakeButton("Restart", pause, "Restart", {0.5f, 0.5f}, {-330, -240}, On(h, &UI_MangerGamePlay::Restart));
    MakeButton("Setting_BtnClick", pause, "Settings", {0.5f, 0.5f}, {0, -240},
               On(h, &UI_MangerGamePlay::Setting_BtnClick));
    MakeButton("Home", pause, "Home", {0.5f, 0.5f}, {330, -240}, On(h, &UI_MangerGamePlay::home));
    BuildPauseSettings(hud, pause, h);

    GameObject* complete = Panel("CompletePanel", general, {0, 0.05f, 0, 0.8f}, false);
    // Over the overlays too: no scope, reticle or help line shows on a result panel.
    complete->AddComponent<Canvas>()->sortingOrder = kPauseOrder;
    hud->CompletePanel = complete;
    Label("Title", complete, "Level Complete", {0.5f, 0.5f}, {0, 380}, {900, 110}, 72);
    for (int i = 0; i < 3; ++i) {
        // A dim slot under each star, so a two-star finish shows the one missed.
        const Vector2 at{-180.0f + 180 * i, 250};
        Picture("StarSlot" + std::to_string(i), complete, {0.5f, 0.5f}, at, {150, 150}, "star", true)
            ->GetComponent<Image>()
            ->color = {0.1f, 0.12f, 0.1f, 0.55f};
        hud->Stars.push_back(
            Picture("Star" + std::to_string(i), complete, {0.5f, 0.5f}, at, {150, 150}, "star", false));
    }
    GameObject* record =
        Label("NewRecord", complete, "New record", {0.5f, 0.5f}, {440, 250}, {380, 100}, 40)->gameObject();
    record->GetComponent<Text>()->color = {1, 0.82f, 0.25f, 1};
    record->SetActive(false);
    hud->NewRecord = record;
    GameObject* clean = Label("CleanShot", complete, "Clean shot: heart and lungs", {0.5f, 0.5f}, {-440, 250},
                              {380, 110}, 34)
                            ->gameObject();
    clean->SetActive(false);
    hud->CleanShot = clean;
    // Where the deer was struck, beside the rewards; smaller, so it stays clear of them at 4:3.
    ShotPlacement* placed = DeerOutline::Build("CompleteShotPlacement", complete, {0.5f, 0.5f}, {560, 10}, false);
    placed->transform().SetLocalScale({0.8f, 0.8f, 1});
    placed->gameObject()->SetActive(false);
    hud->CompletePlacement = placed;
    const char* rewards[] = {"LevelReward", "AccuracyReward", "ApreciationReward", "TotalReward"};
    const char* captions[] = {"Level reward", "Accuracy", "Appreciation", "Total"};
    Handle<Text>* fields[] = {&hud->LevelReward, &hud->AccuracyReward, &hud->ApreciationReward, &hud->TotalReward};
    for (int i = 0; i < 4; ++i) {
        Label(std::string(rewards[i]) + "Caption", complete, captions[i], {0.5f, 0.5f}, {-200, 120.0f - 70 * i},
              {400, 60}, 36);
        *fields[i] = Label(rewards[i], complete, "0", {0.5f, 0.5f}, {200, 120.0f - 70 * i}, {300, 60}, 40);
    }
    MakeButton("DoubleReward", complete, "2x Reward", {0.5f, 0.5f}, {0, -210},
               On(h, &UI_MangerGamePlay::DoubleRewadBtn), {400, 110});
    MakeButton("Home", complete, "Home", {0.5f, 0.5f}, {-360, -360}, On(h, &UI_MangerGamePlay::home));
    MakeButton("Restart", complete, "Restart", {0.5f, 0.5f}, {0, -360}, On(h, &UI_MangerGamePlay::Restart));
    MakeButton("Next", complete, "Next", {0.5f, 0.5f}, {360, -360}, On(h, &UI_MangerGamePlay::Next))->isDefault = true;

    GameObject* failed = Panel("FailedPanel", general, {0.1f, 0, 0, 0.8f}, false);
    failed->AddComponent<Canvas>()->sortingOrder = kPauseOrder;
    hud->FailedPanel = failed;
    Label("Title", failed, "Level Failed", {0.5f, 0.5f}, {0, 250}, {900, 110}, 72);
    hud->FailedReason = Label("FailedReason", failed, "", {0.5f, 0.5f}, {0, 90}, {1200, 170}, 44);
    MakeButton("Home", failed, "Home", {0.5f, 0.5f}, {-200, -100}, On(h, &UI_MangerGamePlay::home));
    MakeButton("Restart", failed, "Restart", {0.5f, 0.5f}, {200, -100}, On(h, &UI_MangerGamePlay::Restart))->isDefault =
        true;
}

// The scope's zoom: 15 - value degrees for the weapon in hand, on the scope of the mode.
Slider* ZoomSlider(GameObject* scope, const char* name, ZoomInOut* zoom) {
    // Above the fire button, which comes over the scope with it.
    RectTransform* rt = Element(name, scope, {1, 0.5f}, {-150, 150}, {56, 460});
    auto* track = rt->gameObject()->AddComponent<Image>();
    track->color = {0.35f, 0.35f, 0.33f, 0.8f};  // seen against the scope's black
    auto* s = rt->gameObject()->AddComponent<Slider>();
    s->direction = Slider::Direction::BottomToTop;
    s->SetRange(3, 12);  // 12 to 3 degrees
    s->SetValueWithoutNotify(5);
    FillAndKnob(*s, {0.5f, 0}, {0.85f, 0.65f, 0.2f, 0.9f}, 72);
    Label("Caption", rt->gameObject(), "Zoom", {0.5f, 0}, {0, -50}, {200, 50}, 34);
    Handle<ZoomInOut> z(zoom);
    s->onValueChanged.AddListener([z](float v) {
        if (ZoomInOut* zi = z.get()) zi->ZoomSlider(v);
    });
    return s;
}

void BuildOverlay(UI_MangerGamePlay* hud, GameObject* overlay, Hud h) {
    GameObject* bar = Element("ObjectiveBar", overlay, {0.5f, 0.75f}, {0, 0}, {1400, 260})->gameObject();
    bar->AddComponent<Image>()->color = {0, 0, 0, 0.75f};
    bar->SetActive(false);
    hud->ObjectiveBar = bar;
    Text* objective = Label("ObjectiveText", bar, "", {0.5f, 0.5f}, {0, 30}, {1300, 160}, 40);
    auto* typewriter = objective->gameObject()->AddComponent<SingleCharacotrDisplay>();
    typewriter->textComponent = objective;
    typewriter->timeLapse = 0.03f;
    hud->ObjectiveText = typewriter;
    MakeButton("ObjectiveOk", bar, "OK", {0.5f, 0}, {0, 10}, On(h, &UI_MangerGamePlay::ObjectiveOkBtn), {200, 80})
        ->isDefault = true;

    GameObject* aim = Element("Crosshair", overlay, {0.5f, 0.5f}, {0, 0}, {140, 140})->gameObject();
    auto* crosshair = aim->AddComponent<Crosshair>();
    crosshair->reticle = Picture("Reticle", aim, {0.5f, 0.5f}, {0, 0}, {64, 64}, Crosshair::SpriteOf(crosshair->shape),
                                 false);
    crosshair->hitMarker = Picture("HitMarker", aim, {0.5f, 0.5f}, {0, 0}, {110, 110}, "hitmarker", false);
    crosshair->hitMarker->GetComponent<Image>()->color = {1, 0.3f, 0.22f, 1};
    crosshair->showWith = {hud->playerCanvas, hud->deerHunting_PlayerCanvas};

    // The flock the caller brings: ducks on the duck lake, birds elsewhere.
    const bool ducks = Selection::SelectedMode == GameMode::DuckHunting;
    const char* help[] = {ducks ? "The ducks are coming! Stay still and wait for them to land."
                                : "Birds are coming! Stay still and wait for them to land.",
                          "A shot sends the flock up. Call them back and let them settle."};
    for (int i = 0; i < 2; ++i) {
        // High above the aim line, under the score: the flock the line talks of stays in view.
        GameObject* line =
            Element("HelpingText" + std::to_string(i), overlay, {0.5f, 1}, {0, -190}, {1240, 80})->gameObject();
        auto* backing = line->AddComponent<Image>();
        backing->color = {0, 0, 0, 0.45f};
        backing->raycastTarget = false;
        Label("Line", line, help[i], {0.5f, 0.5f}, {0, 0}, {1200, 80}, 40);
        line->SetActive(false);
        hud->HelpingText.push_back(line);
    }
    // Under the help lines and over the badges' place: the edge of the water is what matters now.
    GameObject* warning = Element("WaterWarning", overlay, {0.5f, 1}, {0, -280}, {1240, 80})->gameObject();
    auto* warningBacking = warning->AddComponent<Image>();
    warningBacking->color = {0.45f, 0.12f, 0.05f, 0.7f};
    warningBacking->raycastTarget = false;
    Label("Line", warning, "The water is just ahead: wading in ends the hunt.", {0.5f, 0.5f}, {0, 0}, {1200, 80}, 40);
    warning->SetActive(false);
    hud->WaterWarning = warning;

    hud->sniperScope_deer = Panel("sniperScope_deer", overlay, {0, 0, 0, 0}, false, false);
    hud->sniperScope_deer->GetComponent<Image>()->sprite = "scope_deer";
    hud->SniperScope_Duck = Panel("SniperScope_Duck", overlay, {0, 0, 0, 0}, false, false);
    hud->SniperScope_Duck->GetComponent<Image>()->sprite = "scope_duck";

    auto* zoom = hud->gameObject()->AddComponent<ZoomInOut>();
    if (Selection::SelectedMode == GameMode::DeerHunting)
        zoom->_slider = ZoomSlider(hud->sniperScope_deer.get(), "ZoomSlider_Deer", zoom);
    else
        zoom->SliderDuck = ZoomSlider(hud->SniperScope_Duck.get(), "ZoomSlider_Duck", zoom);
    for (Slider* s : {zoom->_slider.get(), zoom->SliderDuck.get()})
        if (s) hud->scopeLayout.sliders.emplace_back(s->gameObject()->GetComponent<RectTransform>());

    // The start card belongs to the deer hunt; other modes have no start card to show. Under the
    // rifle notice, whose button it must not cover.
    if (Selection::SelectedMode == GameMode::DeerHunting) {
        // Below the objective bar, so its OK button stays in sight while the card is up.
        GameObject* start = Element("DeerStartingImage", overlay, {0.5f, 0.5f}, {0, -170}, {900, 440})->gameObject();
        auto* card = start->AddComponent<Image>();
        card->sprite = "panel";
        card->color = {0.06f, 0.1f, 0.07f, 0.85f};
        card->raycastTarget = false;
        Label("Title", start, "Deer Hunting", {0.5f, 0.5f}, {0, 120}, {820, 110}, 72);
        Label(
            "Message", start,
            "Deer come down to the far shore to drink: look for their gold outlines. Keep still, press Zoom for the scope and wait for a clean shot.",
            {0.5f, 0.5f}, {0, -50}, {840, 220}, 36);
        start->SetActive(false);
        HideAfter(start, 3);
        hud->DeerStartingImage = start;
    }

    GameObject* sniper = Panel("SniperNotification", overlay, {0, 0, 0, 0.8f}, false);
    hud->SniperNotification = sniper;
    Label("Message", sniper, "Deer hunting needs a sniper rifle.", {0.5f, 0.5f}, {0, 120}, {1200, 120}, 52);
    MakeButton("SniperWeaponSelection", sniper, "Choose a rifle", {0.5f, 0.5f}, {0, -80},
               On(h, &UI_MangerGamePlay::SniperWeaponSeletionClick), {460, 110})
        ->isDefault = true;

    GameObject* noVideo = Panel("NoVideoAvailable", overlay, {0, 0, 0, 0.7f}, false);
    Label("Message", noVideo, "No video is available right now.", {0.5f, 0.5f}, {0, 60}, {1200, 110}, 48);
    HideAfter(noVideo, 2);
    hud->NoVideoAvailable = noVideo;

    GameObject* weapons = Panel("WeaponChangePanel", overlay, {0, 0, 0, 0.7f}, false);
    hud->WeaponChangePanel = weapons;
    Label("Heading", weapons, "Your father hands you a new gun:", {0.5f, 0.5f}, {0, 330}, {1200, 100}, 52);
    // A card with the gun's name (the scene builder writes it from the catalogue), so no picture is missing.
    for (int i = 0; i < 4; ++i) {
        GameObject* card = Picture("weaponsImages" + std::to_string(i), weapons, {0.5f, 0.5f}, {0, 100}, {700, 300}, "",
                                   false);
        card->GetComponent<Image>()->color = {0.93f, 0.91f, 0.82f, 1};
        // Dark ink on the cream card (about 13:1); the interface's white (1.2:1) would be lost on it.
        Label("WeaponName", card, "", {0.5f, 0.5f}, {0, 0}, {660, 260}, 60)->color = {0.1f, 0.13f, 0.08f, 1};
        hud->weaponsImages.push_back(card);
    }
    MakeButton("WeaponPanelOk", weapons, "OK", {0.5f, 0.5f}, {0, -200}, On(h, &UI_MangerGamePlay::okBtn_WeaponPanel))
        ->isDefault = true;

    // The scopes bring their own cross-hairs; over a panel the reticle belongs to nothing.
    crosshair->hideWith = {hud->sniperScope_deer, hud->SniperScope_Duck,  hud->PausePanel,        hud->CompletePanel,
                           hud->FailedPanel,      hud->WeaponChangePanel, hud->SniperNotification};
}

RectTransform* Rect(GameObject* g) { return g ? g->GetComponent<RectTransform>() : nullptr; }

// Everything of the level's interface that a top banner could cover: the top row, the lines and
// badges over the view, the controls, and the panels' contents.
void KeepClearOfTheBanner(BannerClearance& clear, UI_MangerGamePlay& hud, GameObject* overlay, GameObject* cut) {
    // Controls, not the screen-wide layers among them (the look area's pad, the caller's hint).
    for (GameObject* controls : {hud.playerCanvas.get(), hud.deerHunting_PlayerCanvas.get()})
        for (auto& c : controls->children())
            if (RectTransform* rt = Rect(c.get()); rt && rt->anchorMin == rt->anchorMax && rt->sizeDelta.y < 1000)
                clear.Clear(rt);
    for (const char* name : {"LevelNo", "ScoreBox", "PauseBtn"})
        clear.Clear(Rect(Child(hud.GeneralCanvas.get(), name)));
    // Below the top row, which comes down with the banner.
    constexpr float kTopRow = 130;
    for (auto& b : hud.Badges) clear.Clear(Rect(b.get()), kTopRow);
    for (auto& l : hud.HelpingText) clear.Clear(Rect(l.get()), kTopRow);
    clear.Clear(Rect(hud.WaterWarning.get()), kTopRow);
    clear.Clear(Rect(hud.ObjectiveBar.get()), kTopRow);
    clear.Clear(Rect(Child(cut, "SkipBtn")));
    for (GameObject* panel :
         {hud.PausePanel.get(), hud.CompletePanel.get(), hud.FailedPanel.get(), hud.WeaponChangePanel.get(),
          Child(overlay, "SniperNotification"), Child(overlay, "NoVideoAvailable")})
        for (auto& c : panel->children()) clear.Fit(Rect(c.get()));
}

// What the player's interface settings scale: the controls (the stick also by its own size), the
// top row, and the texts of the conversation box and the objective.
void FollowTheSettings(HudSettings& settings, UI_MangerGamePlay& hud, GameObject* overlay, Text* conversation) {
    settings.crosshair = overlay->GetComponentInChildren<Crosshair>(true);
    for (GameObject* controls : {hud.playerCanvas.get(), hud.deerHunting_PlayerCanvas.get()})
        for (auto& c : controls->children()) {
            RectTransform* rt = Rect(c.get());
            if (!rt || rt->anchorMin != rt->anchorMax || rt->sizeDelta.y >= 1000) continue;
            if (c->name().rfind("PlayerJoystick", 0) == 0) settings.sticks.push_back(rt);
            else
                settings.scaled.push_back(rt);
        }
    for (const char* name : {"LevelNo", "ScoreBox", "PauseBtn"})
        settings.scaled.push_back(Rect(Child(hud.GeneralCanvas.get(), name)));
    if (hud.ObjectiveText) settings.texts.push_back(hud.ObjectiveText->textComponent);
    if (conversation) settings.texts.push_back(conversation);
}

// The weapon wheel's ring of ten cards around the crosshair, over the level's own overlays (the
// objective bar) and under the pause panel. Wider than tall, so that no two cards touch at 16:9.
void BuildWeaponWheel(GameObject* root, InputControl* input) {
    GameObject* canvas = CanvasObject("WeaponWheelCanvas", root, kPauseOrder - 3, true);
    auto* view = canvas->AddComponent<WeaponWheelView>();
    view->input = input;
    GameObject* ring = Element("WeaponWheel", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    view->ring = ring;
    constexpr Vector2 kRadii{460, 260};
    for (int slot = 1; slot <= WeaponWheel::kSlots; ++slot) {
        GameObject* card = Picture("WheelSlot" + std::to_string(slot), ring, {0.5f, 0.5f},
                                   WeaponWheelView::CardPosition(slot, kRadii), {240, 84}, "panel", true);
        view->cards.push_back(card->GetComponent<Image>());
        Text* name = Label("WheelName" + std::to_string(slot), card, "", {0.5f, 0.5f}, {0, 0}, {224, 84}, 26);
        name->localize = false;  // a number and a gun's catalogue name
        view->names.push_back(name);
    }
    ring->SetActive(false);
}

}  // namespace

UI_MangerGamePlay* GamePlayHud::Build(GameObject* parent, InputControl* input) {
    GameObject* root = GameObject::Create("HUD", parent);
    auto* hud = root->AddComponent<UI_MangerGamePlay>();
    root->AddComponent<AudioSource>()->playOnAwake = false;
    hud->ScopeSound = SoundArt::Get("Scope");
    Hud h(hud);

    GameObject* onFoot = Controls("playerCanvas", root, input);
    hud->playerCanvas = onFoot;
    hud->PlayerJoystick = Control(onFoot, "MoveStick");
    hud->SprintBtn = Control(onFoot, "Sprint");
    hud->BeepButton = Control(onFoot, "BirdCaller");
    hud->PlayerJoystick->SetName("PlayerJoystick");
    hud->SprintBtn->SetName("SprintBtn");
    hud->BeepButton->SetName("BeepButton");
    // The hint is the caller's first child, and the caller returns to the hint's parent after its
    // first press, so the hint sits on the same canvas; it lets touches through to the controls.
    GameObject* beepHint = Picture("BeepHint", hud->BeepButton.get(), {0.5f, 0.5f}, {0, 150}, {120, 140}, "hint_hand",
                                   false);
    Label("Call", beepHint, "Call the ducks", {0.5f, 1}, {0, 30}, {360, 60}, 40);
    // Where the hand points: the caller's key or pad button, while the on-screen button stands aside.
    GameObject* cap = Picture("CallerKey", beepHint, {0.5f, 0.5f}, {0, -150}, {110, 110}, "panel", true);
    cap->GetComponent<Image>()->color = {0.1f, 0.12f, 0.1f, 0.85f};
    auto* keyHint = cap->AddComponent<KeyHint>();
    keyHint->control = CallerKeys::kControl;
    keyHint->label = Label("Key", cap, "", {0.5f, 0.5f}, {0, 0}, {110, 110}, 56);
    keyHint->label->localize = false;  // a key's name
    PlayerControlsLayout::AddKeyCap(*hud->BeepButton->GetComponent<TouchButton>(), CallerKeys::kControl);
    GameObject* hint = Panel("FluitBtnHelp", onFoot, {0, 0, 0, 0.35f}, false, false);
    hud->FluitBtnHelp = hint;

    GameObject* deer = Controls("deerHunting_PlayerCanvas", root, input);
    // Over the scopes' canvas (30), under the pause panel's.
    hud->scopedControlsOrder = kPauseOrder - 5;
    for (GameObject* controls : {onFoot, deer})
        for (const char* name : {"Fire", "Zoom", "LookArea"}) hud->ScopeControls.push_back(Control(controls, name));
    deer->SetActive(false);
    hud->deerHunting_PlayerCanvas = deer;
    hud->PlayerJoystick_Deer = Control(deer, "MoveStick");
    hud->PlayerJoystick_Deer->SetName("PlayerJoystick_Deer");
    hud->PlayerJoystick_Deer->SetActive(false);
    Control(deer, "BirdCaller")->SetActive(false);  // no caller in the deer hunt

    BuildWeaponWheel(root, input);

    hud->RccCanvas = CanvasObject("RccCanvas", root, 5, false);
    hud->jetSkiCanvas = CanvasObject("jetSkiCanvas", root, 5, false);

    GameObject* general = CanvasObject("GeneralCanvas", root, 10, false);
    hud->GeneralCanvas = general;
    BuildGeneral(hud, general, h);
    // Under a raised scope the score and the scope's own controls stay out of its lens.
    hud->scopeLayout.score = Rect(Child(general, "ScoreBox"));
    hud->scopeLayout.level = Rect(hud->LevelNo->gameObject());
    hud->scopeLayout.pause = Rect(Child(general, "PauseBtn"));
    for (GameObject* controls : {onFoot, deer})
        for (const char* name : {"Fire", "Zoom"}) hud->scopeLayout.round.emplace_back(Rect(Control(controls, name)));
    // The kill camera's card, where the shot struck the deer it shows falling: on a canvas of its
    // own, as the level's canvases are off while the slow-motion shot plays.
    GameObject* killCamCanvas = CanvasObject("KillCamCanvas", root, 15, true);
    ShotPlacement* killCam = DeerOutline::Build("KillCamShotPlacement", killCamCanvas, {0, 0.5f}, {240, 60}, true);
    killCam->gameObject()->SetActive(false);
    hud->KillCamPlacement = killCam;

    GameObject* cut = CanvasObject("CutSceneCanvas", root, 20, false);
    hud->CutSceneCanvas = cut;
    GameObject* box = Element("ConversationBox", cut, {0.5f, 0}, {0, 170}, {1500, 260})->gameObject();
    box->AddComponent<Image>()->color = {0, 0, 0, 0.7f};
    box->AddComponent<AudioSource>()->playOnAwake = false;
    auto* conversation = box->AddComponent<SingleCharacotrDisplay>();
    conversation->textComponent = Label("Line", box, "", {0.5f, 0.5f}, {90, 0}, {1250, 220}, 40);
    auto* icon = Element("Icon", box, {0, 0.5f}, {120, 0}, {180, 180})->gameObject()->AddComponent<Image>();
    icon->raycastTarget = false;
    conversation->IconImage = icon;
    conversation->fatherIcon = "icon_father";
    conversation->PlayerIcon = "icon_player";
    conversation->AudioSource = box->GetComponent<AudioSource>();
    box->SetActive(false);
    // Wide enough for the longest translation of its caption.
    MakeButton("SkipBtn", cut, "Skip", {1, 1}, {-170, -80},
               [] {
                   if (GameManager* gm = GameManager::Instance.get()) gm->SkipCutsceneBtn();
               },
               {280, 100});

    GameObject* overlay = CanvasObject("OverlayCanvas", root, 30, true);
    BuildOverlay(hud, overlay, h);

    GameObject* loading = CanvasObject("loading", root, 100, false);
    loading->AddComponent<Image>()->color = {0.05f, 0.08f, 0.06f, 1};
    loading->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    LoadingCard::Build(loading, *loading->AddComponent<Loading>());
    hud->loading = loading;
    KeepClearOfTheBanner(*root->AddComponent<BannerClearance>(), *hud, overlay, cut);
    FollowTheSettings(*root->AddComponent<HudSettings>(), *hud, overlay, conversation->textComponent.get());
    return hud;
}

SingleCharacotrDisplay* GamePlayHud::ConversationBox(const UI_MangerGamePlay& hud) {
    GameObject* cut = hud.CutSceneCanvas.get();
    GameObject* box = cut ? Child(cut, "ConversationBox") : nullptr;
    return box ? box->GetComponent<SingleCharacotrDisplay>() : nullptr;
}

}  // namespace rw
