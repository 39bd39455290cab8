#pragma once
// Wiring a component cannot work without (a sibling, a parent, a reference), checked at Awake: a
// missing piece says at once which one, on which object, instead of the component failing quietly
// later. The line is logged in every build; a debug build also stops there, as a fault of the scene
// builder's that no player should meet. Main thread.
#include <string_view>

namespace rw {

class Component;

class Wiring {
public:
    // `present`; when false, first the line "PATH: TYPE needs WHAT" (and, in a debug build, a stop).
    static bool Require(const Component& component, bool present, std::string_view what);
};

}  // namespace rw
