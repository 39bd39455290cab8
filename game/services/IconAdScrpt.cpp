/*
 * Picks an entry at random on activation and keeps its position in randomNo, so that the picture
 * and the link a click opens belong to the same app.
 */
#include "game/services/IconAdScrpt.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"

namespace rw {

void IconAdScrpt::Awake() {
    assert(links.size() >= IconAdSprites.size() && "IconAdScrpt: links need an entry per picture");
    // Once, here, so a click opens the link once however often the icon was shown.
    if (auto* button = gameObject()->GetComponent<Button>()) button->onClick.AddListener([this] { IconAdClick(); });
    // Shares the handler of the icon's own button, so both open the same link.
    if (InstallNowBtn) InstallNowBtn->onClick.AddListener([this] { IconAdClick(); });
}

void IconAdScrpt::OnEnable() {
    if (IconAdSprites.empty()) return;
    // The lookup below relies on Range leaving out its upper bound: with 4 pictures the valid
    // positions are 0 to 3.
    randomNo = Random::Range(0, static_cast<int>(IconAdSprites.size()));
    if (auto* image = gameObject()->GetComponent<Image>()) image->sprite = IconAdSprites[randomNo];
}

void IconAdScrpt::IconAdClick() {
    if (randomNo < static_cast<int32_t>(links.size())) Application::OpenURL(links[randomNo]);
}

}  // namespace rw
