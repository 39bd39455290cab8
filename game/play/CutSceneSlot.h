#pragma once
// The named slots of the level controller's cut-scene list (GameManager::CutScenes). The story data
// files each cut-scene under its slot's number and the level data names the slots by these names;
// a slot without a name is reached only by chaining (NextCutScene).
#include <optional>
#include <string_view>
#include <utility>

namespace rw {

namespace CutSceneSlot {
enum Value : int {
    TutorialOpening = 0,  // before play of the tutorial's first level
    TutorialEnd = 2,      // the tutorial's closing talk, once its last lesson's target is reached
    BoatArrival = 5,      // the Birds Hunting boat ride ends
    DuckLevelEnd = 6,     // a Duck Hunting level's target is reached
    CarArrival = 7,       // the tutorial's car ride ends
};
// Slots the list holds, named or not.
inline constexpr int Count = 8;

// The slot of that name ("TutorialEnd"), or nullopt.
inline std::optional<Value> Named(std::string_view name) {
    constexpr std::pair<std::string_view, Value> kNames[] = {{"TutorialOpening", TutorialOpening},
                                                             {"TutorialEnd", TutorialEnd},
                                                             {"BoatArrival", BoatArrival},
                                                             {"DuckLevelEnd", DuckLevelEnd},
                                                             {"CarArrival", CarArrival}};
    for (const auto& [n, slot] : kNames)
        if (n == name) return slot;
    return std::nullopt;
}
}  // namespace CutSceneSlot

}  // namespace rw
