#pragma once
// The menu's interface pieces on the 1920x1080 reference canvas: elements pinned at an anchor,
// full-size panels, cards, labels, buttons with a caption, bars and sliders, each named after the
// field it fills or the operation it calls. Canvas units, y up.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rw {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;

class MenuWidgets {
public:
    MenuWidgets() = delete;

    static constexpr Color kPanel{0.04f, 0.09f, 0.07f, 0.94f};
    static constexpr Color kCard{0.08f, 0.15f, 0.11f, 1};
    static constexpr Color kButton{0.16f, 0.38f, 0.22f, 1};
    static constexpr Color kAccent{0.95f, 0.72f, 0.2f, 1};
    static constexpr Color kDim{0, 0, 0, 0.65f};

    // Scaled to keep the reference height, so the layout from top to bottom is the same on every
    // screen; the width runs from 1440 units (4:3) to 2560 (21:9).
    static GameObject* Canvas(const std::string& name, GameObject* parent, int order);
    static constexpr float kNarrowestWidth = 1440;
    static GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size);
    // A band across its parent, `fromTop` canvas units from the parent's top edge to the band's
    // middle, `margin` in from each side: it widens with 21:9 screens and narrows with 4:3 ones.
    static GameObject* Row(const std::string& name, GameObject* parent, float fromTop, float height, float margin = 0);
    // Stretched over its parent; `color` with alpha 0 draws nothing but still takes the touches.
    static GameObject* Panel(const std::string& name, GameObject* parent, Color color, bool active);
    // A dimmed full-screen panel, inactive, with a titled card in the middle; returns the card.
    static GameObject* Modal(const std::string& name, GameObject* canvas, const std::string& title, Vector2 size,
                             GameObject** panel);
    // A modal that tells or asks one thing: its title, a message in the middle (the returned label,
    // named `messageName`, 140 narrower than the card and its spare height less the title and the
    // buttons' room) and room at the bottom for the card's buttons; `card` receives the card.
    static constexpr Vector2 kMessageCardSize{1100, 520};
    static Text* MessageCard(const std::string& name, GameObject* canvas, const std::string& title,
                             const std::string& message, GameObject** panel, GameObject** card,
                             const std::string& messageName = "Message", Vector2 size = kMessageCardSize,
                             float fontSize = 42);
    // A rounded card in the middle of its parent.
    static GameObject* Card(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                            Color color = kCard);
    static Image* Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          Color color, const std::string& sprite = "panel");
    static Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor,
                       Vector2 position, Vector2 size, float fontSize = 40);
    static Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 anchor,
                              Vector2 position, Vector2 size, std::function<void()> onClick, float fontSize = 40);
    // A horizontal bar: a dark track and a filled image over it; returns the fill.
    static Image* Bar(const std::string& name, GameObject* parent, Vector2 position, Vector2 size);
    // A bar that shows a value: a slider the player cannot drag (its maximum is set by its owner).
    static Slider* ProgressBar(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size);
    // A slider the player drags, `width` wide: a dark track, the accent fill from its left edge and a
    // round knob. The pause panel and the settings share it, so both look and grip the same.
    static constexpr float kSliderHeight = 40;
    static Slider* DragSlider(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                              float width);
    // A row of items that scrolls sideways, named "scrollRect": the view stretched across its parent,
    // `margin` in from each side, `height` tall, its middle `y` over the parent's height fraction
    // `anchorY` (0 the bottom edge, 0.5 the middle), on a backdrop of `backdrop` opacity. Its content,
    // `contentWidth` wide, takes the items from the left; an item snapped into view lands at the
    // viewport's left edge.
    struct HorizontalList {
        ScrollRect* scroll;
        RectTransform* content;
    };
    static HorizontalList ScrollRow(GameObject* parent, float anchorY, float y, float margin, float height,
                                    float contentWidth, float backdrop);
    // Entry and exit motions for a panel played in and out through the panel animator.
    static void FadeInOut(GameObject* element, float seconds = 0.2f);
    static void PopInOut(GameObject* element, float seconds = 0.2f);
};

}  // namespace rw
