#pragma once
// The few interface pieces the service panels are made of: a canvas of their own over the game,
// a full-screen backdrop, boxes, labels and captioned buttons. Sizes are canvas units of the
// 1920x1080 reference canvas.
#include <functional>
#include <string>

#include "engine/ui/Ui.h"

namespace rw {

class ServiceUi {
public:
    // A canvas drawn over the canvases of lower `order`, active.
    static GameObject* CanvasRoot(const std::string& name, GameObject* parent, int order);
    // Stretched over its parent; takes the touches so nothing beneath is clicked through it.
    static GameObject* Backdrop(const std::string& name, GameObject* parent, Color color);
    static Image* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color color, const std::string& sprite = "panel");
    static Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor,
                       Vector2 position, Vector2 size, float fontSize);
    // A button named after the operation it calls, with its caption as a child label "Label".
    static Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 anchor,
                              Vector2 position, Vector2 size, Color color, std::function<void()> onClick);
};

}  // namespace rw
