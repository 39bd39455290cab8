#pragma once
// What the loading screen shows on the way to the next screen: a picture of where the player is
// going, painted in its environment's sky, hills, water and ground colours; the mode's name, the
// level and its objective; a hunting tip; the bar and the percentage of the Loading component on
// the same screen. The menu's and the gameplay scene's loading screens both carry one.
//
//   LoadingPicture      sky bands, far and near hills, water, ground, reeds
//   LoadingTipBox       LoadingTipHeading, LoadingTip
//   LoadingInfo         LoadingHeading, LoadingLevel, LoadingObjective, LoadingBar(Track), LoadingText
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visual/RenderSettings.h"

namespace rw {

class Json;
class Loading;

class LoadingCard : public Component {
    RW_COMPONENT(LoadingCard)

public:
    struct Look {
        Color zenith{0.3f, 0.45f, 0.7f, 1}, horizon{0.85f, 0.82f, 0.75f, 1};
        Color hills{0.25f, 0.38f, 0.26f, 1}, water{0.25f, 0.42f, 0.55f, 1}, land{0.3f, 0.36f, 0.2f, 1};
    };
    // The picture's colours under `sky`: its zenith and horizon, the water mirroring them, the
    // ground and hills lit by its ambient light.
    static Look LookUnder(const SkyMaterial& sky);
    struct Level {
        std::string objective;
        std::optional<SkyMaterial> sky;  // the level's time of day; none: its environment's sky
    };
    struct Tip {
        std::string text;  // English source; shown translated
        int mode = -1;     // the mode it is about; -1 any
    };
    // What the screens say about where the player goes: set once at start from the data.
    struct Destinations {
        std::vector<std::string> modeNames;        // by mode
        std::array<std::vector<Level>, 4> levels;  // by mode, by level
        std::vector<Tip> tips;
    };
    static inline Destinations destinations;
    // The sky of a mode's environment; -1: the menu's lake. Unset: the default look.
    static inline std::function<SkyMaterial(int mode)> SkyOf;

    // data/tips.json: {"tips": [{"text": "...", "mode": "DuckHunting"}, ...]}, "mode" left out for
    // a tip about every hunt. Throws DataError naming file, line and field: at least one tip, no
    // empty text, a known mode.
    static std::vector<Tip> LoadTips(const std::string& path);
    static std::vector<Tip> ParseTips(const std::string& text, const std::string& fileName);

    // Builds the card on `screen` (a full-screen canvas) and ties it to `loader`.
    static LoadingCard* Build(GameObject* screen, Loading& loader);

    // Paints the card for the way to `scene`, with the selection of the moment for a level; the
    // next tip, or with `continued` the one the screen before showed.
    void Show(const std::string& scene, bool continued = false);

    // The tip for `mode` (-1: the menu) at turn `turn` among the tips that suit it: every tip about
    // every hunt and the mode's own, in the file's order. Null when none suits.
    static const Tip* TipFor(const std::vector<Tip>& tips, int mode, int turn);

    void Update() override;

    Handle<GameObject> info;
    Handle<Text> heading, level, objective, tip;
    std::vector<Handle<Image>> sky;  // top band first
    std::vector<Handle<Image>> farHills, nearHills;
    Handle<Image> water, shine, land;
    std::vector<Handle<Image>> reeds;

private:
    static std::vector<Tip> ReadTips(const Json& root);
    void paint(const Look& look);
    static inline int tipTurn_ = -1;
};

}  // namespace rw
