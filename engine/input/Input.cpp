/*
 * Gathers what many sources feed into named buttons and axes and gives scripts values that stay
 * the same for a whole frame. Feeding changes holders, feeds and pending deltas at once, but the
 * getters read only the fields that Update() writes. Device input first passes through the binding
 * table, where one key may drive several controls. The first feed of a button, axis or delta
 * installs the frame hook that calls Update(). Everything but that hook's flag lives in one State.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/EventSystem.h"

namespace rw {

namespace {

// holders is the situation as fed right now; held, down and up are what scripts see, and follow
// one transition per frame.
struct ButtonState {
    std::vector<Input::SourceId> holders;
    std::deque<bool> transitions;  // fed since the last latch, oldest first
    bool held = false, down = false, up = false;
};

struct AxisState {
    // Only contributions other than 0, one per source.
    std::vector<std::pair<Input::SourceId, float>> feeds;
    float pendingDelta = 0;
    float raw = 0, value = 0;
    float rate = Input::kDefaultAxisRate;
};

struct State {
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ButtonState, std::less<>> buttons;
    std::map<std::string, AxisState, std::less<>> axes;
    std::map<std::string, Input::SourceId, std::less<>> deviceSources;
    InputBindings bindings;
    Input::SourceId nextSource = Input::kScript + 1;
    std::string lastPress;
};

State& state() {
    static State s;
    return s;
}

// More than this many unread transitions means something toggles faster than frames; the oldest
// press-release pairs go.
constexpr size_t kMaxPendingTransitions = 8;

void ensureInstalled() {
    // Kept outside State, so Input::Reset() does not clear it and the hook is never added twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    EventSystem::Install();
    Runtime::AddHook(FramePhase::Input, [] {
        EventSystem::Process();  // on-screen controls feed first, whichever hook was added first
        Input::Update();
    });
}

// Creates the control if it is new. The getters use find() instead, so reading an unknown name
// does not add it to ControlNames().
template <class Map>
auto& entry(Map& m, std::string_view name) {
    auto it = m.find(name);
    if (it == m.end()) it = m.emplace(std::string(name), typename Map::mapped_type{}).first;
    return it->second;
}

template <class Map>
const typename Map::mapped_type* find(const Map& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

// Each device input gets its own source id on first use. Two keys bound to one button therefore
// hold it separately, and letting go of one does not release it.
Input::SourceId deviceSource(std::string_view input) {
    State& s = state();
    auto it = s.deviceSources.find(input);
    if (it == s.deviceSources.end()) it = s.deviceSources.emplace(std::string(input), Input::NewSource()).first;
    return it->second;
}

}  // namespace

bool Input::GetButton(std::string_view name) {
    auto* b = find(state().buttons, name);
    return b && b->held;
}
bool Input::GetButtonDown(std::string_view name) {
    auto* b = find(state().buttons, name);
    return b && b->down;
}
bool Input::GetButtonUp(std::string_view name) {
    auto* b = find(state().buttons, name);
    return b && b->up;
}
float Input::GetAxis(std::string_view name) {
    auto* a = find(state().axes, name);
    return a ? a->value : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
    auto* a = find(state().axes, name);
    return a ? a->raw : 0.0f;
}

Input::SourceId Input::NewSource() { return state().nextSource++; }

void Input::SetButton(std::string_view name, SourceId source, bool held) {
    ensureInstalled();
    ButtonState& b = entry(state().buttons, name);
    bool before = !b.holders.empty();
    auto it = std::find(b.holders.begin(), b.holders.end(), source);
    if (held && it == b.holders.end()) b.holders.push_back(source);
    if (!held && it != b.holders.end()) b.holders.erase(it);
    bool after = !b.holders.empty();
    // Only the first holder and the last release count: a second source pressing a held button
    // queues nothing. So the queue strictly alternates between press and release.
    if (after == before) return;
    b.transitions.push_back(after);
    while (b.transitions.size() > kMaxPendingTransitions) {
        // Dropped in pairs to keep that alternation and the final state: nine entries become
        // seven.
        b.transitions.pop_front();
        b.transitions.pop_front();
    }
}

void Input::SetAxis(std::string_view name, SourceId source, float value) {
    ensureInstalled();
    // NaN and infinity count as 0, which withdraws the source.
    if (!std::isfinite(value)) value = 0;
    AxisState& a = entry(state().axes, name);
    auto it = std::find_if(a.feeds.begin(), a.feeds.end(), [source](auto& f) { return f.first == source; });
    if (value == 0) {
        if (it != a.feeds.end()) a.feeds.erase(it);
    } else if (it != a.feeds.end()) {
        it->second = value;
    } else {
        a.feeds.emplace_back(source, value);
    }
}

void Input::AddAxisDelta(std::string_view name, float delta) {
    ensureInstalled();
    // Deltas add up until the next Update() uses them.
    if (std::isfinite(delta)) entry(state().axes, name).pendingDelta += delta;
}

void Input::ReleaseSource(SourceId source) {
    // SetButton() finds the existing entry here, so the map does not change under the loop, and
    // the release is queued like any other.
    for (auto& [name, b] : state().buttons)
        if (std::find(b.holders.begin(), b.holders.end(), source) != b.holders.end()) SetButton(name, source, false);
    for (auto& [name, a] : state().axes) std::erase_if(a.feeds, [source](auto& f) { return f.first == source; });
}

void Input::SetAxisRate(std::string_view name, float unitsPerSecond) {
    // Zero, negative values and NaN all fall back to the default.
    entry(state().axes, name).rate = unitsPerSecond > 0 ? unitsPerSecond : kDefaultAxisRate;
}

void Input::SetBindings(InputBindings bindings) {
    State& s = state();
    // Done before the table changes: a key held now would report its release through the new
    // bindings and leave the old control held.
    for (auto& [input, source] : s.deviceSources) ReleaseSource(source);
    s.bindings = std::move(bindings);
}

const InputBindings& Input::bindings() { return state().bindings; }

void Input::DeviceButton(std::string_view input, bool down) {
    // Noted before the lookup, so keys without a binding are heard too.
    if (down) state().lastPress = input;
    for (const InputBinding* b : state().bindings.For(input)) {
        if (b->isAxis) SetAxis(b->control, deviceSource(input), down ? b->value : 0);
        else
            SetButton(b->control, deviceSource(input), down);
    }
}

void Input::NoteDevicePress(std::string_view input) { state().lastPress = input; }

void Input::DeviceAxis(std::string_view input, float value) {
    for (const InputBinding* b : state().bindings.For(input)) {
        // For a button the analog value becomes a press: with a threshold of 0.5, 0.6 holds it and
        // 0.4 lets go.
        if (b->isAxis) SetAxis(b->control, deviceSource(input), value * b->scale);
        else
            SetButton(b->control, deviceSource(input), value >= b->threshold);
    }
}

void Input::DeviceDelta(std::string_view input, float delta) {
    for (const InputBinding* b : state().bindings.For(input))
        if (b->isAxis) AddAxisDelta(b->control, delta * b->scale);
}

void Input::Update() {
    State& s = state();
    for (auto& [name, b] : s.buttons) {
        b.down = b.up = false;
        if (b.transitions.empty()) continue;
        // One transition per frame: press, release, press fed together show as down, up and down
        // over three frames.
        bool now = b.transitions.front();
        b.transitions.pop_front();
        b.held = now;
        b.down = now;
        b.up = !now;
    }
    float dt = Time::unscaledDeltaTime();
    for (auto& [name, a] : s.axes) {
        float held = 0;
        for (auto& [source, v] : a.feeds)
            if (std::fabs(v) > std::fabs(held)) held = v;
        a.raw = held + a.pendingDelta;
        a.pendingDelta = 0;
        // Infinity is handled apart, because infinity times a dt of 0 is NaN. At rate 3 and a dt
        // of 0.1 the value moves by at most 0.3.
        a.value = std::isinf(a.rate) ? a.raw : Mathf::MoveTowards(a.value, a.raw, a.rate * dt);
    }
}

std::vector<std::string> Input::ControlNames() {
    std::vector<std::string> out;
    for (auto& [name, b] : state().buttons) out.push_back(name);
    for (auto& [name, a] : state().axes) out.push_back(name);
    std::sort(out.begin(), out.end());
    // A name used for both a button and an axis appears once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string Input::TakeDevicePress() { return std::exchange(state().lastPress, std::string()); }

void Input::Reset() {
    // Source ids start over as well, so an id taken before must not be used afterwards.
    state() = State{};
    InputDevice::Reset();
}

}  // namespace rw
