/*
 * Keeps one table of three presets and the index of the one in force. Load fills a local table and
 * replaces the shared one only after everything in it has been accepted, while Apply moves just
 * the index. The two can therefore run in either order, and current() joins them on each call.
 */
#include "engine/visual/QualitySettings.h"

#include <cassert>
#include <cstdio>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace rw {

namespace {
constexpr std::array<std::string_view, QualitySettings::kLevels> kNames = {"low", "medium", "high"};
int gLevel = QualitySettings::kDefaultLevel;

std::string Plain(float v) {
    char text[32];
    // %g drops trailing zeros, so a bound reads "0.05" or "10000" in the message rather than
    // "0.050000".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

float Within(const Json& j, float lo, float hi) {
    const float v = j.asFloat();
    if (v < lo || v > hi) j.fail("must be from " + Plain(lo) + " to " + Plain(hi));
    return v;
}

QualityPreset Read(const Json& j, std::string_view name) {
    QualityPreset p;
    p.name = name;
    p.drawDistance = Within(j["drawDistance"], 50, 10000);
    // drawDistance has to be read first, as it is the upper bound here and for shadowDistance:
    // with a drawDistance of 400, a value of 500 is refused.
    p.farMeshDistance = Within(j["farMeshDistance"], 0, p.drawDistance);
    p.shadows = j["shadows"].asBool();
    p.shadowDistance = Within(j["shadowDistance"], 0, p.drawDistance);
    p.particles = Within(j["particles"], 0.05f, 1);
    p.waterDetail = j["waterDetail"].asCount(2);
    p.surfaceDetail = j["surfaceDetail"].asCount(1);
    p.renderScale = Within(j["renderScale"], 0.25f, 1);
    p.antialiasing = j["antialiasing"].asCount(8);
    return p;
}
}  // namespace

std::array<QualityPreset, QualitySettings::kLevels>& QualitySettings::presets() {
    // Built on the first call, so a preset can be read before Load; until then the three differ
    // only in name.
    static std::array<QualityPreset, kLevels> p = [] {
        std::array<QualityPreset, kLevels> a;
        for (int i = 0; i < kLevels; ++i) a[static_cast<size_t>(i)].name = kNames[static_cast<size_t>(i)];
        return a;
    }();
    return p;
}

void QualitySettings::Load(const std::string& path) {
    const Json root = Json::ParseFile(path);
    const Json& table = root["presets"];
    std::array<QualityPreset, kLevels> read;
    for (size_t i = 0; i < read.size(); ++i) read[i] = Read(table[std::string(kNames[i])], kNames[i]);
    // Comes after the three reads and before the assignment, so a throw here leaves the previous
    // presets in place.
    root.refuseUnread();
    presets() = read;  // all three or none
}

int QualitySettings::Apply(int level) {
    if (level < 0 || level >= kLevels) {
        Log::Warning("graphics quality " + std::to_string(level) +
                     " is not 0, 1 or 2: " + std::string(kNames[kDefaultLevel]) + " applied");
        level = kDefaultLevel;
    }
    gLevel = level;
    return level;
}

// The reference points into the shared table: a later Load changes the values behind it, a later
// Apply does not.
const QualityPreset& QualitySettings::current() { return presets()[static_cast<size_t>(gLevel)]; }
int QualitySettings::level() { return gLevel; }

const QualityPreset& QualitySettings::preset(int level) {
    assert(level >= 0 && level < kLevels && "quality level out of range");
    return presets()[static_cast<size_t>(level)];
}

int QualitySettings::LevelNamed(std::string_view name) {
    // The match is exact, case included: "High" gives -1, which Apply would turn into the default.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view QualitySettings::NameOf(int level) {
    assert(level >= 0 && level < kLevels && "quality level out of range");
    return kNames[static_cast<size_t>(level)];
}

}  // namespace rw
