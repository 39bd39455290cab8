// The trophy lodge: the hall far off beside the landscape (past its camera's far plane), its three
// mounts with their animals and the hall's camera, and the overlay with the plaque, the arrows that
// step between the mounts and the way back.
#include <string>

#include "content/art/FigureArt.h"
#include "content/art/LodgeArt.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/frontend/MountSwipe.h"
#include "game/frontend/TrophyLodge.h"

namespace rw {
namespace {

using W = MenuWidgets;
// The hall has no parent, so this is its position in the world. Board and animal places stay
// relative to the hall, while the camera stands and the entrance have this added in Hall() because
// TrophyLodge gets them in world coordinates.
constexpr Vector3 kLodgeAt{-4000, 60, 4000};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Color kWood{0.2f, 0.12f, 0.07f, 0.92f};
constexpr Color kCaption{0.95f, 0.85f, 0.65f, 1};

// One row of the table that Hall() turns into a mount: a board, the animal on it and the camera's
// stand.
struct MountPlan {
    const char* species;
    const char* title;
    const char* howToEarn;
    const char* figure;
    const char* pose;
    // A function rather than a mesh, so the static table holds addresses and no mesh is made until
    // Hall() calls it.
    std::shared_ptr<Mesh> (*board)();
    Vector3 boardAt;                    // in the hall
    Vector3 animalAt;                   // in the hall
    float turn, scale;                  // the animal's turn about Y (degrees) and size
    Vector3 eye, look;                  // the camera's stand for it, in the hall
    // Null means there is no second figure: Hall() then skips the plain model and leaves the
    // mount's plain fields at their defaults.
    const char* plainTitle = nullptr;   // for a trophy without antler points
    const char* plainFigure = nullptr;  // its figure
};

// The row order becomes the order of lodge->Mounts. The mounts stand at x -4.2, 0 and 4.2; the
// outer two cameras are set 0.5 nearer the middle, at -3.7 and 3.7, so they look slightly outward
// at their boards.
const MountPlan kMounts[] = {
    {"Duck",
     "Mallard",
     "Take a duck in Duck Hunting: your longest shot hangs here.",
     "Duck",
     "glide",
     &LodgeArt::Shield,
     {-4.2f, 2.3f, 9.87f},
     {-4.2f, 2.35f, 9.5f},
     70,
     1.5f,
     {-3.7f, 2.1f, 5.9f},
     {-4.2f, 2.3f, 9.8f}},
    {"Deer",
     "Buck",
     "Take a deer in Deer Hunting: your longest shot stands here.",
     "Deer",
     "idle",
     &LodgeArt::Plinth,
     {0, 0, 8.3f},
     {0, 0.37f, 8.3f},
     90,
     1.15f,
     {1.0f, 1.6f, 2.9f},
     {0, 1.25f, 8.3f},
     "Doe",
     "Doe"},
    {"Bird",
     "Pigeon",
     "Take a bird in Birds Hunting: your longest shot perches here.",
     "Bird",
     "sit",
     &LodgeArt::Perch,
     {4.2f, 2.3f, 9.87f},
     {4.22f, 2.2f, 9.66f},
     200,
     1.6f,
     {3.7f, 2.1f, 5.9f},
     {4.2f, 2.3f, 9.8f}},
};

// Hands back the renderer, so the caller can still set a pose, turn or scale. Walls and boards are
// passed as static; animals are not.
MeshRenderer* Model(const std::string& name, GameObject* parent, std::shared_ptr<const Mesh> mesh, Vector3 at,
                    bool isStatic) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->isStatic = isStatic;
    return r;
}

// The hall and its mounts, inactive; returns the hall.
GameObject* Hall(TrophyLodge* lodge) {
    GameObject* hall = GameObject::Create("LodgeHall");
    hall->transform().SetPosition(kLodgeAt);
    Model("Walls", hall, LodgeArt::Hall(), {0, 0, 0}, true);
    for (const MountPlan& p : kMounts) {
        // The mount gets no position of its own, so boardAt and animalAt are measured from the
        // hall's origin.
        GameObject* mount = GameObject::Create(std::string("Mount") + p.species, hall);
        Model("Board", mount, p.board(), p.boardAt, true);
        MeshRenderer* animal = Model(std::string("Trophy") + p.species, mount, FigureArt::Get(p.figure), p.animalAt,
                                     false);
        animal->pose = p.pose;
        animal->transform().SetLocalRotation(Quaternion::Euler({0, p.turn, 0}));
        animal->transform().SetLocalScale({p.scale, p.scale, p.scale});
        // Each animal starts hidden on its own, so switching the hall on shows the boards without
        // any trophy.
        animal->gameObject()->SetActive(false);
        // The camera's stand becomes a world position here: the duck's eye {-3.7, 2.1, 5.9} turns
        // into {-4003.7, 62.1, 4005.9}. Moving the hall later would leave these behind.
        TrophyLodge::Mount m{p.species,        p.title,          p.howToEarn, animal->gameObject(),
                             kLodgeAt + p.eye, kLodgeAt + p.look};
        if (p.plainTitle) {
            // The second figure takes the same place, pose and turn as the first, so at most one
            // of the two may be active or they would stand inside each other.
            MeshRenderer* plain = Model(std::string("Trophy") + p.plainFigure, mount, FigureArt::Get(p.plainFigure),
                                        p.animalAt, false);
            plain->pose = p.pose;
            plain->transform().SetLocalRotation(Quaternion::Euler({0, p.turn, 0}));
            plain->gameObject()->SetActive(false);  // a doe at its own size, as in the field
            m.plainTrophy = plain->gameObject();
            m.plainTitle = p.plainTitle;
        }
        lodge->Mounts.push_back(std::move(m));
    }
    // A child of the hall, so it goes inactive together with it. The far plane of 80 spans the
    // hall, whose mounts lie within about 11 units of its origin, yet falls far short of the
    // world's origin, over 5,600 units away.
    GameObject* eye = GameObject::Create("LodgeCamera", hall);
    auto* cam = eye->AddComponent<Camera>();
    cam->fieldOfView = 55;
    cam->nearClipPlane = 0.05f;
    cam->farClipPlane = 80;
    lodge->Eye = eye;
    // The view from the entrance, in world coordinates: from {-4000, 61.8, 4000.4} along +z toward
    // the mounts, dropping 0.2 on the way.
    lodge->entrance = kLodgeAt + Vector3{0, 1.8f, 0.4f};
    lodge->entranceLookAt = kLodgeAt + Vector3{0, 1.6f, 9};
    // Comes last, once every part is in place; the inactive hall hides all its children.
    hall->SetActive(false);
    return hall;
}

// Evening light through the door, the fire's glow in the shadows.
std::shared_ptr<const SkyMaterial> WarmLight() {
    auto sky = std::make_shared<SkyMaterial>();
    sky->name = "Lodge";
    sky->zenith = {0.16f, 0.1f, 0.06f};
    sky->horizon = {0.3f, 0.19f, 0.1f};
    sky->fog = {0.22f, 0.14f, 0.08f};
    sky->fogDensity = 0.01f;
    // The raw vector is about 1.04 long, so it is scaled to unit length.
    sky->sunDirection = Vector3{0.12f, -0.25f, 1}.normalized();
    sky->sunColor = {0.95f, 0.76f, 0.52f};
    sky->ambient = {0.46f, 0.37f, 0.3f};
    return sky;
}

// `at` is the left edge and vertical middle of the cell, while a label is placed by its centre;
// hence half the width is added. A caption at -470 that is 210 wide gets its centre at -365.
Text* Cell(const std::string& name, GameObject* parent, const std::string& text, Vector2 at, float width, float size,
           Color color = Color::white()) {
    Text* t = W::Label(name, parent, text, kCentre, {at.x + width / 2, at.y}, {width, 44}, size);
    t->alignment = Text::Alignment::MiddleLeft;
    t->color = color;
    return t;
}

// Builds one card with two groups over the same middle, one for an earned trophy and one for an
// empty mount. The lodge keeps both groups and the blank texts, so it can switch and fill them per
// mount.
void Plaque(TrophyLodge* lodge, GameObject* panel) {
    GameObject* card = W::Picture("Plaque", panel, {0.5f, 0}, {0, 195}, {1000, 350}, kWood)->gameObject();
    lodge->Title = W::Label("PlaqueTitle", card, "", {0.5f, 1}, {0, -40}, {700, 60}, 44);
    lodge->Title->color = W::kAccent;
    lodge->Count = W::Label("MountCount", card, "", {1, 1}, {-80, -40}, {120, 50}, 30);

    // A group of no size at the card's centre: its children, anchored to its centre, are in effect
    // placed from the middle of the card.
    GameObject* earned = W::Element("PlaqueEarned", card, kCentre, {0, 0}, {0, 0});
    // The card reaches from -500 to 500, so captions start 30 inside it. Captions end at -260 and
    // values start at -255; a 300-wide value ends at 45, before the right column at 60. That
    // column and the 725-wide rows both end at 470.
    const float left = -470, value = left + 215, right = 60;
    Cell("DistanceCaption", earned, "Longest shot", {left, 65}, 210, 28, kCaption);
    lodge->Distance = Cell("PlaqueDistance", earned, "", {value, 65}, 300, 30);
    Cell("ZoneCaption", earned, "Struck", {left, 20}, 210, 28, kCaption);
    lodge->Zone = Cell("PlaqueZone", earned, "", {value, 20}, 300, 28);
    lodge->Mode = Cell("PlaqueMode", earned, "", {right, 65}, 410, 28);
    lodge->Level = Cell("PlaqueLevel", earned, "", {right, 20}, 410, 28);
    // A group of its own, so the antler row can be hidden for a trophy without points. The rows
    // below have fixed places and do not move up.
    GameObject* points = W::Element("PointsRow", earned, kCentre, {0, 0}, {0, 0});
    Cell("PointsCaption", points, "Antler points", {left, -25}, 210, 28, kCaption);
    lodge->Points = Cell("PlaquePoints", points, "", {value, -25}, 300, 30);
    lodge->PointsRow = points;
    Cell("WeaponCaption", earned, "Weapon", {left, -70}, 210, 28, kCaption);
    lodge->Weapon = Cell("PlaqueWeapon", earned, "", {value, -70}, 725, 28);
    lodge->When = Cell("PlaqueWhen", earned, "", {value, -115}, 725, 26);
    lodge->Earned = earned;

    GameObject* empty = W::Element("PlaqueEmpty", card, kCentre, {0, 0}, {0, 0});
    W::Label("NotEarned", empty, "Not yet earned", kCentre, {0, 30}, {900, 50}, 34)->color = kCaption;
    lodge->HowToEarn = W::Label("HowToEarn", empty, "", kCentre, {0, -50}, {900, 100}, 30);
    lodge->Empty = empty;
}

}  // namespace

void BuildLodge(MenuBuild& b, GameObject* canvas) {
    GameObject* panel = W::Panel("LodgePanel", canvas, {0, 0, 0, 0}, false);
    auto* lodge = panel->AddComponent<TrophyLodge>();
    lodge->Panel = panel;
    lodge->menu = b.handle;
    lodge->Light = WarmLight();
    for (const MenuData::Mode& m : b.data.modes) lodge->ModeNames.push_back(m.name);
    // Hall() appends to lodge->Mounts and sets the camera and entrance, so the component has to
    // exist first.
    lodge->Hall = Hall(lodge);
    // The button actions copy this handle instead of holding a raw pointer; once the component is
    // gone, get() gives null and a click does nothing.
    Handle<TrophyLodge> h(lodge);
    panel->AddComponent<MountSwipe>()->lodge = h;
    // Below the banner's strip, as the menu's header; the mounts show between it and the plaque.
    Text* title = W::Label("LodgeTitle", panel, "TROPHY LODGE", {0, 1}, {300 + 380, -305}, {760, 90}, 48);
    // With the text at the left of its 760-wide box centred on 680, the title begins at 300, clear
    // of the Back button, which ends at 260.
    title->alignment = Text::Alignment::MiddleLeft;
    title->color = {1, 0.93f, 0.8f, 1};
    W::MakeButton(
        "LodgeBack_BtnClick", panel, "Back", {0, 1}, {150, -305}, {220, 100},
        [h] {
            if (TrophyLodge* l = h.get()) l->Close();
        },
        40);
    W::MakeButton(
        "LodgePrevious_BtnClick", panel, "<", {0, 0.5f}, {110, 60}, {150, 150},
        [h] {
            if (TrophyLodge* l = h.get()) l->Previous();
        },
        80);
    // MakeButton's result is used directly to mark this button as the default; Back and Previous
    // are left unmarked.
    W::MakeButton(
        "LodgeNext_BtnClick", panel, ">", {1, 0.5f}, {-110, 60}, {150, 150},
        [h] {
            if (TrophyLodge* l = h.get()) l->Next();
        },
        80)
        ->isDefault = true;
    Plaque(lodge, panel);
    // Passes the lodge on to the builders that run after this one.
    b.lodge = lodge;
}

}  // namespace rw
