#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <set>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace rw {

namespace {

std::deque<UiFocus::Action>& queue() {
    static std::deque<UiFocus::Action> q;
    return q;
}

Handle<Component>& current() {
    static Handle<Component> h;
    return h;
}

// A twentieth of a slider's range per step.
constexpr float kSliderSteps = 20;
// Centres closer than this (pixels) count as one row in reading order.
constexpr float kRowTolerance = 12;

ScrollRect* scrollOf(const GameObject* g) {
    for (const GameObject* p = g->parent(); p; p = p->parent())
        if (auto* s = p->GetComponent<ScrollRect>()) return s;
    return nullptr;
}

RectTransform* viewOf(ScrollRect& s) {
    RectTransform* v = s.viewport.get();
    return v ? v : s.gameObject()->GetComponent<RectTransform>();
}

// Centre in screen pixels (top-left origin), or false when the element has no rectangle or canvas.
bool screenCentre(const GameObject& g, Vector2& out) {
    auto* rt = g.GetComponent<RectTransform>();
    Canvas* c = rt ? rt->canvas() : nullptr;
    if (!c) return false;
    out = c->CanvasToScreen(rt->canvasRect().center());
    return true;
}

bool within(const GameObject* hit, const GameObject* target) {
    for (const GameObject* g = hit; g; g = g->parent())
        if (g == target) return true;
    return false;
}

// A pointer at `screen` lands on `target` or on something of its own.
bool hits(Vector2 screen, const GameObject* target) {
    const Vector2 size = Canvas::screenSize();
    if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) return false;
    UiHit hit = EventSystem::Raycast(screen);
    return hit && within(hit.object, target);
}

bool reachable(const Selectable& s) {
    if (!s.IsInteractable()) return false;
    const GameObject* g = s.gameObject();
    if (ScrollRect* scroll = scrollOf(g)) {
        // Scrolled out of sight is still in the list: focusing it scrolls it back.
        Vector2 at;
        RectTransform* view = viewOf(*scroll);
        return view && screenCentre(*view->gameObject(), at) && hits(at, scroll->gameObject());
    }
    Vector2 at;
    return screenCentre(*g, at) && hits(at, g);
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// `word` (lower case) stands in `name` as a word of its own: what follows it is the end, a mark, a
// capital letter or "btn" ("SettingBack_BtnClick", "daily_rewardBackbtn"), not more of a longer word
// ("QuietInBackground").
bool namesWord(const std::string& name, std::string_view word) {
    const std::string low = lower(name);
    for (size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1)) {
        const size_t end = at + word.size();
        const bool starts = at == 0 || std::isupper(static_cast<unsigned char>(name[at])) ||
                            !std::isalpha(static_cast<unsigned char>(name[at - 1]));
        if (!starts) continue;
        if (end == name.size() || !std::islower(static_cast<unsigned char>(name[end])) ||
            low.compare(end, 3, "btn") == 0)
            return true;
    }
    return false;
}

Button* backButton(const std::vector<Selectable*>& all) {
    static constexpr std::array<std::string_view, 8> kWords = {"back",   "close", "cross", "resume",
                                                               "cancel", "exit",  "skip",  "ok"};
    std::vector<Button*> buttons;
    for (Selectable* s : all)
        if (auto* b = dynamic_cast<Button*>(s)) buttons.push_back(b);
    for (size_t i = 0; i < kWords.size(); ++i) {
        // A dialog's "no" ranks just before "skip": after every plain way back. A panel whose one way
        // out is its OK closes with that, last of all.
        if (kWords[i] == "skip")
            for (Button* b : buttons)
                if (lower(b->gameObject()->name()).ends_with("no")) return b;
        for (Button* b : buttons)
            if (namesWord(b->gameObject()->name(), kWords[i])) return b;
    }
    return nullptr;
}

UiTabs* tabsOf(const std::vector<Selectable*>& all) {
    for (Selectable* s : all)
        for (const GameObject* g = s->gameObject(); g; g = g->parent())
            for (auto& c : g->components())
                if (auto* t = dynamic_cast<UiTabs*>(c.get()); t && c->isActiveAndEnabled()) return t;
    return nullptr;
}

Selectable* nearestTo(const std::vector<Selectable*>& all, Vector2 point) {
    Selectable* best = nullptr;
    float bestDistance = 0;
    for (Selectable* s : all) {
        Vector2 c;
        if (!screenCentre(*s->gameObject(), c)) continue;
        const float d = (c - point).magnitude();
        if (!best || d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

// Where the focus lands on a screen: its default control, or with none reachable the control
// nearest the middle of the screen.
Selectable* firstOn(const std::vector<Selectable*>& all) {
    std::vector<Selectable*> defaults;
    for (Selectable* s : all)
        if (s->isDefault) defaults.push_back(s);
    return nearestTo(defaults.empty() ? all : defaults, Canvas::screenSize() * 0.5f);
}

Selectable* inDirection(const std::vector<Selectable*>& all, Selectable* from, Vector2 dir) {
    Vector2 origin;
    if (!screenCentre(*from->gameObject(), origin)) return nullptr;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : all) {
        Vector2 c;
        if (s == from || !screenCentre(*s->gameObject(), c)) continue;
        const Vector2 v = c - origin;
        const float along = v.x * dir.x + v.y * dir.y;
        if (along < 1) continue;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        if (across > along) continue;  // outside the quarter that looks that way
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

void scrollIntoView(Selectable& s) {
    ScrollRect* scroll = scrollOf(s.gameObject());
    if (!scroll) return;
    Canvas::ForceUpdateCanvases();
    auto* rt = s.gameObject()->GetComponent<RectTransform>();
    RectTransform* view = scroll ? viewOf(*scroll) : nullptr;
    if (!view || !rt) return;
    const UiRect r = rt->canvasRect(), v = view->canvasRect();
    auto shift = [](float lo, float hi, float vlo, float vhi) {
        if (hi - lo > vhi - vlo || lo < vlo) return vlo - lo;
        return hi > vhi ? vhi - hi : 0.0f;
    };
    const Vector2 d{scroll->horizontal ? shift(r.xMin(), r.xMax(), v.xMin(), v.xMax()) : 0,
                    scroll->vertical ? shift(r.yMin(), r.yMax(), v.yMin(), v.yMax()) : 0};
    if (d.x == 0 && d.y == 0) return;
    scroll->Scroll(d);
    Canvas::ForceUpdateCanvases();
}

}  // namespace

void UiFocus::Queue(Action action) {
    EventSystem::Install();
    queue().push_back(action);
}

void UiFocus::HidePointerFocus() { visible_ = false; }

Selectable* UiFocus::focused() {
    Component* c = current().get();
    return c ? dynamic_cast<Selectable*>(c) : nullptr;
}

std::vector<Selectable*> UiFocus::Reachable() {
    Canvas::ForceUpdateCanvases();  // the hit test reads the rectangles of the last refresh
    std::vector<Selectable*> out;
    std::set<const Selectable*> seen;
    for (Canvas* c : Canvas::all())
        for (Selectable* s : c->gameObject()->GetComponentsInChildren<Selectable>())
            if (seen.insert(s).second && reachable(*s)) out.push_back(s);
    std::vector<std::pair<Vector2, Selectable*>> placed;
    for (Selectable* s : out) {
        Vector2 at;
        screenCentre(*s->gameObject(), at);
        placed.push_back({at, s});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a.first.y - b.first.y) > kRowTolerance) return a.first.y < b.first.y;
        return a.first.x < b.first.x;
    });
    for (size_t i = 0; i < placed.size(); ++i) out[i] = placed[i].second;
    return out;
}

void UiFocus::Focus(Selectable* s) {
    current() = Handle<Component>(s);
    if (s) scrollIntoView(*s);
}

void UiFocus::act(Action a) {
    const std::vector<Selectable*> all = Reachable();
    visible_ = true;
    Selectable* now = focused();
    const bool onScreen = now && std::find(all.begin(), all.end(), now) != all.end();
    switch (a) {
        case Action::Back:
            if (Button* b = backButton(all)) b->Click();
            return;
        case Action::NextTab:
        case Action::PreviousTab:
            if (UiTabs* tabs = tabsOf(all); tabs && tabs->tabCount() > 0) {
                const int n = tabs->tabCount();
                tabs->SelectTab(((tabs->currentTab() + (a == Action::NextTab ? 1 : -1)) % n + n) % n);
            }
            return;
        default: break;
    }
    if (all.empty()) return;
    if (!onScreen) {
        // The first key on a screen shows where the focus is before it moves anything.
        Focus(firstOn(all));
        return;
    }
    auto* slider = dynamic_cast<Slider*>(now);
    // Moving on from a text field ends its edit, as a press elsewhere does.
    if (a != Action::Submit) InputField::EndEditOfFocused();
    switch (a) {
        case Action::Submit:
            if (auto* b = dynamic_cast<Button*>(now)) b->Click();
            if (auto* field = dynamic_cast<InputField*>(now)) field->Focus();  // typing goes to it
            return;
        case Action::Left:
        case Action::Right:
            if (slider) {
                const float step = (slider->maxValue() - slider->minValue()) / kSliderSteps;
                slider->SetValue(slider->value() + (a == Action::Right ? step : -step));
                return;
            }
            break;
        case Action::Next:
        case Action::Previous: {
            const auto at = std::find(all.begin(), all.end(), now) - all.begin();
            const auto n = static_cast<std::ptrdiff_t>(all.size());
            Focus(all[static_cast<size_t>(((at + (a == Action::Next ? 1 : -1)) % n + n) % n)]);
            return;
        }
        default: break;
    }
    const Vector2 dir = a == Action::Up     ? Vector2{0, -1}
                        : a == Action::Down ? Vector2{0, 1}
                        : a == Action::Left ? Vector2{-1, 0}
                                            : Vector2{1, 0};
    if (Selectable* next = inDirection(all, now, dir)) Focus(next);
}

void UiFocus::Process() {
    if (suspended && suspended()) queue().clear();
    while (!queue().empty()) {
        const Action a = queue().front();
        queue().pop_front();
        act(a);
    }
    if (!visible_) return;
    // The screen changed under the focus (a panel opened or closed): it moves to what is there.
    Selectable* now = focused();
    const std::vector<Selectable*> all = Reachable();
    if (!now || std::find(all.begin(), all.end(), now) == all.end()) Focus(all.empty() ? nullptr : firstOn(all));
}

void UiFocus::Reset() {
    queue().clear();
    current().reset();
    visible_ = false;
    suspended = nullptr;
}

}  // namespace rw
