#pragma once
// The interface from the keyboard and a gamepad: one focused control that arrows, Tab, the d-pad and
// the stick move, Enter or A presses and Escape or B answers "back". Main thread; actions are queued
// and carried out in the Input phase, after the pointers, so their handlers run inside the frame.
//
// Reachable: an interactable button or slider that a pointer at its centre would hit (so nothing
// covered by a panel or a dialog), or one inside a scroll view whose viewport is reachable; focusing
// such a one scrolls it into view.
// The focus lands first (and again when the screen changes under it) on the screen's default control
// (Selectable::isDefault) nearest the centre, or with no default reachable on the control nearest it.
// Moves go to the nearest reachable control in that direction (within 45 degrees of it; distance along
// the move plus twice the distance across); Next and Previous go in reading order, wrapping. A focused slider takes Left and
// Right as a step of a twentieth of its range.
// Back presses the reachable button whose name says it goes back, by the first that matches of the
// words "back", "close", "cross", "resume", "cancel", "exit", a name ending in "No", "skip" (any letter
// case; a word starts a name or at a capital or after a mark, and ends at the name's end, a mark, a
// capital or "btn", so "QuietInBackground" is no "back"), and last "ok" (a panel whose one way out is
// its OK); with none matching, nothing happens. Enter on a text field starts typing into it.
// Tabs: a component implementing UiTabs on a reachable control's object or above it is the tab strip
// the shoulder buttons switch, wrapping.
// The focus is drawn (visible) from the first key or pad action until a pointer goes down.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class Selectable;

// A set of tabs that the shoulder buttons step through; implemented by the panel that owns them.
class UiTabs {
public:
    virtual ~UiTabs() = default;
    virtual int tabCount() const = 0;
    virtual int currentTab() const = 0;
    virtual void SelectTab(int tab) = 0;
};

class UiFocus {
public:
    UiFocus() = delete;
    enum class Action { Up, Down, Left, Right, Next, Previous, Submit, Back, NextTab, PreviousTab };

    // Queued for the next Input phase.
    static void Queue(Action action);
    // A pointer went down: the focus stops being drawn (it stays where it is).
    static void HidePointerFocus();
    // Carries out what was queued; EventSystem::Process calls it after the pointers.
    static void Process();

    static Selectable* focused();
    static bool visible() { return visible_; }
    // Every reachable control, in reading order (top to bottom, then left to right).
    static std::vector<Selectable*> Reachable();
    // Focuses `s` (visible or not), scrolling it into view.
    static void Focus(Selectable* s);

    // While this answers true (a settings screen waiting for a key to bind) the queue is dropped.
    static inline std::function<bool()> suspended;

    static void Reset();

private:
    static void act(Action a);
    static inline bool visible_ = false;
};

}  // namespace rw
