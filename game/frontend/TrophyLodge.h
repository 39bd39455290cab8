#pragma once
// The trophy lodge: a hall of the player's best animals, one mount per species, each the longest
// shot that took one (the journal's trophies). The camera glides from mount to mount; the plaque
// gives the trophy's numbers, or for an empty mount the way to earn it. While it is open the menu's
// screens and its landscape are off and the hall's warm light is the scene's. Main thread; the
// glide runs on real time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"
#include "engine/visual/RenderSettings.h"
#include "game/progress/HuntJournal.h"

namespace rw {

class MainMenuController;

class TrophyLodge : public Component, public UiTabs {
    RW_COMPONENT(TrophyLodge)

public:
    static constexpr float kGlideSeconds = 0.3f;  // the camera's time constant between mounts

    struct Mount {
        std::string species;        // as the journal names it: "Deer", "Duck", "Bird"
        std::string title;          // the plaque's heading, a source text
        std::string howToEarn;      // the empty mount's plaque, a source text
        Handle<GameObject> trophy;  // the animal, on only once earned
        Vector3 eye, lookAt;        // where the camera stands for it and what it looks at (world)
        // For a trophy without antler points (a doe on the buck's plinth): its figure and heading;
        // null and empty where the species has no such kind.
        Handle<GameObject> plainTrophy = {};
        std::string plainTitle = {};
    };
    std::vector<Mount> Mounts;
    Handle<GameObject> Hall;           // the hall with its camera, off while the lodge is closed
    Handle<GameObject> Eye;            // the hall's camera
    Vector3 entrance, entranceLookAt;  // the view at the door the lodge opens on
    Handle<GameObject> Panel;          // the overlay: plaque, arrows, back
    Handle<GameObject> MenuCanvas;     // the menu's screens, hidden while the lodge is open
    Handle<MainMenuController> menu;
    std::shared_ptr<const SkyMaterial> Light;  // the hall's warm light
    std::vector<std::string> ModeNames;        // index = mode

    Handle<Text> Title, Count;         // "Buck"; "1 / 3"
    Handle<GameObject> Earned, Empty;  // the plaque's faces
    Handle<Text> Distance, Weapon, Zone, Mode, Level, When, HowToEarn;
    Handle<GameObject> PointsRow;  // on for a trophy with antler points
    Handle<Text> Points;

    // Reads the trophies and opens at the first mount that holds one (else the first).
    void Open();
    void Close();
    void Next() { ShowMount(current_ + 1); }
    void Previous() { ShowMount(current_ - 1); }
    // Mount `i`, wrapping; the camera glides there.
    void ShowMount(int i);

    bool isOpen() const { return open_; }
    int current() const { return current_; }
    // The trophy on mount `i`, or null for an empty one.
    const Trophy* TrophyOn(int i) const;

    void Update() override;
    void OnDisable() override;

    int tabCount() const override { return static_cast<int>(Mounts.size()); }
    int currentTab() const override { return current_; }
    void SelectTab(int tab) override { ShowMount(tab); }

private:
    void hideMenu(bool hidden);
    std::vector<Trophy> trophies_;
    int current_ = 0;
    bool open_ = false;
    std::shared_ptr<const SkyMaterial> savedSky_;
    bool savedWater_ = false;
};

}  // namespace rw
