#pragma once
// Applies the player's interface settings to the level's HUD: the reticle's colour and shape, the
// scale of the controls and the top row, the on-screen stick's size (on top of that scale), and the
// text size of the conversation box and the objective. Re-applies whenever a setting changes. On
// the HUD's root (or beside a settings overlay's reticle sample); the scene builder fills the lists.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/Crosshair.h"
#include "game/progress/SettingsWatch.h"

namespace rw {

class HudSettings : public Component {
    RW_COMPONENT(HudSettings)

public:
    Handle<Crosshair> crosshair;
    Handle<Image> reticlePreview;               // the settings' sample of the chosen reticle
    std::vector<Handle<RectTransform>> scaled;  // by the interface scale
    std::vector<Handle<RectTransform>> sticks;  // by the interface scale and the stick size
    std::vector<Handle<Text>> texts;            // by the text size, from the font size they had at start

    void Start() override;
    void Update() override;

private:
    void apply();
    std::vector<float> baseFont_;
    SettingsWatch settings_;
};

}  // namespace rw
