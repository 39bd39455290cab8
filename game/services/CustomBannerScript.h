#pragma once
// A banner-like house ad with a name: each activation of any such placement shows the next app of
// the list, wrapping at its end; a click on the placement's own button opens that app's store page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class CustomBannerScript : public Component {
    RW_COMPONENT(CustomBannerScript)

public:
    Handle<Image> IconImage;
    std::vector<std::string> IconAdSprites;  // one picture per advertised app
    std::vector<std::string> links;          // store page per app; at least as many as pictures
    std::vector<std::string> Names;          // app name per app; at least as many as pictures
    Handle<Text> nameText;
    int32_t randomNo = 0;
    static inline int32_t index = 0;  // shared by every placement in the run

    void Awake() override;
    void OnEnable() override;
    void IconAdClick();
};

}  // namespace rw
