/*
 * Lets a script play the hunt: aim at an object by name, shoot, hand over to the autopilot and
 * read back the view and the weapon. Handlers that need the player look it up through
 * PlayerWeapons::Active() on each call and keep no pointer between commands, so a scene change
 * leaves nothing stale in them. With no player or weapon they reply with an error. `aim` searches
 * the loaded scenes with Nearest, which passes over dead quarry.
 */
#include "app/driver/PlayerCommands.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/driver/DriverText.h"
#include "content/autoplay/AutoPilot.h"
#include "content/autoplay/AutoPlaySteps.h"
#include "content/gameplay/PatternBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/field/DeadDuck.h"
#include "game/field/DuckHealthDamge.h"
#include "kits/fps/Fps.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw {
namespace {

// Shot quarry keeps its name while it falls and lies there; a script aiming at "Duck" again wants
// the next live one.
bool DeadQuarry(GameObject* g) {
    if (g->GetComponent<DeadDuck>()) return true;
    auto* health = g->GetComponent<DuckHealthDamge>();
    // An object with neither component counts as live, so other named objects can be aimed at as
    // well.
    return health && health->IsDead();
}

// Depth-first search that carries `best` and `bestDistance` from call to call, so one pair serves
// all roots of all scenes. At equal distance the strict comparison keeps the one found first.
void Nearest(GameObject* g, const std::string& name, Vector3 from, GameObject*& best, float& bestDistance) {
    // Returning here skips the whole subtree, which loses nothing because no child of an inactive
    // object is active in the hierarchy.
    if (!g->activeInHierarchy()) return;
    if (g->name() == name && !DeadQuarry(g)) {
        float d = Vector3::Distance(g->transform().position(), from);
        if (d < bestDistance) {
            best = g;
            bestDistance = d;
        }
    }
    // Goes on below a match or a dead object too, since a child may bear the same name and be
    // nearer.
    for (auto& child : g->children()) Nearest(child.get(), name, from, best, bestDistance);
}

const char* StatusName(FpsWeapon::FireStatus s) {
    switch (s) {
        case FpsWeapon::FireStatus::Fired: return "fired";
        case FpsWeapon::FireStatus::NotReady: return "not-ready";
        case FpsWeapon::FireStatus::Reloading: return "reloading";
        case FpsWeapon::FireStatus::Empty: return "empty";
    }
    // Reached only by a value outside the listed ones. With no default case, compilers can warn
    // when a new status lacks a name.
    return "?";
}

}  // namespace

void AddPlayerCommands(CommandRegistry& c) {
    c.Add("aim", "aim NAME", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("aim");
        PlayerWeapons* set = PlayerWeapons::Active();
        // Each step may come up empty, and the chain passes the null along so that one check on
        // `look` covers them all.
        GameObject* view = set ? set->view.get() : nullptr;
        FpsLook* look = view ? view->GetComponent<FpsLook>() : nullptr;
        if (!look) return DriverReply::Error("no player in the level");
        Vector3 eye = view->transform().position();
        GameObject* best = nullptr;
        // Infinity lets the first match at any finite distance win.
        float bestDistance = std::numeric_limits<float>::infinity();
        for (Scene* s : SceneManager::loadedScenes())
            for (GameObject* root : s->rootObjects()) Nearest(root, cmd.arg(0), eye, best, bestDistance);
        if (!best) return DriverReply::Error("no active object named " + cmd.arg(0));
        look->AimAt(AimPointOf(*best));
        // The distance runs from the eye to the object's own position, not to the point that
        // AimPointOf chose. The path shows which of several objects with the same name was picked.
        return DriverReply::Ok(best->path() + " " + DriverText::Float(bestDistance));
    });
    c.Add("fire", "fire", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("fire");
        PlayerWeapons* set = PlayerWeapons::Active();
        FpsWeapon* w = set ? set->currentWeapon() : nullptr;
        if (!w) return DriverReply::Error("no weapon in hand");
        // A weapon that does not fire still gives an ok reply, for example one starting with
        // `empty`, so a script has to read the status word.
        FpsWeapon::FireResult r = w->Fire();
        return DriverReply::Ok(std::string(StatusName(r.status)) + " rays " + std::to_string(r.rays) + " hits " +
                               std::to_string(r.hits));
    });
    c.Add("autoplay", "autoplay [MAX_SECONDS [AIM_ERROR_DEGREES]]", [&c](const DriverCommand& cmd) {
        // No argument means 900 seconds. More than two give nullopt and so the usage reply.
        std::optional<double> most = cmd.argCount() == 0   ? std::optional<double>(900)
                                     : cmd.argCount() <= 2 ? DriverText::ParseDouble(cmd.arg(0))
                                                           : std::nullopt;
        // Optional second argument in degrees, 0 when absent: `autoplay 120 2` plays for at most
        // 120 seconds with an aim error of 2.
        std::optional<double> error = cmd.argCount() == 2 ? DriverText::ParseDouble(cmd.arg(1)) : 0.0;
        if (!most || *most <= 0 || !error || *error < 0 || *error > 45) return c.UsageError("autoplay");
        const AutoPlayResult r = AutoPilot::Play(*most, static_cast<float>(*error));
        const std::string line = std::string(AutoPlayOutcomeName(r.outcome)) + " kills " + std::to_string(r.kills) +
                                 " seconds " + DriverText::Float(static_cast<float>(r.seconds)) + " shots " +
                                 std::to_string(r.shots);
        // Only running out of time counts as an error, and so affects the exit status. Other
        // outcomes reply ok with the same line, so a script tells them apart by the first word.
        if (r.outcome == AutoPlayResult::Outcome::TimedOut) return DriverReply::Error(line);
        return DriverReply::Ok(line);
    });
    // Where the player looks, degrees: yaw right of north and pitch above the horizon.
    c.Add("view", "view", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("view");
        PlayerWeapons* set = PlayerWeapons::Active();
        GameObject* view = set ? set->view.get() : nullptr;
        if (!view) return DriverReply::Error("no player in the level");
        const Vector3 f = view->transform().forward();
        // x comes first so that the angle is measured from +z towards +x: forward (0, 0, 1) gives
        // 0 and (1, 0, 0) gives 90.
        const float yaw = std::atan2(f.x, f.z) * kRad2Deg;
        // Rounding can push f.y slightly past 1, where asin would return NaN; the clamp prevents
        // that.
        const float pitch = std::asin(Mathf::Clamp(f.y, -1, 1)) * kRad2Deg;
        return DriverReply::Ok("yaw " + DriverText::Float(yaw) + " pitch " + DriverText::Float(pitch));
    });
    c.Add("pattern", "pattern METRES|off", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("pattern");
        if (cmd.arg(0) == "off") {
            PatternBoard::Hide();
            return DriverReply::Ok();
        }
        std::optional<float> metres = DriverText::ParseFloat(cmd.arg(0));
        // Zero, negative and over 1000 metres get the usage reply before any shot is fired.
        if (!metres || *metres <= 0 || *metres > 1000) return c.UsageError("pattern");
        std::optional<PatternBoard::Shot> shot = PatternBoard::Fire(*metres);
        if (!shot) return DriverReply::Error("no weapon in hand that can fire now");
        // The catalogue's name, as the weapon screen writes it.
        const FpsWeapon* w = PlayerWeapons::Active()->currentWeapon();
        const std::vector<WeaponStats> catalogue = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
        // Without a weapon or a valid index the name that Fire put in the shot stays. This has to
        // happen before Show, which is given the finished shot.
        if (w && w->catalogueIndex >= 0 && w->catalogueIndex < static_cast<int>(catalogue.size()))
            shot->weapon = catalogue[static_cast<size_t>(w->catalogueIndex)].name;
        PatternBoard::Show(*shot);
        return DriverReply::Ok("pellets " + std::to_string(shot->pellets) + " board " + std::to_string(shot->onBoard) +
                               " circle " + std::to_string(shot->inCircle));
    });
    c.Add("weapon", "weapon", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("weapon");
        PlayerWeapons* set = PlayerWeapons::Active();
        FpsWeapon* w = set ? set->currentWeapon() : nullptr;
        if (!w) return DriverReply::Error("no weapon in hand");
        // A full reply looks like `slot 1 bullets 3/5 ammo 20 reloading`; the trailing words
        // appear only while they apply.
        std::string line = "slot " + std::to_string(set->currentSlot()) + " bullets " + std::to_string(w->bulletsLeft) +
                           "/" + std::to_string(w->bulletsPerMag) + " ammo " + std::to_string(w->ammo);
        if (w->isZoomed()) line += " zoomed";
        if (w->isReloading()) line += " reloading";
        return DriverReply::Ok(line);
    });
}

}  // namespace rw
