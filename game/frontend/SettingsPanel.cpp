/*
 * Shows the stored settings as sliders, choices and input bindings; edits go to GameSettings and
 * the rows are redrawn from what it returns. Rebinding spans several frames: Rebind_BtnClick arms
 * a row in waiting_, Update polls for a press until one is bound, clashes or cancels, and
 * endCapture disarms the row. capturing() reports that span, plus one frame, from the frame limit
 * those steps set.
 */
#include "game/frontend/SettingsPanel.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/progress/GameSettings.h"

namespace rw {

namespace {

void SetText(const Handle<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

}  // namespace

// Two decimals lose their trailing zeros and then a bare point: 1.50 gives 1.5 and 2.00 gives 2.
// Percent rounds to the nearest whole, so 0.756 gives 76%.
std::string SettingsPanel::ValueText(float v, bool percent) {
    if (percent) return std::to_string(std::lround(v * 100)) + "%";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string SettingsPanel::InputText(const std::string& input) {
    // The names printed on common pads.
    static const std::pair<std::string_view, std::string_view> kGlyphs[] = {
        {"Gamepad Left Shoulder", "LB"},      {"Gamepad Right Shoulder", "RB"},    {"Gamepad Left Trigger", "LT"},
        {"Gamepad Right Trigger", "RT"},      {"Gamepad Left Stick", "L3"},        {"Gamepad Right Stick", "R3"},
        {"Gamepad Dpad Up", "D-pad up"},      {"Gamepad Dpad Down", "D-pad down"}, {"Gamepad Dpad Left", "D-pad left"},
        {"Gamepad Dpad Right", "D-pad right"}};
    for (auto [name, glyph] : kGlyphs)
        if (input == name) return std::string(glyph);
    // A pad input outside the table only loses its prefix, so "Gamepad X" shows as X.
    constexpr std::string_view kPad = "Gamepad ";
    if (input.rfind(kPad, 0) == 0) return input.substr(kPad.size());
    // A key's name in the language shown ("Space", "Left Shift"); a letter or a name no catalogue
    // holds stays as the keyboard prints it.
    return Text::Translate(input);
}

// The limit is inclusive: it is INT64_MAX while a row waits, and a capture ended on frame 100
// still counts on frame 101.
bool SettingsPanel::capturing() { return Time::frameCount() <= captureUntilFrame_; }

void SettingsPanel::OnEnable() {
    waiting_ = -1;
    message("", "");
    SettingsTab_BtnClick(kOpeningTab);
    Refresh();
}

// Closing the panel in mid-capture has to drop the waiting row, or the frame limit would stay at
// its maximum and capturing() would go on returning true.
void SettingsPanel::OnDisable() {
    if (waiting_ >= 0) endCapture();
}

void SettingsPanel::SettingsTab_BtnClick(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    tab_ = tab;
    for (size_t i = 0; i < pages.size(); ++i)
        if (GameObject* p = pages[i].get()) p->SetActive(static_cast<int>(i) == tab);
    for (size_t i = 0; i < tabMarks.size(); ++i)
        if (GameObject* m = tabMarks[i].get()) m->SetActive(static_cast<int>(i) == tab);
}

void SettingsPanel::Refresh() {
    for (SliderRow& r : sliders) {
        const float v = GameSettings::Float(r.key);
        if (Slider* s = r.slider.get()) s->SetValueWithoutNotify(v);
        SetText(r.value, ValueText(v, r.percent));
    }
    for (ChoiceRow& r : choices) {
        const int v = GameSettings::Int(r.key);
        // A stored value that matches no entry shows the first name, or the bare number when the
        // row has no names.
        std::string shown = r.names.empty() ? std::to_string(v) : r.names.front();
        for (size_t i = 0; i < r.values.size() && i < r.names.size(); ++i)
            if (r.values[i] == v) shown = r.names[i];
        SetText(r.caption, shown);
    }
    for (size_t i = 0; i < bindings.size(); ++i) {
        const BindingRow& r = bindings[i];
        const std::string input = GameSettings::Binding(r.action, r.pad);
        // An unbound control shows a dash: its button still takes a new input.
        SetText(r.caption, static_cast<int>(i) == waiting_ ? "..." : input.empty() ? "-" : InputText(input));
    }
}

void SettingsPanel::OnSettingSlider(size_t row) {
    if (row >= sliders.size()) return;
    SliderRow& r = sliders[row];
    Slider* s = r.slider.get();
    if (!s) return;
    // A hosted row stores nothing here; its label still shows what GameSettings returns, not the
    // slider's position.
    if (!r.hosted) GameSettings::SetFloat(r.key, s->value());
    SetText(r.value, ValueText(GameSettings::Float(r.key), r.percent));
}

void SettingsPanel::Choice_BtnClick(size_t row) {
    if (row >= choices.size() || choices[row].values.empty()) return;
    const ChoiceRow& r = choices[row];
    const int v = GameSettings::Int(r.key);
    // Steps to the entry after the current one and wraps: with values 30, 60 and 120, a stored 120
    // gives 30. A stored value missing from the list goes to the first entry too.
    size_t next = 0;
    for (size_t i = 0; i < r.values.size(); ++i)
        if (r.values[i] == v) next = (i + 1) % r.values.size();
    GameSettings::SetInt(r.key, r.values[next]);
    if (r.apply) r.apply(GameSettings::Int(r.key));
    Refresh();
}

void SettingsPanel::Rebind_BtnClick(size_t row) {
    if (row >= bindings.size()) return;
    waiting_ = static_cast<int>(row);
    captureUntilFrame_ = INT64_MAX;
    Input::TakeDevicePress();  // only a press from now on counts
    message(bindings[row].pad ? "Press a gamepad button. Escape cancels." : "Press a key. Escape cancels.", "");
    Refresh();
}

void SettingsPanel::Update() {
    if (waiting_ < 0) return;
    const std::string input = Input::TakeDevicePress();
    // The mouse works the interface; a click is no key.
    if (input.empty() || input.rfind("Mouse", 0) == 0) return;
    const BindingRow r = bindings[static_cast<size_t>(waiting_)];
    // Tested before the device check, so Escape also cancels a wait for a pad button and can't be
    // bound from here.
    if (input == "Escape") {
        endCapture();
        message("", "");
    } else if (const bool pad = input.rfind("Gamepad ", 0) == 0; pad != r.pad) {
        return;  // the other device: keep waiting
    } else if (auto holder = GameSettings::Bind(r.action, r.pad, input)) {
        // A clash ends the wait as well; trying another input takes a new press on the row's
        // button.
        endCapture();
        message("That input is already used by:", *holder);
    } else {
        endCapture();
        message("", "");
    }
    Refresh();
}

void SettingsPanel::endCapture() {
    waiting_ = -1;
    // The press that ended it is latched for this frame and the next: keep it from pausing.
    captureUntilFrame_ = Time::frameCount() + 1;
}

void SettingsPanel::message(const std::string& text, const std::string& holder) {
    SetText(BindingMessage, text);
    SetText(BindingHolder, holder);
}

void SettingsPanel::ResetDefaults_BtnClick() {
    if (waiting_ >= 0) endCapture();
    GameSettings::ResetToDefaults();
    message("", "");
    Refresh();
    // The reset doesn't pass through Choice_BtnClick, so each apply callback is run here with the
    // value now stored.
    for (const ChoiceRow& r : choices)
        if (r.apply) r.apply(GameSettings::Int(r.key));
    if (afterReset) afterReset();
}

}  // namespace rw
