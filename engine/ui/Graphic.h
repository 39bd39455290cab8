#pragma once
// Something the renderer draws on an element: the base of Image and Text. A graphic with
// raycastTarget set is what pointer hit tests find.
#include "engine/core/GameObject.h"

namespace rw {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace rw
