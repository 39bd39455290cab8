#pragma once
// An icon house ad with an install button: each activation shows a random app of the list; the
// icon and the install button both open that app's store page. Its own object carries the icon's
// Image and a Button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace rw {

class IconAdScrpt : public Component {
    RW_COMPONENT(IconAdScrpt)

public:
    std::vector<std::string> IconAdSprites;  // one picture per advertised app
    std::vector<std::string> links;          // store page per app; at least as many as pictures
    int32_t randomNo = 0;
    Handle<Button> InstallNowBtn;

    void Awake() override;
    void OnEnable() override;
    void IconAdClick();
};

}  // namespace rw
