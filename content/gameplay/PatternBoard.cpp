/*
 * Fires one real shot at a temporary board and draws the result. Fire puts a box collider in front
 * of the view, swaps the weapon set's hit handler for one that records the board's hits, then
 * restores it and removes the board. The Shot it returns holds metres from the aimed point; Show
 * scales those to canvas units and Caption puts the counts into words. Show and Hide find the
 * drawn view by its object name, so no pointer to it is kept.
 */
#include "content/gameplay/PatternBoard.h"

#include <cmath>

#include "content/menu/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/fps/Fps.h"

namespace rw {
namespace {

using W = MenuWidgets;

constexpr const char* kViewName = "PatternView";
// The board's picture on the 1920 x 1080 reference canvas.
constexpr float kPictureSide = 780;
// 780 / 2.4 = 325 canvas units per metre, so a pellet 0.2 m right of the aim is drawn 65 units
// right of the middle.
constexpr float kUnitsPerMetre = kPictureSide / PatternBoard::kBoardSide;

std::string Metres(float m) { return std::to_string(static_cast<int>(std::lround(m))); }

}  // namespace

std::optional<PatternBoard::Shot> PatternBoard::Fire(float distance) {
    PlayerWeapons* set = PlayerWeapons::Active();
    GameObject* view = set ? set->view.get() : nullptr;
    FpsWeapon* weapon = set ? set->currentWeapon() : nullptr;
    // Written as !(distance > 0) so that a NaN distance is refused along with zero and negative
    // ones.
    if (!view || !weapon || !weapon->canFireNow() || !(distance > 0)) return std::nullopt;

    const Transform& eye = view->transform();
    const Vector3 aimed = eye.position() + eye.forward() * distance;
    GameObject* board = GameObject::Create("PatternTarget");
    // The box is 0.1 m thick, so moving its centre 0.05 m further out puts the near face exactly
    // at the distance asked for.
    board->transform().SetPosition(aimed + eye.forward() * 0.05f);
    board->transform().SetRotation(eye.rotation());
    board->AddComponent<BoxCollider>()->SetSize({kBoardSide, kBoardSide, 0.1f});

    Shot shot;
    shot.distance = distance;
    shot.weapon = weapon->gameObject()->name();
    // The game's hit handling runs as in play; the board only watches where the pellets land.
    auto handling = set->onHit;
    // Captures this call's locals by reference, so it must not stay installed after Fire returns.
    // Hits on the board are kept from the game's handler; hits on anything else still reach it.
    set->onHit = [&](const RaycastHit& hit, FpsWeapon& w) {
        if (hit.gameObject.get() == board) {
            const Vector3 d = hit.point - aimed;
            // Projecting on the view's own right and up axes drops the depth and keeps the pattern
            // upright whichever way the player faces.
            shot.points.push_back({Vector3::Dot(d, eye.right()), Vector3::Dot(d, eye.up())});
        } else if (handling) {
            handling(hit, w);
        }
    };
    const FpsWeapon::FireResult r = weapon->Fire();
    // Put back before the points are counted, so the hits have to arrive while weapon->Fire()
    // runs.
    set->onHit = handling;
    GameObject::Destroy(board);
    shot.pellets = r.rays;
    shot.onBoard = static_cast<int>(shot.points.size());
    // Adds 1 for a pellet within the radius, its rim included, and 0 otherwise.
    for (Vector2 p : shot.points) shot.inCircle += p.magnitude() <= kCircleRadius;
    return shot;
}

std::string PatternBoard::Caption(const Shot& shot) {
    return shot.weapon + " at " + Metres(shot.distance) + " m: " + std::to_string(shot.onBoard) + " of " +
           std::to_string(shot.pellets) + " pellets on the board, " + std::to_string(shot.inCircle) +
           " in the 76 cm circle";
}

void PatternBoard::Show(const Shot& shot) {
    Hide();
    GameObject* canvas = W::Canvas(kViewName, nullptr, 900);
    W::Panel("Dim", canvas, {0, 0, 0, 0.7f}, true);
    GameObject* board = W::Picture("Board", canvas, {0.5f, 0.5f}, {0, 30}, {kPictureSide, kPictureSide},
                                   {0.93f, 0.9f, 0.8f, 1}, "")
                            ->gameObject();
    // 2 * 0.381 * 325 gives a ring about 248 units across.
    const float ring = 2 * kCircleRadius * kUnitsPerMetre;
    W::Picture("Circle", board, {0.5f, 0.5f}, {0, 0}, {ring, ring}, {0.75f, 0.2f, 0.15f, 1}, "Circle");
    // A disc in the board's colour, 8 units smaller, covers the red one and leaves a rim 4 units
    // wide.
    W::Picture("CircleInside", board, {0.5f, 0.5f}, {0, 0}, {ring - 8, ring - 8}, {0.93f, 0.9f, 0.8f, 1}, "Circle");
    W::Picture("AimX", board, {0.5f, 0.5f}, {0, 0}, {40, 3}, {0.3f, 0.3f, 0.3f, 1}, "");
    W::Picture("AimY", board, {0.5f, 0.5f}, {0, 0}, {3, 40}, {0.3f, 0.3f, 0.3f, 1}, "");
    for (size_t i = 0; i < shot.points.size(); ++i)
        W::Picture("Pellet" + std::to_string(i), board, {0.5f, 0.5f}, shot.points[i] * kUnitsPerMetre, {14, 14},
                   {0.08f, 0.08f, 0.1f, 1}, "Circle");
    // Below the board, clear of the level's top row.
    Text* caption = W::Label("PatternCaption", canvas, Caption(shot), {0.5f, 0}, {0, 110}, {1800, 60}, 40);
    caption->localize = false;
    Text* scale = W::Label("PatternScale", canvas, "The board is 2.4 m square; the red circle is 76 cm across",
                           {0.5f, 0}, {0, 50}, {1800, 50}, 32);
    scale->localize = false;
}

void PatternBoard::Hide() {
    while (GameObject* old = GameObject::Find(kViewName)) {
        old->SetActive(false);
        // The new name takes the old view out of Find's reach at once, so the loop ends even if
        // Destroy acts later, and Show can reuse the name.
        old->SetName("PatternViewGone");
        GameObject::Destroy(old);
    }
}

}  // namespace rw
