/*
 * Reads an environment's JSON file into an EnvironmentData and checks it on the way, so the scene
 * builders can use the values without testing them again. Load starts from a default-constructed
 * struct and overwrites what the file gives, which makes the member initialisers in the header the
 * defaults for optional fields. A bad value ends the load through fail on the very Json node that
 * holds it, so the error can point at its place in the file. The last step turns to fields that
 * nobody read, which catches misspelt names.
 */
#include "content/env/EnvironmentData.h"

#include <algorithm>

#include "content/art/AmbienceArt.h"
#include "engine/core/Json.h"

namespace rw {

// Absent fields leave the sky as it was, so a caller can pass a filled-in sky and change just a
// few of its values.
void EnvironmentData::ReadSky(const Json& j, SkyMaterial& sky) {
    sky.name = j.getString("name", sky.name);
    if (j.has("zenith")) sky.zenith = j["zenith"].asColor();
    if (j.has("horizon")) sky.horizon = j["horizon"].asColor();
    if (j.has("fog")) sky.fog = j["fog"].asColor();
    sky.fogDensity = j.getFloatIn("fogDensity", sky.fogDensity, 0, 0.1f);
    if (j.has("sunDirection")) {
        sky.sunDirection = j["sunDirection"].asVector3().normalized();
        // Tested after normalizing, so this relies on normalized() leaving a zero vector at zero.
        // A zero direction would give the sun no side to shine from.
        if (sky.sunDirection.sqrMagnitude() == 0) j["sunDirection"].fail("must not be zero");
    }
    if (j.has("sunColor")) sky.sunColor = j["sunColor"].asColor();
    if (j.has("ambient")) sky.ambient = j["ambient"].asColor();
    sky.clouds = j.getFloatIn("clouds", sky.clouds, 0, 1);
}

EnvironmentData EnvironmentData::Load(const std::string& path) {
    Json root = Json::ParseFile(path);
    EnvironmentData d;
    d.name = root["name"].asString();
    // The lower bound of 0 keeps the cast to unsigned below from turning a negative seed into a
    // huge one.
    const int seed = root.has("seed") ? root["seed"].asIntIn(0) : 1;
    d.seed = static_cast<uint32_t>(seed);

    const Json& t = root["terrain"];
    d.terrain.size = t.getFloatIn("size", d.terrain.size, 50, 4000);
    if (t.has("resolution")) {
        d.terrain.resolution = t["resolution"].asIntIn(8, 512);
    }
    d.terrain.baseHeight = t.getFloatIn("baseHeight", d.terrain.baseHeight, 0.2f, 100);
    d.terrain.hillHeight = t.getFloatIn("hillHeight", d.terrain.hillHeight, 0, 200);
    d.terrain.hillScale = t.getFloatIn("hillScale", d.terrain.hillScale, 1, 2000);
    d.terrain.rimHeight = t.getFloatIn("rimHeight", d.terrain.rimHeight, 0, 500);
    d.terrain.rimStart = t.getFloatIn("rimStart", d.terrain.rimStart, 0.05f, 0.99f);

    const Json& w = root["water"];
    d.water.level = w.getFloatIn("level", 0, -100, 100);
    // The shape decides which fields are read at all. A river that also carries a "radius" leaves
    // it unread, for refuseUnread to deal with at the end.
    const std::string shape = w["shape"].asString();
    if (shape == "river") {
        d.water.river = true;
        const Json& p = w["path"];
        // Two points are the least that make one stretch of centre line.
        if (!p.isArray() || p.size() < 2) p.fail("must list at least 2 points");
        for (const Json& pt : p.items()) d.water.path.push_back(pt.asXZ());
        d.water.width = w.getFloatIn("width", d.water.width, 1, 500);
    } else if (shape == "lake") {
        if (w.has("center")) d.water.center = w["center"].asXZ();
        if (w.has("radius")) {
            d.water.radius = w["radius"].asXZ();
            // The radius is a Vector2 over the ground, so its y holds the half-axis along world z.
            if (d.water.radius.x <= 0 || d.water.radius.y <= 0) w["radius"].fail("must be positive");
        }
        d.water.wobble = w.getFloatIn("wobble", d.water.wobble, 0, 0.5f);
    } else {
        w["shape"].fail("must be \"lake\" or \"river\"");
    }
    d.water.depth = w.getFloatIn("depth", d.water.depth, 0.1f, 100);
    d.water.shore = w.getFloatIn("shore", d.water.shore, 0.5f, 200);

    // The list is optional: find gives null when it is absent, and the environment then has no
    // roads.
    if (const Json* list = root.find("roads")) {
        for (const Json& r : list->items()) {
            Road road;
            const Json& p = r["path"];
            if (!p.isArray() || p.size() < 2) p.fail("must list at least 2 points");
            for (const Json& pt : p.items()) road.path.push_back(pt.asXZ());
            road.width = r.getFloatIn("width", road.width, 1, 50);
            d.roads.push_back(std::move(road));
        }
    }

    if (const Json* sky = root.find("sky")) ReadSky(*sky, d.sky);
    // An unnamed sky is named after its environment, as in "DuckEnvSky" for "DuckEnv".
    d.sky.name = d.sky.name.empty() ? d.name + "Sky" : d.sky.name;

    if (const Json* a = root.find("ambience")) {
        // Reads one optional field and accepts it only if it is in the given list. The lists come
        // from AmbienceArt, so a place or time added there is accepted here with no change.
        auto one = [&](const char* field, const std::vector<std::string>& of, std::string& into) {
            if (!a->has(field)) return;
            into = (*a)[field].asString();
            if (std::find(of.begin(), of.end(), into) == of.end()) {
                std::string list;
                // Joins the choices in quotes with commas: "lake" and "river" give "lake",
                // "river".
                for (const std::string& o : of) list += (list.empty() ? "\"" : ", \"") + o + "\"";
                (*a)[field].fail("must be one of " + list);
            }
        };
        one("place", AmbienceArt::Places(), d.ambience.place);
        one("time", AmbienceArt::Times(), d.ambience.time);
    }

    if (const Json* list = root.find("scatter")) {
        for (const Json& s : list->items()) {
            Scatter sc;
            sc.kind = s["kind"].asString();
            // Placements treats whatever is neither tree nor reeds as a rock, so an unknown kind
            // has to be stopped here.
            if (sc.kind != "tree" && sc.kind != "reeds" && sc.kind != "rock")
                s["kind"].fail("must be \"tree\", \"reeds\" or \"rock\"");
            sc.count = s["count"].asIntIn(0, 5000);
            sc.minWater = s.getFloat("minWater", sc.minWater);
            sc.maxWater = s.getFloat("maxWater", sc.maxWater);
            // Equal limits pass; only a reversed band, in which no point could lie, is refused.
            if (sc.maxWater < sc.minWater) s["maxWater"].fail("must not be below minWater");
            sc.minScale = s.getFloatIn("minScale", sc.minScale, 0.05f, 20);
            // The minScale just read is the lower bound, so it must be read first. With a minScale
            // of 1.5, a written maxScale of 1.2 is out of range.
            sc.maxScale = s.getFloatIn("maxScale", sc.maxScale, sc.minScale, 20);
            d.scatter.push_back(sc);
        }
    }

    if (const Json* p = root.find("preview")) {
        if (p->has("camera")) d.preview.camera = (*p)["camera"].asVector3();
        if (p->has("lookAt")) d.preview.lookAt = (*p)["lookAt"].asVector3();
        if (p->has("flockCenter")) d.preview.flockCenter = (*p)["flockCenter"].asVector3();
        if (p->has("flockArea")) d.preview.flockArea = (*p)["flockArea"].asVector3();
        // Zero is allowed and makes AddPreview set up the camera without a flock.
        if (p->has("birds")) d.preview.birds = (*p)["birds"].asIntIn(0, 2000);
        d.preview.bird = p->getString("bird", d.preview.bird);
    }
    // Has to stay after every read above: a field read further down would still count as unread
    // here.
    root.refuseUnread();
    return d;
}

}  // namespace rw
