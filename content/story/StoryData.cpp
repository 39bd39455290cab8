/*
 * Turns the story's JSON into plain structs, refusing bad input with an error at the offending
 * value instead of repairing it. Both public entry points end in one reader, which walks the root
 * section by section and uses small helpers for poses, boxes and vehicles. Each object's field
 * names are checked before its values are read. Checks across entries, such as duplicate
 * cut-scenes or rides, compare each new entry with those already accepted.
 */
#include "content/story/StoryData.h"

#include <initializer_list>
#include <set>

#include "engine/core/Json.h"
#include "game/play/CutSceneSlot.h"
#include "game/progress/GameMode.h"

namespace rw {

namespace {

// Unknown fields are refused: a misspelt one would silently keep its default.
void onlyFields(const Json& object, std::initializer_list<const char*> allowed) {
    // The type is checked first because the loop below needs an object's members.
    if (!object.isObject()) object.fail("expected an object");
    std::set<std::string> names(allowed.begin(), allowed.end());
    for (const auto& [key, value] : object.members())
        if (!names.count(key)) value.fail("unknown field \"" + key + "\"");
}

// A rotation may be left out and is then zero, which leaves the pose unturned.
StoryPose pose(const Json& v) {
    onlyFields(v, {"position", "rotation"});
    return {v["position"].asVector3(), v.has("rotation") ? v["rotation"].asVector3() : Vector3{}};
}

StoryBox box(const Json& v) {
    onlyFields(v, {"position", "rotation", "size"});
    StoryBox b{v["position"].asVector3(), v.has("rotation") ? v["rotation"].asVector3() : Vector3{},
               v["size"].asVector3()};
    // Written as a negated "all above 0" so that a NaN extent is refused too, which a test for "0
    // or below" would let through.
    if (!(b.size.x > 0 && b.size.y > 0 && b.size.z > 0)) v["size"].fail("every extent must be above 0");
    return b;
}

TutorialRide::Vehicle vehicle(const Json& v, bool floats) {
    // Only a floating vehicle may give a water level. On the car the same field is refused as
    // unknown, not ignored.
    if (floats) onlyFields(v, {"start", "size", "mass", "maxSpeed", "waterLevel"});
    else
        onlyFields(v, {"start", "size", "mass", "maxSpeed"});
    TutorialRide::Vehicle out;
    out.start = pose(v["start"]);
    out.size = v["size"].asVector3();
    if (!(out.size.x > 0 && out.size.y > 0 && out.size.z > 0)) v["size"].fail("every extent must be above 0");
    out.mass = v["mass"].asFloatAbove(0);
    out.maxSpeed = v["maxSpeed"].asFloatAbove(0);
    // For the car this keeps its default of 0.
    if (floats) out.waterLevel = v["waterLevel"].asFloat();
    return out;
}

TutorialRide readTutorialRide(const Json& t) {
    onlyFields(t, {"level", "car", "carDoor", "driveEnd", "carExit", "carCamera", "jetski", "jetskiTrigger",
                   "checkpoints", "destination"});
    TutorialRide r;
    r.level = t["level"].asIntIn(0);
    r.car = vehicle(t["car"], false);
    const Json& door = t["carDoor"];
    onlyFields(door, {"size"});
    r.carDoor = door["size"].asVector3();
    if (!(r.carDoor.x > 0 && r.carDoor.y > 0 && r.carDoor.z > 0)) door["size"].fail("every extent must be > 0");
    r.driveEnd = box(t["driveEnd"]);
    const Json& exit = t["carExit"];
    onlyFields(exit, {"player", "father", "dog"});
    r.exitPlayer = pose(exit["player"]);
    r.exitFather = pose(exit["father"]);
    r.exitDog = pose(exit["dog"]);
    const Json& cam = t["carCamera"];
    onlyFields(cam, {"distance", "height", "angle"});
    r.carCameraDistance = cam["distance"].asFloatIn(0);
    r.carCameraHeight = cam["height"].asFloat();
    // The bounds stop short of 90 degrees, so the camera can't be set to look straight up or down.
    r.carCameraAngle = cam["angle"].asFloatIn(-89, 89);
    r.jetski = vehicle(t["jetski"], true);
    r.jetskiTrigger = box(t["jetskiTrigger"]);
    // The file's order is kept, and it is the riding order.
    for (const Json& c : t["checkpoints"].items()) r.checkpoints.push_back(box(c));
    r.destination = box(t["destination"]);
    return r;
}

}  // namespace

// The pointer leads into this object's own list, so it lasts only while that list is neither
// changed nor destroyed. Data that came through the reader has at most one match.
const BoatRide* StoryData::RideFor(int level) const {
    for (const BoatRide& r : boatRides)
        if (r.level == level) return &r;
    return nullptr;
}

StoryData StoryData::Load(const std::string& path) { return read(Json::ParseFile(path)); }

// The text comes from memory, and the file name is passed along for the parser's messages.
StoryData StoryData::Parse(const std::string& text, const std::string& fileName) {
    return read(Json::Parse(text, fileName));
}

StoryData StoryData::read(const Json& root) {
    onlyFields(
        root, {"conversation", "blackScreenSeconds", "cutScenes", "boat", "jetskiCamera", "tutorialRide", "boatRides"});
    StoryData d;
    const Json& talk = root["conversation"];
    onlyFields(talk, {"fatherIcon", "playerIcon", "typeSeconds"});
    d.fatherIcon = talk["fatherIcon"].asString();
    d.playerIcon = talk["playerIcon"].asString();
    d.typeSeconds = talk["typeSeconds"].asFloatAbove(0);
    d.blackScreenSeconds = root["blackScreenSeconds"].asFloatAbove(0);

    for (const Json& c : root["cutScenes"].items()) {
        onlyFields(c, {"index", "mode", "file", "player", "father", "dog", "spot"});
        StoryCutScene s;
        s.index = c["index"].asIntIn(0, CutSceneSlot::Count - 1);
        // Without a mode the scene keeps -1 and belongs to every mode.
        if (const Json* m = c.find("mode")) {
            s.mode = m->asIntIn(0, GameMode::Count - 1);
        }
        // Index 5 may be given once for mode 0 and once for mode 2. Index 5 without a mode clashes
        // with either, because it would play in both. The new scene isn't in the list yet, so it
        // can't clash with itself.
        for (const StoryCutScene& other : d.cutScenes)
            if (other.index == s.index && (other.mode == s.mode || other.mode < 0 || s.mode < 0))
                c["index"].fail("cut-scene " + std::to_string(s.index) + " is given twice for one mode");
        // The flag and the pose are set together, so the pose means something only when the flag
        // is on.
        if (const Json* spot = c.find("spot")) s.hasSpot = true, s.spot = pose(*spot);
        s.file = c["file"].asString();
        // The empty test must come first, since taking the front of an empty string is undefined.
        // The other two keep the path from climbing out of the cut-scene folder or starting at the
        // root.
        if (s.file.empty() || s.file.find("..") != std::string::npos || s.file.front() == '/')
            c["file"].fail("must name a file inside data/cutscenes");
        s.player = pose(c["player"]);
        s.father = pose(c["father"]);
        s.dog = pose(c["dog"]);
        d.cutScenes.push_back(std::move(s));
    }

    const Json& boat = root["boat"];
    onlyFields(boat, {"size", "mass", "waterLevel", "maxSpeed"});
    d.boat.size = boat["size"].asVector3();
    if (!(d.boat.size.x > 0 && d.boat.size.y > 0 && d.boat.size.z > 0))
        boat["size"].fail("every extent must be above 0");
    d.boat.mass = boat["mass"].asFloatAbove(0);
    d.boat.waterLevel = boat["waterLevel"].asFloat();
    d.boat.maxSpeed = boat["maxSpeed"].asFloatAbove(0);

    const Json& cam = root["jetskiCamera"];
    onlyFields(cam, {"distance", "height", "angle"});
    d.jetskiCamera.distance = cam["distance"].asFloatIn(0);
    d.jetskiCamera.height = cam["height"].asFloat();
    d.jetskiCamera.angle = cam["angle"].asFloatIn(-89, 89);

    // The whole section is optional. Without it the flag stays off and the ride keeps its
    // defaults, so readers must test the flag before using the ride.
    if (const Json* t = root.find("tutorialRide")) {
        d.hasTutorialRide = true;
        d.tutorialRide = readTutorialRide(*t);
    }

    // Catches a level number that appears twice. Gaps are accepted here, because the number of
    // levels isn't known to this reader; StoryContent::RequireRides checks for them.
    std::set<int> levels;
    for (const Json& r : root["boatRides"].items()) {
        onlyFields(r, {"level", "start", "checkpoints", "destination", "basin", "shore", "player", "friend", "dog"});
        BoatRide ride;
        ride.level = r["level"].asIntIn(0);
        if (!levels.insert(ride.level).second)
            r["level"].fail("level " + std::to_string(ride.level) + " has two rides");
        ride.start = pose(r["start"]);
        for (const Json& c : r["checkpoints"].items()) ride.checkpoints.push_back(box(c));
        ride.destination = box(r["destination"]);
        ride.basin = box(r["basin"]);
        ride.shore = box(r["shore"]);
        ride.player = pose(r["player"]);
        ride.friendPos = pose(r["friend"]);
        ride.dog = pose(r["dog"]);
        d.boatRides.push_back(std::move(ride));
    }
    return d;
}

}  // namespace rw
