/*
 * Turns plain calls into interface nodes: a call creates its game objects under the given parent,
 * adds the components, sets placement and colours, and hands back the part the caller goes on
 * wiring. Nothing is kept between calls, so the scene tree is the one record of what was built.
 * The larger pieces are made from the smaller: a message card is a modal with a label, a modal is
 * a panel with an animated card and a title, and a card is a picture. Tracks are made before their
 * fills, so the fill lies on top.
 */
#include "content/menu/MenuWidgets.h"

#include "engine/ui/Ui.h"

namespace rw {

GameObject* MenuWidgets::Canvas(const std::string& name, GameObject* parent, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>();
    auto* canvas = g->AddComponent<rw::Canvas>();
    canvas->sortingOrder = order;
    // At 1 the height alone sets the scale and the width follows the aspect: 1080 x 4/3 gives 1440
    // units. Scaling by width would move rows measured from the top.
    canvas->matchWidthOrHeight = 1;
    return g;
}

MenuWidgets::HorizontalList MenuWidgets::ScrollRow(GameObject* parent, float anchorY, float y, float margin,
                                                   float height, float contentWidth, float backdrop) {
    GameObject* view = Element("scrollRect", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* viewRect = view->GetComponent<RectTransform>();
    viewRect->SetAnchors({0, anchorY}, {1, anchorY});
    viewRect->pivot = {0, 0.5f};
    // Between stretched anchors sizeDelta is added to the parent's width: a margin of 60 on 1920
    // gives 1800. With the pivot on the left edge, the position below then starts the view 60 in.
    viewRect->sizeDelta = {-2 * margin, height};
    viewRect->anchoredPosition = {margin, y};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // Gives the view a surface of its own to hit, so a drag that starts between two items still
    // scrolls.
    auto* hit = view->AddComponent<Image>();
    hit->color = {0, 0, 0, backdrop};
    hit->sprite = "panel";
    RectTransform* viewport = RectTransform::CreateElement("Viewport", view);
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->pivot = {0, 0.5f};
    viewport->sizeDelta = {0, 0};
    viewport->clipChildren = true;
    // Anchor and pivot are both at the left, so offset 0 shows the first item and scrolling on
    // moves the content to negative x.
    RectTransform* content = RectTransform::CreateElement("Content", viewport->gameObject(), {0, 0.5f}, {0, 0},
                                                          {contentWidth, height});
    content->pivot = {0, 0.5f};
    scroll->viewport = viewport;
    scroll->content = content;
    return {scroll, content};
}

GameObject* MenuWidgets::Row(const std::string& name, GameObject* parent, float fromTop, float height, float margin) {
    RectTransform* rt = RectTransform::CreateElement(name, parent);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->sizeDelta = {-2 * margin, height};
    // Measured to the middle: fromTop 100 with height 80 covers 60 to 140 below the parent's top.
    rt->anchoredPosition = {0, -fromTop};
    return rt->gameObject();
}

GameObject* MenuWidgets::Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size) {
    return RectTransform::CreateElement(name, parent, anchor, position, size)->gameObject();
}

GameObject* MenuWidgets::Panel(const std::string& name, GameObject* parent, Color color, bool active) {
    RectTransform* rt = RectTransform::CreateElement(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    rt->gameObject()->AddComponent<Image>()->color = color;
    rt->gameObject()->SetActive(active);
    return rt->gameObject();
}

// Both results matter: the card is the parent for further content, while `panel`, which must not
// be null, receives the node to switch on and off. The card is its child and follows it.
GameObject* MenuWidgets::Modal(const std::string& name, GameObject* canvas, const std::string& title, Vector2 size,
                               GameObject** panel) {
    *panel = Panel(name, canvas, kDim, false);
    // Below the banner's strip at the top, which stays drawn over everything.
    GameObject* card = Card("Card", *panel, {0, -110}, size);
    // The motion sits on the card alone, so the dimmed backdrop does not scale with it.
    PopInOut(card);
    Label("Title", card, title, {0.5f, 1}, {0, -80}, {size.x - 80, 100}, 60);
    return card;
}

Text* MenuWidgets::MessageCard(const std::string& name, GameObject* canvas, const std::string& title,
                               const std::string& message, GameObject** panel, GameObject** card,
                               const std::string& messageName, Vector2 size, float fontSize) {
    *card = Modal(name, canvas, title, size, panel);
    // At the default 1100 x 520 the label is 960 wide and 160 tall, from 50 below the card's
    // middle to 110 above it. The title ends at 130, and 210 units stay free beneath for buttons.
    return Label(messageName, *card, message, {0.5f, 0.5f}, {0, 30}, {size.x - 140, (size.y - 200) / 2}, fontSize);
}

GameObject* MenuWidgets::Card(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                              Color color) {
    return Picture(name, parent, {0.5f, 0.5f}, position, size, color)->gameObject();
}

Image* MenuWidgets::Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                            Color color, const std::string& sprite) {
    auto* img = Element(name, parent, anchor, position, size)->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    // Pictures let touches through. That includes cards, so a touch on a modal's bare card lands
    // on the panel behind it.
    img->raycastTarget = false;
    return img;
}

Text* MenuWidgets::Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor,
                         Vector2 position, Vector2 size, float fontSize) {
    auto* t = Element(name, parent, anchor, position, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* MenuWidgets::MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 anchor,
                                Vector2 position, Vector2 size, std::function<void()> onClick, float fontSize) {
    GameObject* g = Element(name, parent, anchor, position, size);
    auto* img = g->AddComponent<Image>();
    img->color = kButton;
    img->sprite = "panel";
    auto* b = g->AddComponent<Button>();
    b->onClick.AddListener(std::move(onClick));
    // An empty caption makes no label child at all, which leaves the caller free to add one with
    // its own settings.
    if (!caption.empty()) Label("Label", g, caption, {0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y}, fontSize);
    return b;
}

Image* MenuWidgets::Bar(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    // The track is a sibling of the fill, not its parent: moving or hiding the returned image
    // leaves the track where it is.
    Picture(name + "Track", parent, {0.5f, 0.5f}, position, size, {0, 0, 0, 0.55f});
    Image* fill = Picture(name, parent, {0.5f, 0.5f}, position, size, kAccent);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The image keeps its full size and draws only this fraction of its width, starting empty.
    fill->SetFillAmount(0);
    return fill;
}

namespace {

// The bar a slider fills from its left edge, in the menu's accent colour.
RectTransform* AccentFill(GameObject* slider) {
    auto* fill = RectTransform::CreateElement("Fill", slider);
    // Both anchors lie on the left edge, so the fill has full height and no width until the
    // slider, which gets it as fillRect, widens it.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->pivot = {0, 0.5f};
    fill->sizeDelta = {0, 0};
    auto* image = fill->gameObject()->AddComponent<Image>();
    image->color = MenuWidgets::kAccent;
    image->sprite = "panel";
    image->raycastTarget = false;
    return fill;
}

}  // namespace

Slider* MenuWidgets::ProgressBar(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size) {
    GameObject* g = Element(name, parent, anchor, position, size);
    Image* track = Picture("Track", g, {0.5f, 0.5f}, {0, 0}, size, {0, 0, 0, 0.55f});
    auto* s = g->AddComponent<Slider>();
    // Stops the player's input only; the owner can still set the value from code.
    s->interactable = false;
    s->fillRect = AccentFill(g);
    track->sprite = "panel";
    return s;
}

Slider* MenuWidgets::DragSlider(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                float width) {
    GameObject* g = Element(name, parent, anchor, position, {width, kSliderHeight});
    // The track is on the slider's own node and takes touches, unlike the progress bar's, which is
    // a child picture.
    auto* track = g->AddComponent<Image>();
    track->color = {0, 0, 0, 0.6f};
    track->sprite = "panel";
    auto* s = g->AddComponent<Slider>();
    s->fillRect = AccentFill(g);
    // 40 x 1.3 gives a knob of 52, standing 6 units out above and below the track.
    constexpr float kKnob = kSliderHeight * 1.3f;  // a thumb's width on a phone
    auto* handle = RectTransform::CreateElement("Handle", g, {0, 0.5f}, {0, 0}, {kKnob, kKnob});
    auto* knob = handle->gameObject()->AddComponent<Image>();
    knob->sprite = "Handle";
    knob->raycastTarget = false;
    s->handleRect = handle;
    return s;
}

// Sets the motion up without playing it. A second call would add another PanelAnimation, so give
// an element one motion; cards from Modal already have theirs.
void MenuWidgets::FadeInOut(GameObject* element, float seconds) {
    auto* a = element->AddComponent<PanelAnimation>();
    a->entry.kind = a->exit.kind = PanelMotion::Kind::Fade;
    a->entry.duration = a->exit.duration = seconds;
}

void MenuWidgets::PopInOut(GameObject* element, float seconds) {
    auto* a = element->AddComponent<PanelAnimation>();
    a->entry.kind = a->exit.kind = PanelMotion::Kind::Scale;
    a->entry.duration = a->exit.duration = seconds;
}

}  // namespace rw
