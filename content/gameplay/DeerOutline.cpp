#include "content/gameplay/DeerOutline.h"

#include "engine/ui/Ui.h"

namespace rw {

namespace {

struct Shape {
    const char* name;
    HitZone zone;
    Vector2 at, size;  // canvas units from the middle; the feet stand at y = -100
};

// The bands follow the hit zones: legs under 35 % of the height, the chest of the front half to
// 60 %, the neck above it and the head on top; the back half above the legs is body.
constexpr Shape kShapes[] = {
    {"Antler", HitZone::None, {80, 108}, {7, 44}},      {"Antler", HitZone::None, {96, 110}, {7, 40}},
    {"Tail", HitZone::None, {-108, 20}, {14, 24}},      {"HindLeg", HitZone::Legs, {-86, -64}, {16, 72}},
    {"HindLeg", HitZone::Legs, {-64, -64}, {16, 72}},   {"ForeLeg", HitZone::Legs, {40, -64}, {16, 72}},
    {"ForeLeg", HitZone::Legs, {60, -64}, {16, 72}},    {"Body", HitZone::Body, {-50, -2}, {112, 62}},
    {"Chest", HitZone::HeartLungs, {38, -4}, {80, 58}}, {"Neck", HitZone::Neck, {74, 42}, {30, 58}},
    {"Ear", HitZone::None, {82, 92}, {12, 22}},         {"Head", HitZone::Head, {96, 76}, {54, 32}},
};

}  // namespace

ShotPlacement* DeerOutline::Build(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                  bool cleanLine) {
    RectTransform* root = RectTransform::CreateElement(name, parent, anchor, position, {300, 240});
    auto* placement = root->gameObject()->AddComponent<ShotPlacement>();
    // A dark card behind the figure, so it reads over snow, sky or water.
    auto* card = RectTransform::CreateElement("Card", root->gameObject(), {0.5f, 0.5f}, {0, -10}, {320, 300})
                     ->gameObject()
                     ->AddComponent<Image>();
    card->color = {0, 0, 0, 0.45f};
    card->sprite = "panel";
    card->raycastTarget = false;
    for (const Shape& s : kShapes) {
        auto* image = RectTransform::CreateElement(s.name, root->gameObject(), {0.5f, 0.5f}, s.at, s.size)
                          ->gameObject()
                          ->AddComponent<Image>();
        image->sprite = "Circle";
        image->color = ShotPlacement::kPlain;
        image->raycastTarget = false;
        placement->Parts.push_back({s.zone, image});
    }
    auto* zone = RectTransform::CreateElement("ZoneText", root->gameObject(), {0.5f, 0.5f}, {0, -128}, {300, 44})
                     ->gameObject()
                     ->AddComponent<Text>();
    zone->fontSize = 30;
    zone->color = {1, 0.9f, 0.75f, 1};
    placement->ZoneText = zone;
    if (cleanLine) {
        auto* clean = RectTransform::CreateElement("CleanShotLine", root->gameObject(), {0.5f, 0.5f}, {0, -210},
                                                   {380, 110})
                          ->gameObject()
                          ->AddComponent<Text>();
        clean->text = "Clean shot: heart and lungs";
        clean->fontSize = 34;
        clean->color = {1, 0.82f, 0.25f, 1};
        placement->CleanLine = clean->gameObject();
        clean->gameObject()->SetActive(false);
    }
    return placement;
}

}  // namespace rw
