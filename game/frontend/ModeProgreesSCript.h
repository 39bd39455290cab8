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

    // The bar's fill and the caption's percentage for mode m with v levels unlocked past the first:
    // the tutorial's last index is 5, the other modes' 9; the percentage is truncated.
    static float Fill(int m, int v);
    static int Percent(int m, int v);
    static std::string Caption(int m, int v);
};

}  // namespace rw
