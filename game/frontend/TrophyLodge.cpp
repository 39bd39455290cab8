/*
 * Takes over the menu's view with a hall of mounts and gives it back on leaving. Open reads the
 * trophies, sets each mount's figure, saves the sky and water settings and hides the menu; Close
 * and OnDisable restore those settings. ShowMount changes just the index and the plaque, and
 * Update then moves the camera toward that mount frame by frame. The saved settings count only
 * while open_ is true.
 */
#include "game/frontend/TrophyLodge.h"

#include <chrono>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"
#include "game/services/SaveNotice.h"

namespace rw {

namespace {

void Set(const Handle<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

}  // namespace

const Trophy* TrophyLodge::TrophyOn(int i) const {
    if (i < 0 || i >= static_cast<int>(Mounts.size())) return nullptr;
    // The result points into trophies_, so it must not be kept past the next Open, which refills
    // that list.
    for (const Trophy& t : trophies_)
        if (t.species == Mounts[i].species) return &t;
    return nullptr;
}

void TrophyLodge::Open() {
    trophies_.clear();
    if (Prefs::IsInstalled() && HuntJournal::Open(Prefs::Store())) trophies_ = HuntJournal::Trophies(Prefs::Store());
    int first = -1;
    for (size_t i = 0; i < Mounts.size(); ++i) {
        const Trophy* t = TrophyOn(static_cast<int>(i));
        // At most one of the two figures is on. A trophy with 0 points takes the plain figure if
        // the mount has one, otherwise the ordinary figure stays.
        const bool plain = t && t->points == 0 && Mounts[i].plainTrophy;
        SetActive(Mounts[i].trophy, t && !plain);
        SetActive(Mounts[i].plainTrophy, plain);
        if (t && first < 0) first = static_cast<int>(i);
    }
    // A second Open while already open must not save again: it would store the hall's own light,
    // and Close would then restore that instead of the menu's.
    if (!open_) {
        savedSky_ = RenderSettings::skybox;
        savedWater_ = RenderSettings::hasWater;
    }
    open_ = true;
    if (Light) RenderSettings::skybox = Light;
    RenderSettings::hasWater = false;
    hideMenu(true);
    SetActive(Hall, true);
    SetActive(Panel, true);
    // The camera jumps to the door; the glide to the first mount starts from there in Update.
    if (GameObject* eye = Eye.get())
        eye->transform().SetPositionAndRotation(entrance, Quaternion::LookRotation(entranceLookAt - entrance));
    ShowMount(first < 0 ? 0 : first);
}

void TrophyLodge::Close() {
    if (!open_) return;
    open_ = false;
    RenderSettings::skybox = savedSky_;
    RenderSettings::hasWater = savedWater_;
    SetActive(Panel, false);
    SetActive(Hall, false);
    hideMenu(false);
}

void TrophyLodge::OnDisable() {
    // The menu scene going away with the lodge open leaves the next scene its own light.
    if (open_) {
        RenderSettings::skybox = savedSky_;
        RenderSettings::hasWater = savedWater_;
        open_ = false;
    }
}

void TrophyLodge::hideMenu(bool hidden) {
    SetActive(MenuCanvas, !hidden);
    MainMenuController* m = menu.get();
    if (!m) return;
    // Hiding is unconditional, but the landscape comes back only if the menu is on its main
    // screen.
    if (hidden) m->ActiveMainMenuScene(false);
    else if (m->CurrentState == MainMangerState::MainMenu)
        m->ActiveMainMenuScene(true);
}

void TrophyLodge::ShowMount(int i) {
    const int n = static_cast<int>(Mounts.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // With 3 mounts, -1 becomes (-1 + 3) % 3 = 2, and 3 becomes 0.
    current_ = ((i % n) + n) % n;
    const Mount& m = Mounts[current_];
    const Trophy* t = TrophyOn(current_);
    Set(Title, t && t->points == 0 && !m.plainTitle.empty() ? m.plainTitle : m.title);
    Set(Count, std::to_string(current_ + 1) + " / " + std::to_string(n));
    SetActive(PointsRow, t && t->points > 0);
    if (t && t->points > 0) Set(Points, std::to_string(t->points));
    SetActive(Earned, t != nullptr);
    SetActive(Empty, t == nullptr);
    if (!t) {
        Set(HowToEarn, m.howToEarn);
        return;
    }
    Set(Distance, std::to_string(static_cast<int>(std::lround(t->distance))) + " m");
    Set(Weapon, t->weapon);
    // A zone with an empty caption shows as a dash.
    Set(Zone, *HitZoneCaption(t->zone) ? HitZoneCaption(t->zone) : "-");
    Set(Mode, t->mode >= 0 && t->mode < static_cast<int>(ModeNames.size()) ? ModeNames[t->mode] : "");
    // Stored levels count from 0, the plaque from 1.
    Set(Level, "Level " + std::to_string(t->level + 1));
    Set(When, SaveNotice::Moment(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(t->at))));
}

void TrophyLodge::Update() {
    if (!open_) return;
    // The landscape comes in late on a first start; it stays off while the lodge is open.
    if (MainMenuController* m = menu.get(); m && m->MainMenuScene && m->MainMenuScene->activeSelf())
        m->ActiveMainMenuScene(false);
    GameObject* g = Eye.get();
    if (!g || Mounts.empty()) return;
    Transform* eye = &g->transform();
    // ShowMount wrapped current_ to the list's size at that time, so Mounts must not shrink while
    // the lodge is open.
    const Mount& m = Mounts[current_];
    // Moves a share of the remaining way that depends on the frame's length, so the glide takes
    // the same time at any frame rate. A 0.03 s frame gives k = 1 - e^-0.1, about 0.095; after 0.3
    // s about 63% of the way is done.
    const float k = 1 - std::exp(-Time::unscaledDeltaTime() / kGlideSeconds);
    const Vector3 at = Vector3::Lerp(eye->position(), m.eye, k);
    // Aimed from the mount's own camera spot, not from where the camera is now, so the target
    // rotation stays fixed during the glide.
    const Quaternion look = Quaternion::LookRotation(m.lookAt - m.eye);
    eye->SetPositionAndRotation(at, Quaternion::Slerp(eye->rotation(), look, k));
}

}  // namespace rw
