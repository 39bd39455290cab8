/*
 * Pushes the stored reticle, scale and text settings onto the HUD widgets, once at start and again
 * in any frame that reports a change.
 */
#include "game/play/HudSettings.h"

#include <cmath>

#include "game/progress/GameSettings.h"

namespace rw {

void HudSettings::Start() {
    baseFont_.clear();
    // A null text still gets an entry, so indices here keep matching `texts`.
    for (auto& t : texts) baseFont_.push_back(t ? t->fontSize : 0);
    settings_.Changed();
    apply();
}

void HudSettings::Update() {
    if (settings_.Changed()) apply();
}

void HudSettings::apply() {
    using GS = GameSettings;
    const Color color = Crosshair::PaletteColor(GS::Int(GS::ReticleColor));
    const auto shape = static_cast<Crosshair::Shape>(GS::Int(GS::ReticleShape));
    if (Crosshair* c = crosshair.get()) {
        c->color = color;
        c->shape = shape;
    }
    if (Image* sample = reticlePreview.get()) {
        sample->color = color;
        sample->sprite = Crosshair::SpriteOf(shape);
    }
    const float hud = GS::Float(GS::HudScale);
    for (auto& rt : scaled)
        if (rt) rt->transform().SetLocalScale({hud, hud, 1});
    // The stick sits in its corner: beyond 1.6 times its size it would run off the screen.
    const float stick = std::fmin(hud * GS::Float(GS::StickSize), 1.6f);
    // A HUD scale of 1.5 with stick size 1.2 gives 1.8, held to 1.6.
    for (auto& rt : sticks)
        if (rt) rt->transform().SetLocalScale({stick, stick, 1});
    const float text = GS::Float(GS::TextSize);
    // Scaling from the size captured in Start keeps repeated calls from compounding: 20 at 1.5 is
    // 30 every time.
    for (size_t i = 0; i < texts.size() && i < baseFont_.size(); ++i)
        if (Text* t = texts[i].get()) t->fontSize = baseFont_[i] * text;
}

}  // namespace rw
