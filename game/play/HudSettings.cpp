#include "game/play/HudSettings.h"

#include "game/progress/GameSettings.h"

namespace rw {

void HudSettings::Start() {
    baseFont_.clear();
    for (auto& t : texts) baseFont_.push_back(t ? t->fontSize : 0);
    apply();
}

void HudSettings::Update() {
    if (applied_ != GameSettings::version()) apply();
}

void HudSettings::apply() {
    using GS = GameSettings;
    applied_ = GS::version();
    if (Crosshair* c = crosshair.get()) {
        c->color = Crosshair::PaletteColor(GS::Int(GS::ReticleColor));
        c->shape = static_cast<Crosshair::Shape>(GS::Int(GS::ReticleShape));
    }
    const float hud = GS::Float(GS::HudScale);
    for (auto& rt : scaled)
        if (rt) rt->transform().SetLocalScale({hud, hud, 1});
    const float stick = hud * GS::Float(GS::StickSize);
    for (auto& rt : sticks)
        if (rt) rt->transform().SetLocalScale({stick, stick, 1});
    const float text = GS::Float(GS::TextSize);
    for (size_t i = 0; i < texts.size() && i < baseFont_.size(); ++i)
        if (Text* t = texts[i].get()) t->fontSize = baseFont_[i] * text;
}

}  // namespace rw
