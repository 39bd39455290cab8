/*
 * Keeps the bindings as a flat list in the order they were added, which For scans in full for each
 * lookup. FromJson checks each entry before adding it and builds a separate table, so a bad entry
 * leaves no partly loaded result.
 */
#include "engine/input/InputBindings.h"

#include <cmath>

#include "engine/core/Json.h"

namespace rw {

void InputBindings::AddButton(std::string input, std::string button) {
    Add({std::move(input), std::move(button), false, 1, 1, 0.5f});
}

// The number fills both value and scale, so the entry suits either kind of input: with -1, a held
// key feeds -1 and a stick at 0.5 feeds -0.5.
void InputBindings::AddAxis(std::string input, std::string axis, float valueOrScale) {
    Add({std::move(input), std::move(axis), true, valueOrScale, valueOrScale, 0.5f});
}

// The pointers refer into entries_, so they must not be kept across an Add or a replacement of the
// table.
std::vector<const InputBinding*> InputBindings::For(std::string_view input) const {
    std::vector<const InputBinding*> out;
    for (const InputBinding& b : entries_)
        if (b.input == input) out.push_back(&b);
    return out;
}

InputBindings InputBindings::FromJson(const Json& doc) {
    InputBindings out;
    const Json& list = doc["bindings"];
    if (!list.isArray()) list.fail("expected an array of bindings");
    for (const Json& e : list.items()) {
        if (!e.isObject()) e.fail("expected an object");
        InputBinding b;
        b.input = e["input"].asString();
        if (b.input.empty()) e["input"].fail("empty input name");
        bool button = e.has("button"), axis = e.has("axis");
        // Equal flags mean that both fields are present or both are missing.
        if (button == axis) e.fail("needs exactly one of \"button\" and \"axis\"");
        b.isAxis = axis;
        b.control = (axis ? e["axis"] : e["button"]).asString();
        if (b.control.empty()) (axis ? e["axis"] : e["button"]).fail("empty control name");
        b.value = e.getFloat("value", 1);
        b.scale = e.getFloat("scale", 1);
        b.threshold = e.getFloat("threshold", 0.5f);
        for (const char* k : {"value", "scale", "threshold"})
            if (e.has(k) && !std::isfinite(e[k].asFloat())) e[k].fail("not a finite number");
        out.Add(std::move(b));
    }
    return out;
}

}  // namespace rw
