#pragma once
// The settings overlay's controller, in the menu and in the pause panel alike: four tabs
// (controls, graphics, sound, accessibility), one row per setting (a slider or a button that steps
// through choices) written through GameSettings as it changes, the rebinding of keys and gamepad
// buttons (press the row's button, then the key; a key another control holds is refused with a
// message), and a reset to defaults. The scene builder lays the rows out and fills the lists below.
// Main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"

namespace rw {

class SettingsPanel : public Component, public UiTabs {
    RW_COMPONENT(SettingsPanel)

public:
    enum Tab { Controls = 0, Graphics = 1, Sound = 2, Accessibility = 3, Display = 4 };
    static constexpr int kTabs = 5;
    // Where the overlay opens: the volumes, as the settings panel always did.
    static constexpr int kOpeningTab = Sound;

    struct SliderRow {
        std::string key;  // a GameSettings key
        Handle<Slider> slider;
        Handle<Text> value;    // the number shown beside it; may be null
        bool hosted = false;   // the host's own slider (the volumes): its handler stores and applies
        bool percent = false;  // a factor, shown as a percentage ("75%")
    };
    struct ChoiceRow {
        std::string key;
        std::vector<int> values;
        std::vector<std::string> names;  // shown, one per value
        Handle<Text> caption;
        std::function<void(int)> apply;  // puts a new value in force at once; may be empty
    };
    struct BindingRow {
        size_t action;  // into GameSettings::Actions
        bool pad;
        Handle<Text> caption;
    };

    std::vector<Handle<GameObject>> pages;     // by Tab
    std::vector<Handle<GameObject>> tabMarks;  // by Tab: the mark under the chosen tab's button
    std::vector<SliderRow> sliders;
    std::vector<ChoiceRow> choices;
    std::vector<BindingRow> bindings;
    Handle<Text> BindingMessage, BindingHolder;  // what a rebind waits for, or who holds the key
    std::function<void()> afterReset;            // the host re-applies what it owns (the volumes)

    void SettingsTab_BtnClick(int tab);
    void OnSettingSlider(size_t row);
    void Choice_BtnClick(size_t row);
    void Rebind_BtnClick(size_t row);
    void ResetDefaults_BtnClick();
    // Every row shows its stored value.
    void Refresh();
    int currentTab() const override { return tab_; }
    // The shoulder buttons' way through the tabs.
    int tabCount() const override { return kTabs; }
    void SelectTab(int tab) override { SettingsTab_BtnClick(tab); }
    // A rebind is waiting for a key (and the frame after it came): keys then drive no pause.
    static bool capturing();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // How a value shows beside its slider: at most two decimals, no trailing zeros; a factor shown as
    // a percentage is rounded to a whole one.
    static std::string ValueText(float v, bool percent = false);
    // How an input shows on its binding button and in hints: "Gamepad A" as "A", the shoulders and
    // triggers as "LB", "RT", the sticks' clicks as "L3", "R3"; a named key in the language shown.
    static std::string InputText(const std::string& input);

private:
    void endCapture();
    void message(const std::string& text, const std::string& holder);
    int tab_ = kOpeningTab;
    int waiting_ = -1;  // the binding row waiting for a press
    static inline int64_t captureUntilFrame_ = -1;
};

}  // namespace rw
