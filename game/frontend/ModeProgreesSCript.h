#pragma once
// The mode screen's progress bars: for each mode, the share of its levels unlocked as a bar and as
// "COMPLETED p%". Refreshed from the store each time the mode panel opens. Main thread.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class ModeProgreesSCript : public Component {
    RW_COMPONENT(ModeProgreesSCript)

public:
    std::vector<Handle<Image>> fillerImages;  // index = mode
    std::vector<Handle<Text>> PercText;       // index = mode
    int temp = 0;

    void OnEnable() override { Set(); }
    void Set();

    // The bar's fill and the caption's percentage for a mode of `levels` levels with v unlocked past
    // the first: full once the last level is unlocked; the percentage is truncated.
    static float Fill(int levels, int v);
    static int Percent(int levels, int v);
    static std::string Caption(int levels, int v);
};

}  // namespace rw
