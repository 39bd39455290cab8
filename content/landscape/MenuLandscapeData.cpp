/*
 * Reads the menu landscape's JSON over the defaults in MenuLandscapeData. The environment is
 * required, whole sections may be left out, and the checks run during loading, so the scene
 * builder gets values already in range.
 */
#include "content/landscape/MenuLandscapeData.h"

#include <algorithm>

#include "content/env/EnvironmentScenes.h"
#include "engine/core/Json.h"

namespace rw {

MenuLandscapeData MenuLandscapeData::Load(const std::string& path) {
    Json root = Json::ParseFile(path);
    MenuLandscapeData d;
    d.environment = root["environment"].asString();
    const auto& names = EnvironmentScenes::Names();
    // Checked against the registered list of names, so a misspelling is reported at its own field.
    if (std::find(names.begin(), names.end(), d.environment) == names.end())
        root["environment"].fail("must name an environment: DuckEnv, BirdEnv or DeerHunting");
    // Inside a camera section, position and lookAt are read unconditionally; sway, period and
    // fieldOfView fall back to their defaults.
    if (const Json* c = root.find("camera")) {
        d.camera.position = (*c)["position"].asVector3();
        d.camera.lookAt = (*c)["lookAt"].asVector3();
        if (c->has("sway")) d.camera.sway = (*c)["sway"].asVector3();
        d.camera.period = c->getFloatIn("period", d.camera.period, 1, 3600);
        d.camera.fieldOfView = c->getFloatIn("fieldOfView", d.camera.fieldOfView, 10, 120);
    }
    if (const Json* f = root.find("flock")) {
        if (f->has("center")) d.flock.center = (*f)["center"].asVector3();
        if (f->has("area")) d.flock.area = (*f)["area"].asVector3();
        // Read as a float and cut to a whole number, so 14.9 gives 14 birds.
        d.flock.birds = static_cast<int>(f->getFloatIn("birds", static_cast<float>(d.flock.birds), 0, 200));
        d.flock.bird = f->getString("bird", d.flock.bird);
        if (d.flock.bird != "Duck" && d.flock.bird != "Bird") (*f)["bird"].fail("must be \"Duck\" or \"Bird\"");
    }
    if (const Json* spots = root.find("landingSpots"))
        for (const Json& s : spots->items()) d.landingSpots.push_back(s.asVector3());
    if (const Json* deer = root.find("deer")) {
        for (const Json& j : deer->items()) {
            Deer one;
            one.start = j["start"].asXZ();
            one.drink = j["drink"].asXZ();
            // Cut the same way: 0.5 becomes kind 0, and only 1 gives kind 1.
            one.kind = static_cast<int>(j.getFloatIn("kind", 0, 0, 1));
            d.deer.push_back(one);
        }
    }
    d.walkCellSize = root.getFloatIn("walkCellSize", d.walkCellSize, 0.2f, 2);
    d.waterScroll = root.getFloatIn("waterScroll", d.waterScroll, -1, 1);
    // Has to follow the last read, or a valid field would still count as unread.
    root.refuseUnread();
    return d;
}

}  // namespace rw
