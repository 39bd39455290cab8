#pragma once
// The graphics quality presets (low, medium, high): how far and how finely the renderer draws. The
// values are data (data/quality.json); Apply makes one preset current, and the renderer reads it
// each frame, so a change shows on the next frame. Main thread only.
#include <array>
#include <string>
#include <string_view>

namespace rw {

struct QualityPreset {
    std::string name;
    // Metres. The camera's far plane at most; the fog closes over the last quarter before it.
    float drawDistance = 1500;
    // Metres, at a 60 degree field of view: chunks further than this draw their far meshes.
    float farMeshDistance = 60;
    bool shadows = true;
    float shadowDistance = 250;  // metres from the camera; blob shadows beyond are not drawn
    float particles = 1;         // (0, 1]: the part of each effect's particles drawn
    int waterDetail = 2;         // 0 flat with a plain sheen, 1 two waves, 2 every ripple and the foam
    int surfaceDetail = 1;       // 0 even ground and one layer of clouds, 1 blotched ground and three
    float renderScale = 1;       // [0.25, 1]: the 3D view's pixels per window pixel, each way
    int antialiasing = 4;        // samples a pixel of the 3D view, 0 (none) to 8; smooths edges
};

class QualitySettings {
public:
    QualitySettings() = delete;

    enum Level { Low = 0, Medium = 1, High = 2 };
    static constexpr int kLevels = 3;
    // A start with no stored choice; also the built-in values until Load.
    static constexpr int kDefaultLevel = High;

    // Reads the three presets; throws DataError naming the file, the line and the field.
    static void Load(const std::string& path);
    // Makes preset `level` (0 low, 1 medium, 2 high) current. A level out of range applies the
    // default with one log line; returns the level applied.
    static int Apply(int level);

    static const QualityPreset& current();
    static int level();
    static const QualityPreset& preset(int level);  // level must be in range
    // "low", "medium", "high"; -1 for any other name.
    static int LevelNamed(std::string_view name);
    static std::string_view NameOf(int level);  // level must be in range

private:
    static std::array<QualityPreset, kLevels>& presets();
};

}  // namespace rw
