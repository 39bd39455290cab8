/*
 * Turns names into meshes by handing them to the art builders, and keeps the results in one map so
 * that repeated requests share a mesh. Get asks for a name in its default pose, while Posed first
 * uses LoopSeconds to turn a time into one of kFramesPerLoop frames and builds at that frame's
 * phase. Both go through Build, which picks the builder by KindOf for posed figures and by name
 * for the rest. The map has no lock, so calls must stay on one thread.
 */
#include "content/art/FigureArt.h"

#include <cmath>
#include <map>
#include <tuple>

#include "content/art/AnimalArt.h"
#include "content/art/PersonArt.h"
#include "content/art/PropArt.h"
#include "content/art/VehicleArt.h"
#include "content/art/WeaponArt.h"

namespace rw {

namespace {
enum class Kind { Bird, Deer, Dog, Person, None };

Kind KindOf(std::string_view name) {
    // AnimalArt::Bird paints a kind without a palette as the drake, which is how "Duck" gets its
    // colours; a new bird name here needs a palette there too.
    if (name == "Duck" || name == "DuckHen" || name == "Bird" || name == "Crow") return Kind::Bird;
    if (name == "Deer" || name == "Doe") return Kind::Deer;
    if (name == "Dog") return Kind::Dog;
    if (name == "Father" || name == "Friend" || name == "Player") return Kind::Person;
    return Kind::None;
}

using Key = std::tuple<std::string, std::string, int>;
std::map<Key, std::shared_ptr<const Mesh>>& cache() {
    static std::map<Key, std::shared_ptr<const Mesh>> c;
    return c;
}

// The weapon index in "<prefix><digit>", -1 when `name` is not one.
int Numbered(std::string_view name, std::string_view prefix) {
    // The length must match exactly, so "HandsGrip3" fails for the prefix "Hands" (10 characters,
    // not 6) and Build may test its prefixes in any order.
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
    const char d = name.back();
    return d >= '0' && d <= '9' ? d - '0' : -1;
}

std::shared_ptr<const Mesh> Build(std::string_view name, std::string_view pose, float phase) {
    switch (KindOf(name)) {
        case Kind::Bird: return AnimalArt::Bird(name, pose, phase);
        case Kind::Deer: return AnimalArt::Deer(pose, phase, name == "Deer");
        case Kind::Dog: return AnimalArt::Dog(pose, phase);
        case Kind::Person: return PersonArt::Person(name, pose, phase);
        case Kind::None: break;
    }
    if (name == "Hands") return PersonArt::Hands();
    if (int i = Numbered(name, "Hands"); i >= 0) return PersonArt::Hands(i);
    if (int i = Numbered(name, "HandsGrip"); i >= 0) return PersonArt::Hands(i, PersonArt::Arm::Right);
    if (int i = Numbered(name, "HandsSupport"); i >= 0) return PersonArt::Hands(i, PersonArt::Arm::Left);
    if (int i = Numbered(name, "Flash"); i >= 0) return WeaponArt::Flash(i);
    if (int i = Numbered(name, "Weapon"); i >= 0) return WeaponArt::Weapon(i);
    if (int i = Numbered(name, "WeaponFrame"); i >= 0) return WeaponArt::Frame(i);
    if (int i = Numbered(name, "WeaponAction"); i >= 0) return WeaponArt::ActionPart(i);
    if (int i = Numbered(name, "Shell"); i >= 0) return WeaponArt::Shell(i);
    if (name == "Tree") return PropArt::Tree(1);
    if (name == "Reeds") return PropArt::Reeds(1);
    if (name == "Rock") return PropArt::Rock(1, 1.0f);
    if (name == "Bottle") return PropArt::Bottle(0);
    if (name == "Bullet") return PropArt::Bullet();
    if (name == "Car") return VehicleArt::Car();
    if (name == "CarBody") return VehicleArt::CarBody();
    if (name == "CarWheel") return VehicleArt::CarWheel();
    if (name == "JetSki") return VehicleArt::JetSki();
    if (name == "Boat") return VehicleArt::Boat();
    return nullptr;
}
}  // namespace

std::shared_ptr<const Mesh> FigureArt::Get(std::string_view name) {
    // Equals the key Posed makes for an empty pose at frame 0, so a posed figure has one mesh for
    // both.
    Key key{std::string(name), "", 0};
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    auto mesh = Build(name, "", 0);
    // A null is not stored, so unknown names cannot grow the map.
    if (mesh) c.emplace(key, mesh);
    return mesh;
}

bool FigureArt::IsPosed(std::string_view name) { return KindOf(name) != Kind::None; }

float FigureArt::LoopSeconds(std::string_view name, std::string_view pose) {
    switch (KindOf(name)) {
        case Kind::Bird:
            if (pose == "flap" || pose.empty()) return name == "Duck" || name == "DuckHen" ? 0.32f : 0.24f;
            if (pose == "takeoff") return 0.22f;
            if (pose == "land") return 0.4f;
            if (pose == "fall") return 0.8f;
            // Zero holds the figure at phase 0: a bird in an unknown pose has flap's shape, with
            // its wings still at the top of the beat.
            return 0;
        case Kind::Deer:
            if (pose == "walk") return 1.0f;
            if (pose == "trot") return 0.6f;
            if (pose == "run") return 0.45f;
            if (pose == "fall") return kDeerFallSeconds;
            return 0;
        case Kind::Dog:
            if (pose == "walk" || pose == "carry") return 1.0f;
            if (pose == "run") return 0.5f;
            if (pose == "swim") return 0.9f;
            return 0;
        case Kind::Person:
            if (pose == "walk") return 1.1f;
            if (pose == "talk") return 0.5f;
            if (pose == "listen") return 2.0f;
            if (pose == "jump") return 0.7f;
            return 0;
        case Kind::None: return 0;
    }
    return 0;
}

std::shared_ptr<const Mesh> FigureArt::Posed(std::string_view name, std::string_view pose, float poseTime) {
    if (!IsPosed(name)) return nullptr;
    float loop = LoopSeconds(name, pose);
    int frame = 0;
    if (loop > 0 && std::isfinite(poseTime)) {
        // Subtracting the floor keeps negative times in the loop: -0.08 s of a 0.32 s loop is
        // -0.25 + 1 = 0.75, frame 6. A deer's "fall" wraps too, so the caller must change to
        // "dead" by kDeerFallSeconds or it stands up again.
        float phase = poseTime / loop - std::floor(poseTime / loop);
        // A tiny negative time can round to phase 1, and the remainder turns that frame 8 back
        // into 0.
        frame = static_cast<int>(phase * kFramesPerLoop) % kFramesPerLoop;
    }
    Key key{std::string(name), std::string(pose), frame};
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    auto mesh = Build(name, pose, static_cast<float>(frame) / kFramesPerLoop);
    c.emplace(key, mesh);
    return mesh;
}

size_t FigureArt::cachedCount() { return cache().size(); }
// Drops the cache's own references; a mesh still held elsewhere lives on, but the next request
// builds a separate one.
void FigureArt::ClearCache() { cache().clear(); }

}  // namespace rw
