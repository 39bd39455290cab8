/*
 * Steps through the house ads with one counter for all placements. OnEnable takes the next entry
 * and remembers it in randomNo, and a click opens the link at that position.
 */
#include "game/services/CustomBannerScript.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

namespace rw {

void CustomBannerScript::Awake() {
    assert(links.size() >= IconAdSprites.size() && Names.size() >= IconAdSprites.size() &&
           "CustomBannerScript: links and Names need an entry per picture");
    // Once, here: attaching in OnEnable would open the link once per time the panel was shown.
    if (auto* button = gameObject()->GetComponent<Button>()) button->onClick.AddListener([this] { IconAdClick(); });
}

void CustomBannerScript::OnEnable() {
    if (IconAdSprites.empty()) return;
    // Placements may have lists of different length, so the shared counter can lie past this one's
    // end. With 3 pictures and index 5, entry 0 is shown and index becomes 1.
    if (index >= static_cast<int32_t>(IconAdSprites.size())) index = 0;
    randomNo = index;
    ++index;
    if (IconImage) IconImage->sprite = IconAdSprites[randomNo];
    if (nameText) nameText->text = Names[randomNo];
}

void CustomBannerScript::IconAdClick() {
    // With empty lists randomNo stays 0 and this test makes the click do nothing.
    if (randomNo < static_cast<int32_t>(links.size())) Application::OpenURL(links[randomNo]);
}

}  // namespace rw
