#pragma once
// The table from device inputs (keys, mouse and gamepad) to named controls. One input may drive
// several controls, and several inputs one control. Entries:
//   button  the input holds the named button (an analog input while its value is >= threshold)
//   axis    while held, a digital input sets the named axis to `value`; an analog input or a
//           delta sets it to its value times `scale`
// As data (rw::Json), an array of entries under "bindings":
//   {"input": "W", "button": "Forward"}
//   {"input": "A", "axis": "Joystick Move X", "value": -1}
//   {"input": "Mouse X", "axis": "Mouse X", "scale": 0.1}
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Json;

struct InputBinding {
    std::string input;
    std::string control;
    bool isAxis = false;
    float value = 1;       // axis, from a digital input
    float scale = 1;       // axis, from an analog input or a delta
    float threshold = 0.5f;  // button, from an analog input
};

class InputBindings {
public:
    void Add(InputBinding binding) { entries_.push_back(std::move(binding)); }
    void AddButton(std::string input, std::string button);
    void AddAxis(std::string input, std::string axis, float valueOrScale);
    const std::vector<InputBinding>& entries() const { return entries_; }
    // Every entry for `input`.
    std::vector<const InputBinding*> For(std::string_view input) const;

    // Throws rw::DataError naming the file, line and field of a bad entry.
    static InputBindings FromJson(const Json& doc);

private:
    std::vector<InputBinding> entries_;
};

}  // namespace rw
