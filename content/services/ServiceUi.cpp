/*
 * Each helper creates one interface element, adds the component that draws it and returns the part
 * callers go on to adjust. Buttons are composed from the other two: a box that takes the touch and
 * a label as its child.
 */
#include "content/services/ServiceUi.h"

namespace rw {

GameObject* ServiceUi::CanvasRoot(const std::string& name, GameObject* parent, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>();
    g->AddComponent<Canvas>()->sortingOrder = order;
    return g;
}

GameObject* ServiceUi::Backdrop(const std::string& name, GameObject* parent, Color color) {
    RectTransform* rt = RectTransform::CreateElement(name, parent);
    // Anchors on opposite corners with no extra size make the element exactly as large as its
    // parent, and it follows when the parent is resized.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    rt->gameObject()->AddComponent<Image>()->color = color;
    return rt->gameObject();
}

Image* ServiceUi::Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color color, const std::string& sprite) {
    auto* img = RectTransform::CreateElement(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Text* ServiceUi::Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor,
                       Vector2 position, Vector2 size, float fontSize) {
    auto* t = RectTransform::CreateElement(name, parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* ServiceUi::MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 anchor,
                              Vector2 position, Vector2 size, Color color, std::function<void()> onClick) {
    Image* img = Box(name, parent, anchor, position, size, color);
    auto* b = img->gameObject()->AddComponent<Button>();
    // An empty function adds no listener, so a caller may pass nullptr and attach its own later.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    // The caption area equals the button's size. Callers find this text by searching the button's
    // children.
    Label("Label", img->gameObject(), caption, {0.5f, 0.5f}, {0, 0}, size, 38);
    return b;
}

}  // namespace rw
