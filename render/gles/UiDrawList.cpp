/*
 * Turns the active canvases into one flat list of coloured triangles in screen pixels, y up, with
 * a parallel list of items telling what was drawn and where. Build empties both lists, lays out
 * each canvas and walks its objects parents first, so what comes later in the list lies on top.
 * Shapes and text end in quad, glyph or triangle, which append vertices in the layout the UI
 * shader reads; quad and glyph cut themselves to a clip rectangle, triangle takes none. The Add
 * methods append on top of the finished list, so they have to follow Build, which also sets the
 * font they use.
 */
#include "render/gles/UiDrawList.h"

#include "content/art/AdIconArt.h"
#include "content/art/FlagArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"
#include "engine/input/InputDevice.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "game/play/ScopeLayout.h"
#include "render/gles/Font.h"
#include "render/gles/TextLayout.h"

namespace rw {

namespace {
// The position is scaled as well as the size, so canvas units and pixels must share the same
// origin.
UiRect Scaled(const UiRect& r, float k) { return {r.x * k, r.y * k, r.width * k, r.height * k}; }

// Rectangles that merely touch count as not meeting, so a true result has a positive width and
// height. `out` is left as it was when the result is false.
bool Intersect(const UiRect& a, const UiRect& b, UiRect& out) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
}  // namespace

// An image without a sprite has square corners. Otherwise the radius is 18 canvas units, limited
// to half the shorter side: a 200 x 100 pixel box at scale 2 gets 36, a 200 x 30 one gets 15.
// Names of round things get the full half, which makes a square box a circle.
float UiDrawList::CornerRadius(const Image& img, UiRect r, float pixelsPerUnit) {
    const std::string& s = img.sprite;
    float half = std::min(r.width, r.height) * 0.5f;
    if (s.empty()) return 0;
    if (Contains(s, "Circle") || Contains(s, "Knob") || Contains(s, "Handle")) return half;
    return std::min(half, 18.0f * pixelsPerUnit);
}

void UiDrawList::Build(const Font* font, Vector2 screen) {
    // Without a loaded font the shapes are still drawn and text is skipped. The pointer is kept
    // for later calls to AddLabel and FitHeight, so the font must outlive them.
    font_ = font && font->loaded() ? font : nullptr;
    screen_ = screen;
    cover_ = {};
    vertices_.clear();
    items_.clear();
    // The screen size is set before any layout runs, and each canvas is laid out before its
    // rectangles and scale are read below.
    Canvas::SetScreenSize(screen);
    for (Canvas* c : Canvas::all()) {
        c->UpdateLayout();
        visit(*c->gameObject(), c->scaleFactor(), nullptr);
    }
    // Drawn after the last canvas so that nothing in the tree covers it.
    focusRing();
}

// Finds the focused control, its rectangle and its canvas in turn; a missing link anywhere ends in
// a null canvas and no ring.
void UiDrawList::focusRing() {
    Selectable* s = UiFocus::visible() ? UiFocus::focused() : nullptr;
    auto* rt = s ? s->gameObject()->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return;
    const float k = canvas->scaleFactor();
    // At scale 1 the gap and the bar are 6 pixels each, so the ring reaches 12 beyond the control
    // on every side. The bar keeps at least 3 pixels on small screens.
    const float gap = 6 * k, w = std::max(3.0f, 6 * k);
    const UiRect r = Scaled(rt->canvasRect(), k);
    const UiRect o{r.x - gap - w, r.y - gap - w, r.width + 2 * (gap + w), r.height + 2 * (gap + w)};
    const Color gold{1, 0.82f, 0.25f, 1};
    items_.push_back({nullptr, o, false, "FocusRing"});
    quad({o.x, o.y, o.width, w}, gold, 0, nullptr);
    quad({o.x, o.yMax() - w, o.width, w}, gold, 0, nullptr);
    // The side bars run between the top and bottom ones, so no corner is painted twice.
    quad({o.x, o.y + w, w, o.height - 2 * w}, gold, 0, nullptr);
    quad({o.xMax() - w, o.y + w, w, o.height - 2 * w}, gold, 0, nullptr);
}

// Draws one object and then its children. `clip` is null when nothing above limits the drawing; an
// object without a RectTransform draws nothing itself and hands the same clip on.
void UiDrawList::visit(const GameObject& g, float scale, const UiRect* clip) {
    if (!g.activeInHierarchy()) return;
    auto* rt = g.GetComponent<RectTransform>();
    UiRect childClip;
    const UiRect* nextClip = clip;
    if (rt) {
        UiRect px = Scaled(rt->canvasRect(), scale);
        // The image goes first so that a text on the same object lies over it. Both use the clip
        // from above: an object's own clipping applies to its children.
        if (auto* img = g.GetComponent<Image>(); img && img->enabled()) image(*img, px, scale, clip);
        if (auto* t = g.GetComponent<Text>(); t && t->enabled()) text(*t, px, scale, clip);
        if (rt->clipChildren) {
            // Nested clips narrow one another. When the two do not meet, no part of the children
            // could show and the whole subtree is skipped.
            if (!clip) childClip = px;
            else if (!Intersect(px, *clip, childClip))
                return;
            // The pointer refers to a local of this call, which stays alive while the children are
            // visited.
            nextClip = &childClip;
        }
    }
    for (const auto& child : g.children())
        if (!child->GetComponent<Canvas>()) visit(*child, scale, nextClip);  // a nested canvas draws itself
}

// Sprite names are tried against the special drawings in order, and the first match ends the call.
// What is left becomes a rounded box: a touch control, a button face, a plain box or a partly
// filled one.
void UiDrawList::image(const Image& img, UiRect r, float scale, const UiRect* clip) {
    // A scope is handled before the colour, alpha and clip tests, so none of those affect it.
    if (img.sprite.rfind("scope", 0) == 0) {
        items_.push_back({img.gameObject(), r, false});
        scope(img.sprite, r);
        return;
    }
    Color c = img.color;
    // A control that cannot be used fades to half its alpha; a pressed one darkens to 72% and
    // keeps its alpha.
    if (auto* sel = img.gameObject()->GetComponent<Selectable>()) {
        if (!sel->IsInteractable()) c.a *= 0.5f;
        else if (sel->isPressed())
            c = {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
    }
    auto* touch = img.gameObject()->GetComponent<TouchButton>();
    const GameObject* parent = img.gameObject()->parent();
    // The stick's knob is recognised through its parent, so it disappears together with the
    // joystick when touch controls are not shown.
    const bool stick = img.gameObject()->GetComponent<TouchJoystick>() ||
                       (parent && parent->GetComponent<TouchJoystick>());
    if ((touch || stick) && !InputDevice::TouchControlsShown()) return;
    // A pressed touch button turns greener and more solid: an alpha of 0.3 becomes 0.54, and the
    // cap holds it at 1.
    if (touch && touch->isPressed()) c = {c.r * 0.6f, c.g * 0.75f, c.b * 0.6f, std::min(1.0f, c.a * 1.8f)};
    UiRect seen;
    // `seen` serves the test alone; the drawing below still gets the full rectangle so that its
    // rounding is not worked out from a cut one. Invisible images leave before an item is
    // recorded.
    if (c.a <= 0 || (clip && !Intersect(r, *clip, seen))) return;
    items_.push_back({img.gameObject(), r, false});
    if (img.sprite == "gift") {
        gift(r, c);
        return;
    }
    if (img.sprite == "star") {
        // Near white is taken as untinted and becomes gold with the image's own alpha; other
        // colours are used as they are.
        star(r, c.r >= 0.99f && c.g >= 0.99f && c.b >= 0.99f ? Color{1, 0.8f, 0.2f, c.a} : c);
        return;
    }
    // Names starting with icon_ that have no drawing there come back false, which is how the ad
    // icons and the two portraits further down are still reached.
    if (picture(img.sprite, r, c)) return;
    if (auto f = FlagArt::OfSprite(img.sprite)) {
        flag(*f, r, c.a, clip);
        return;
    }
    if (AdIconArt::IsIcon(img.sprite)) {
        adIcon(img.sprite, r, c.a, CornerRadius(img, r, scale), clip);
        return;
    }
    if (img.sprite == "icon_father" || img.sprite == "icon_player") {
        portrait(img.sprite == "icon_father", r, c.a, CornerRadius(img, r, scale), clip);
        return;
    }
    float radius = CornerRadius(img, r, scale);
    // On-screen sticks and buttons are round, and say what they do.
    if (touch || stick) radius = std::min(r.width, r.height) * 0.5f;
    if (touch) {
        // A faint dark disc lies underneath and shows as a rim 3 units wide round the button's own
        // colour.
        quad(r, Color{0.05f, 0.07f, 0.05f, std::min(0.35f, c.a)}, radius, clip);
        UiRect inner{r.x + 3 * scale, r.y + 3 * scale, r.width - 6 * scale, r.height - 6 * scale};
        quad(inner, c, radius - 3 * scale, clip);
        // A pictogram over the word where the control has one, the word moved down under it.
        const float side = r.height * 0.3f;
        // The pictogram takes 30% of the height, starting 4% above the centre. The result tells
        // whether one was drawn, and the caption's size and place depend on it.
        const bool pictured = controlIcon(touch->buttonName,
                                          {r.center().x - side * 0.5f, r.center().y + r.height * 0.04f, side, side});
        if (font_) {
            const std::string caption = Text::Translate(ButtonCaption(touch->buttonName));
            // Takes the smaller of two text heights: a share of the button's height, and the
            // height at which the words fill 90% of its width. On a 100 x 100 button without a
            // pictogram, a caption six times as wide as it is high gets min(20, 90 / 6) = 15
            // pixels. The floor of 1 keeps an empty caption from dividing by zero.
            const float k = std::min(r.height * (pictured ? 0.17f : 0.2f),
                                     r.width * 0.9f / std::max(1.0f, font_->Measure(caption) / Font::kBakedHeight)) /
                            Font::kBakedHeight;
            const float w = font_->Measure(caption) * k;
            // line() wants the top of the text, so half a line is added to the centre; under a
            // pictogram the text drops by 16% of the height.
            const float y = r.center().y + font_->lineHeight() * k * 0.5f - (pictured ? r.height * 0.16f : 0);
            this->line(caption, r.center().x - w * 0.5f, y, k, {1, 1, 1, 0.95f}, clip);
        }
        return;
    }
    // The height test leaves room for the rim and the highlight: at scale 1 the rim is 2.5 pixels,
    // so a button must be taller than 15. A partly filled panel is left to the fill code below.
    const float rim = std::max(1.5f, 2.5f * scale);
    if (img.sprite == "panel" && img.gameObject()->GetComponent<Button>() && r.height > 6 * rim &&
        (img.type != Image::Type::Filled || img.fillAmount() >= 1)) {
        // A button reads as a thing to press, a tab of dyed leather: a darker rim round its face and
        // a catch of light along its top edge.
        quad(r, Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}, radius, clip);
        const UiRect face{r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim};
        quad(face, c, std::max(0.0f, radius - rim), clip);
        // The highlight is pulled in by the corner radius so that its square ends do not stick out
        // past the rounded corners.
        const float inset = std::max(radius, rim * 2);
        quad({face.x + inset, face.yMax() - 2 * rim, face.width - 2 * inset, rim},
             Color{std::min(1.0f, c.r * 1.25f + 0.05f), std::min(1.0f, c.g * 1.25f + 0.05f),
                   std::min(1.0f, c.b * 1.25f + 0.05f), c.a * 0.8f},
             0, clip);
        return;
    }
    if (img.type != Image::Type::Filled || img.fillAmount() >= 1) {
        quad(r, c, radius, clip);
        return;
    }
    // The item is already recorded by now, so an empty bar is still listed although it adds no
    // vertices.
    float f = img.fillAmount();
    if (f <= 0) return;
    switch (img.fillMethod) {
        case Image::FillMethod::Horizontal: {
            // A quarter fill of a box 200 wide starting at 0 covers 0 to 50, or 150 to 200 when
            // the origin is 1. Without a clip the part is intersected with itself and comes back
            // unchanged.
            UiRect part = r;
            part.width *= f;
            if (img.fillOrigin == 1) part.x = r.xMax() - part.width;
            UiRect shown;
            if (Intersect(part, clip ? *clip : part, shown)) {
                // The full shape's rounding, cut by the fill: draw the shape clipped to the filled part.
                quad(r, c, radius, &shown);
            }
            break;
        }
        case Image::FillMethod::Vertical: {
            // The same cut along y, which runs up: the fill grows from the bottom, or from the top
            // when the origin is 1.
            UiRect part = r;
            part.height *= f;
            if (img.fillOrigin == 1) part.y = r.yMax() - part.height;
            UiRect shown;
            if (Intersect(part, clip ? *clip : part, shown)) quad(r, c, radius, &shown);
            break;
        }
        case Image::FillMethod::Radial360: {
            // A fan from the centre, starting at the origin side and sweeping the filled fraction.
            const float start[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
            // The clamp keeps an origin outside 0 to 3 from reading past the table.
            float a0 = start[std::clamp(img.fillOrigin, 0, 3)];
            // With y up, growing angles turn anticlockwise, so a clockwise fill counts down.
            float dir = img.fillClockwise ? -1.0f : 1.0f;
            Vector2 ctr = r.center();
            float rx = r.width * 0.5f, ry = r.height * 0.5f;
            // A full turn has 48 slices and a half turn 24; very small fills still get 3 so that
            // the outer edge stays curved.
            int steps = std::max(3, static_cast<int>(48 * f));
            for (int i = 0; i < steps; ++i) {
                float t0 = a0 + dir * 2 * kPi * f * static_cast<float>(i) / static_cast<float>(steps);
                float t1 = a0 + dir * 2 * kPi * f * static_cast<float>(i + 1) / static_cast<float>(steps);
                Vector2 p[3] = {ctr,
                                {ctr.x + rx * std::cos(t0), ctr.y + ry * std::sin(t0)},
                                {ctr.x + rx * std::cos(t1), ctr.y + ry * std::sin(t1)}};
                // The huge half size puts the shader's rounded-box test far inside, so the fan
                // keeps the outline of its triangles.
                for (Vector2 q : p) vertices_.push_back({q.x, q.y, 0, 0, c.r, c.g, c.b, c.a, 0, 0, 1e6f, 1e6f, 0, 0});
            }
            break;
        }
    }
}

// Finds a size and line breaks that fit the box, places the block by its alignment and passes the
// lines to line() one by one, with their offsets in the plain text when there are colour tags.
void UiDrawList::text(const Text& t, UiRect r, float scale, const UiRect* clip) {
    UiRect seen;
    const std::string& displayed = t.Displayed();
    // Most labels carry no colour tags: they are drawn from their own text, uncopied.
    const RichText rich = RichText::HasTags(displayed) ? RichText::Parse(displayed) : RichText{};
    // Both choices are const strings, so this binds to one of them without a copy; both outlive
    // the drawing below.
    const std::string& shown = rich.runs.empty() && rich.plain.empty() ? displayed : rich.plain;
    if (!font_ || shown.empty() || t.color.a <= 0 || (clip && !Intersect(r, *clip, seen))) return;
    items_.push_back({t.gameObject(), r, true});
    // This one factor turns font measurements into pixels for widths, line heights and glyphs
    // alike, so it must be the same for laying out and drawing.
    float k = t.fontSize * scale / Font::kBakedHeight;  // atlas pixels to screen pixels
    // A text longer than its box is drawn smaller until it fits (at most 12 steps of 0.85), and
    // whatever still would not fit is cut at the box's edges.
    std::vector<std::string> lines;
    for (int tries = 0;; ++tries) {
        // The breaks are redone for each size because smaller text fits more words on a line. The
        // loop leaves before shrinking k again, so the lines and k still belong together
        // afterwards. Twelve steps take the size down to about 14%, and half a pixel of slack
        // keeps rounding from causing another step.
        lines = TextLayout::Lay(*font_, shown, k, r.width, t.wrap).lines;
        float widest = 0;
        for (const std::string& s : lines) widest = std::max(widest, font_->Measure(s) * k);
        const float blockH = font_->lineHeight() * k * static_cast<float>(lines.size());
        if ((widest <= r.width + 0.5f && blockH <= r.height + 0.5f) || tries == 12) break;
        k *= 0.85f;
    }
    const float lineH = font_->lineHeight() * k;
    auto width = [&](const std::string& s) { return font_->Measure(s) * k; };
    // Glyphs are cut at the text's own box even when nothing above clips. `seen` has been filled
    // in just when there is a clip, since the test above returned otherwise.
    const UiRect box = clip ? seen : r;

    using A = Text::Alignment;
    const int col = (t.alignment == A::UpperLeft || t.alignment == A::MiddleLeft || t.alignment == A::LowerLeft) ? 0
                    : (t.alignment == A::UpperRight || t.alignment == A::MiddleRight || t.alignment == A::LowerRight)
                        ? 2
                        : 1;
    // This comparison relies on the order of the enum: the upper alignments first, then the middle
    // ones, then the lower ones.
    const int row = t.alignment <= A::UpperRight ? 0 : t.alignment <= A::MiddleRight ? 1 : 2;
    float blockH = lineH * static_cast<float>(lines.size());
    // `top` is the upper edge of the first line, and lines go down from there. A middle block that
    // is too tall spills equally above and below, a lower one upwards.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockH * 0.5f : r.yMin() + blockH;
    size_t at = 0;  // where the line starts in the plain text, for its colours
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::string& s = lines[li];
        float w = width(s);
        float pen = col == 0 ? r.xMin() : col == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
        // Wrapping drops the space or line break between lines, so each line is searched for from
        // the end of the previous one. "ab cd" split in two leaves `at` at 2 after "ab", and "cd"
        // is then found at 3. Without colour runs the search is skipped.
        const size_t found = rich.runs.empty() ? std::string::npos : shown.find(s, at);
        if (found != std::string::npos) at = found;
        this->line(s, pen, top - static_cast<float>(li) * lineH, k, t.color, &box, rich.runs.empty() ? nullptr : &rich,
                   at);
        at += s.size();
    }
}

// Draws one line from `pen` rightwards, with `top` as its upper edge and k pixels to an atlas
// pixel. It needs a font, which the callers check for.
void UiDrawList::line(const std::string& s, float pen, float top, float k, Color c, const UiRect* clip,
                      const RichText* rich, size_t offset) {
    const float inv = 1.0f / Font::kAtlasSize;
    float baseline = top - font_->ascent() * k;
    for (size_t i = 0; i < s.size();) {
        // The colour is looked up before NextCodepoint moves i on, so it belongs to the first byte
        // of this character. `offset` turns the index within the line into one within the whole
        // plain text.
        const Color glyphColor = rich ? rich->At(offset + i, c) : c;
        const Font::Glyph& g = font_->glyph(Font::NextCodepoint(s, i));
        float gw = (g.x1 - g.x0) * k, gh = (g.y1 - g.y0) * k;
        // A glyph without an area, such as a space, moves the pen and draws nothing. This also
        // keeps glyph() from dividing by a zero width or height.
        if (gw > 0 && gh > 0) {
            // yoff counts downwards from the baseline to the glyph's top, so it is subtracted.
            // With yoff = -20, k = 1 and a height of 20, the bottom edge lands right on the
            // baseline.
            UiRect q{pen + g.xoff * k, baseline - (g.yoff * k) - gh, gw, gh};
            // Atlas rows run down while the screen's y runs up, so the texture rectangle starts at
            // y1 and has a negative height; otherwise the letters would stand on their heads.
            glyph(q, {g.x0 * inv, g.y1 * inv, (g.x1 - g.x0) * inv, (g.y0 - g.y1) * inv}, glyphColor, clip);
        }
        pen += g.advance * k;
    }
}

// The item has no object behind it, so its name is what identifies it. The radius is limited to
// half the shorter side, beyond which the box formula no longer describes a rounded box.
void UiDrawList::AddRect(const std::string& name, UiRect r, Color c, float radius) {
    if (c.a <= 0) return;
    items_.push_back({nullptr, r, false, name});
    quad(r, c, std::min(radius, std::min(r.width, r.height) * 0.5f), nullptr);
}

// Text width grows in step with its height, so one division gives the fit: 300 wide at height 30
// in a space of 200 gives 20. The result does not exceed `height`, and it equals `height` when
// there is no font or no text.
float UiDrawList::FitHeight(const std::string& text, float height, float width) const {
    if (!font_ || text.empty()) return height;
    const float w = font_->Measure(text) * height / Font::kBakedHeight;
    return w > width && w > 0 ? height * width / w : height;
}

// Drawn at full opacity and unclipped, with the same limit on the radius as AddRect.
void UiDrawList::AddIcon(const std::string& name, UiRect r, const std::string& sprite, float radius) {
    items_.push_back({nullptr, r, false, name});
    adIcon(sprite, r, 1, std::min(radius, std::min(r.width, r.height) * 0.5f), nullptr);
}

// Centres one line vertically in the rectangle. It neither shrinks nor cuts the text, so a caller
// that needs it to fit can take the height from FitHeight first.
void UiDrawList::AddLabel(const std::string& name, UiRect r, const std::string& text, float height, Color c,
                          Align align) {
    if (!font_ || text.empty() || c.a <= 0) return;
    items_.push_back({nullptr, r, true, name});
    const float k = height / Font::kBakedHeight;
    const float w = font_->Measure(text) * k, lineH = font_->lineHeight() * k;
    float pen = align == Align::Left ? r.xMin() : align == Align::Centre ? r.center().x - w * 0.5f : r.xMax() - w;
    line(text, pen, r.center().y + lineH * 0.5f, k, c, nullptr);
}

// Gives the short word for controls whose names are too long for a round button; other controls
// show their own name. The result is untranslated, and image() translates it.
std::string UiDrawList::ButtonCaption(const std::string& control) {
    static const std::pair<const char*, const char*> short_[] = {
        {"Select Next Weapon", "Switch"}, {"Throw Grenade", "Caller"}, {"Select Previous Weapon", "Back"}};
    for (auto [name, caption] : short_)
        if (control == name) return caption;
    return control;
}

void UiDrawList::portrait(bool father, UiRect r, float alpha, float radius, const UiRect* clip) {
    // The speaker's head and shoulders, dressed as the figures in the field are.
    UiRect frame = r;
    // The parts are cut to the portrait's own rectangle as well as to the clip, so the shoulders,
    // which reach down to 1.24 of the height, end at the lower edge.
    if (clip && !Intersect(r, *clip, frame)) return;
    auto with = [&](Color c) { return Color{c.r, c.g, c.b, c.a * alpha}; };
    // x, y from the top left, in parts of the frame; the interface's y runs up.
    auto part = [&](float x, float y, float w, float h, Color c, float round) {
        // Turns y from the top into y from the bottom: the head, at 0.26 with a height of 0.42,
        // has its lower edge at 1 - 0.68 = 0.32 of the frame. The rounding is a share of the
        // width.
        quad({r.x + x * r.width, r.y + (1 - y - h) * r.height, w * r.width, h * r.height}, with(c), round * r.width,
             &frame);
    };
    const Color skin{0.9f, 0.7f, 0.55f}, eyes{0.15f, 0.1f, 0.08f};
    const Color jacket = father ? Color{0.28f, 0.36f, 0.2f} : Color{0.3f, 0.38f, 0.22f};
    const Color hat = father ? Color{0.4f, 0.28f, 0.15f} : Color{0.95f, 0.45f, 0.1f};
    quad(r, with(father ? Color{0.62f, 0.74f, 0.86f} : Color{0.7f, 0.8f, 0.7f}), radius, clip);
    // The order matters from here on, as later parts cover earlier ones: the head hides the top of
    // the neck and the hat hides the top of the head.
    part(0.12f, 0.74f, 0.76f, 0.5f, jacket, 0.3f);  // shoulders, cut by the frame
    part(0.43f, 0.6f, 0.14f, 0.18f, skin, 0.02f);   // neck
    part(0.3f, 0.26f, 0.4f, 0.42f, skin, 0.2f);     // head
    part(0.39f, 0.42f, 0.05f, 0.05f, eyes, 0.025f);
    part(0.56f, 0.42f, 0.05f, 0.05f, eyes, 0.025f);
    if (father) {
        part(0.41f, 0.54f, 0.18f, 0.04f, {0.55f, 0.5f, 0.48f, 1}, 0.02f);  // moustache
        part(0.18f, 0.26f, 0.64f, 0.06f, hat, 0.03f);                      // brim
        part(0.32f, 0.1f, 0.36f, 0.18f, hat, 0.05f);                       // crown
    } else {
        part(0.29f, 0.18f, 0.42f, 0.14f, hat, 0.07f);  // cap
        part(0.5f, 0.28f, 0.3f, 0.045f, hat, 0.02f);   // its peak
    }
}

// Paints the sprite's background and then its parts in the order of the art table, using the same
// top-down fractions as portrait().
void UiDrawList::adIcon(const std::string& sprite, UiRect r, float alpha, float radius, const UiRect* clip) {
    UiRect frame = r;
    if (clip && !Intersect(r, *clip, frame)) return;
    auto with = [&](Color c) { return Color{c.r, c.g, c.b, c.a * alpha}; };
    quad(r, with(AdIconArt::Background(sprite)), radius, clip);
    for (const AdIconArt::Part& p : AdIconArt::Parts(sprite))
        quad({r.x + p.x * r.width, r.y + (1 - p.y - p.h) * r.height, p.w * r.width, p.h * r.height}, with(p.color),
             p.round * r.width, &frame);
}

void UiDrawList::star(UiRect r, Color c) {
    const Vector2 ctr = r.center();
    const float outer = std::min(r.width, r.height) * 0.5f, inner = outer * 0.45f;
    // Ten triangles fan out from the centre. Corners are 36 degrees apart starting at the top,
    // even ones on the outer radius and odd ones on the inner, which makes five points.
    for (int i = 0; i < 10; ++i) {
        auto at = [&](int k) {
            float a = kPi / 2 + kPi * static_cast<float>(k) / 5.0f;
            float rad = k % 2 == 0 ? outer : inner;
            return Vector2{ctr.x + std::cos(a) * rad, ctr.y + std::sin(a) * rad};
        };
        triangle(ctr, at(i), at(i + 1), c, c, c);
    }
}

void UiDrawList::gift(UiRect r, Color c) {
    // A wrapped box with a gold ribbon and bow, tinted by the image's colour.
    const float s = std::min(r.width, r.height);
    const Vector2 o = r.center();
    // Colours are multiplied, so a white image leaves the gift as painted and the image's alpha
    // fades it as a whole.
    auto tint = [&c](Color k) { return Color{k.r * c.r, k.g * c.g, k.b * c.b, k.a * c.a}; };
    const Color paper = tint({0.78f, 0.16f, 0.14f, 1}), lid = tint({0.9f, 0.22f, 0.18f, 1});
    const Color ribbon = tint({1, 0.8f, 0.25f, 1});
    // Everything stays within half of s from the centre, and the layers go from back to front:
    // box, lid, ribbon, bow.
    quad({o.x - s * 0.4f, o.y - s * 0.45f, s * 0.8f, s * 0.6f}, paper, s * 0.04f, nullptr);
    quad({o.x - s * 0.46f, o.y + s * 0.1f, s * 0.92f, s * 0.2f}, lid, s * 0.04f, nullptr);
    quad({o.x - s * 0.07f, o.y - s * 0.45f, s * 0.14f, s * 0.75f}, ribbon, 0, nullptr);
    for (float side : {-1.0f, 1.0f})
        triangle({o.x, o.y + s * 0.3f}, {o.x + side * s * 0.3f, o.y + s * 0.48f},
                 {o.x + side * s * 0.26f, o.y + s * 0.3f}, ribbon, ribbon, ribbon);
}

// Draws the sign for a control from plain triangles and returns false, with nothing added, for one
// that has no sign.
bool UiDrawList::controlIcon(const std::string& control, UiRect r) {
    const Vector2 o = r.center();
    const float s = std::min(r.width, r.height) * 0.5f, t = std::max(2.0f, s * 0.22f);
    const Color k{1, 1, 1, 0.95f};
    auto bar = [&](Vector2 a, Vector2 b, float w) {
        // n is half the thickness at right angles to the bar, so the two triangles form a
        // rectangle around the line from a to b.
        const Vector2 d = (b - a).normalized(), n = Vector2{-d.y, d.x} * (w * 0.5f);
        triangle(a - n, b - n, b + n, k, k, k);
        triangle(a - n, b + n, a + n, k, k, k);
    };
    // An arc of the circle `radius` round `c` from `a0` to `a1` radians, `w` thick.
    auto arc = [&](Vector2 c, float radius, float a0, float a1, float w) {
        // Fourteen straight pieces stand in for the curve, whatever its length. Their ends share
        // the same angles, so no gaps open between them.
        const int n = 14;
        for (int i = 0; i < n; ++i) {
            const float u0 = a0 + (a1 - a0) * static_cast<float>(i) / n,
                        u1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / n;
            const Vector2 d0{std::cos(u0), std::sin(u0)}, d1{std::cos(u1), std::sin(u1)};
            const float in = radius - w * 0.5f, out = radius + w * 0.5f;
            triangle(c + d0 * in, c + d0 * out, c + d1 * out, k, k, k);
            triangle(c + d0 * in, c + d1 * out, c + d1 * in, k, k, k);
        }
    };
    auto head = [&](Vector2 tip, Vector2 dir, float size) {  // an arrowhead pointing along `dir`
        const Vector2 d = dir.normalized(), n{-d.y, d.x};
        triangle(tip, tip - d * size + n * size * 0.7f, tip - d * size - n * size * 0.7f, k, k, k);
    };
    if (control == "Fire") {  // cross-hairs
        arc(o, s * 0.62f, 0, 2 * kPi, t * 0.8f);
        for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
            bar(o + d * s * 0.3f, o + d * s, t * 0.8f);
        return true;
    }
    if (control == "Reload") {  // a turning arrow
        // The arc leaves a gap of 0.8 radians on the right. The arrowhead sits at its upper end
        // and points down into the gap, which reads as a clockwise turn.
        arc(o, s * 0.7f, 0.5f, 2 * kPi - 0.3f, t);
        head(o + Vector2{std::cos(0.5f), std::sin(0.5f)} * s * 0.7f + Vector2{0.25f, -0.6f} * (s * 0.35f), {0.3f, -1},
             s * 0.45f);
        return true;
    }
    if (control == "Jump" || control == "Forward") {  // up
        bar(o - Vector2{0, s * 0.9f}, o + Vector2{0, s * 0.3f}, t);
        head(o + Vector2{0, s}, {0, 1}, s * 0.7f);
        return true;
    }
    if (control == "Zoom") {  // a magnifier
        arc(o + Vector2{-s * 0.2f, s * 0.2f}, s * 0.55f, 0, 2 * kPi, t);
        bar(o + Vector2{s * 0.2f, -s * 0.2f}, o + Vector2{s * 0.85f, -s * 0.85f}, t * 1.3f);
        return true;
    }
    if (control == "Throw Grenade") {  // the caller's call going out
        // A dot at the left stands for the caller, and two arcs centred on it open to the right,
        // 0.8 radians to each side.
        ring(o + Vector2{-s * 0.6f, 0}, 0, s * 0.22f, k, k, 12);
        for (float radius : {0.55f, 1.0f}) arc(o + Vector2{-s * 0.6f, 0}, s * radius, -0.8f, 0.8f, t * 0.8f);
        return true;
    }
    if (control == "Select Next Weapon") {  // two arrows passing
        bar(o + Vector2{-s * 0.9f, s * 0.35f}, o + Vector2{s * 0.4f, s * 0.35f}, t);
        head(o + Vector2{s * 0.95f, s * 0.35f}, {1, 0}, s * 0.55f);
        bar(o + Vector2{s * 0.9f, -s * 0.35f}, o + Vector2{-s * 0.4f, -s * 0.35f}, t);
        head(o + Vector2{-s * 0.95f, -s * 0.35f}, {-1, 0}, s * 0.55f);
        return true;
    }
    if (control == "Sprint") {  // a double chevron ahead
        // Each pass draws one chevron with its peak 0.55 above its feet, so the two peaks are at
        // 0.1 and 0.8 of s.
        for (float y : {-0.45f, 0.25f}) {
            bar(o + Vector2{-s * 0.75f, s * y}, o + Vector2{0, s * (y + 0.55f)}, t);
            bar(o + Vector2{0, s * (y + 0.55f)}, o + Vector2{s * 0.75f, s * y}, t);
        }
        return true;
    }
    return false;
}

bool UiDrawList::icon(const std::string& sprite, UiRect r, Color c) {
    // Cream and gold on the buttons' green, drawn in the square at the rectangle's centre.
    const float s = std::min(r.width, r.height) * 0.5f;
    const Vector2 o = r.center();
    auto tint = [&c](Color k) { return Color{k.r * c.r, k.g * c.g, k.b * c.b, k.a * c.a}; };
    const Color cream = tint({1, 0.95f, 0.82f, 1}), gold = tint({0.98f, 0.78f, 0.25f, 1}),
                shade = tint({0.12f, 0.2f, 0.12f, 1});
    auto bar = [&](Vector2 a, Vector2 b, float t, Color k) {
        const Vector2 d = (b - a).normalized(), n = Vector2{-d.y, d.x} * (t * 0.5f);
        triangle(a - n, b - n, b + n, k, k, k);
        triangle(a - n, b + n, a + n, k, k, k);
    };
    if (sprite == "icon_shop") {
        // A price tag hanging askew: a pointed card with a string hole.
        const Vector2 u = Vector2{0.8f, 0.6f}, v = Vector2{-0.6f, 0.8f};
        auto at = [&](float x, float y) { return o + (u * x + v * y) * (s * 1.15f); };
        triangle(at(-0.35f, -0.45f), at(0.75f, -0.45f), at(0.75f, 0.45f), cream, cream, cream);
        triangle(at(-0.35f, -0.45f), at(0.75f, 0.45f), at(-0.35f, 0.45f), cream, cream, cream);
        triangle(at(-0.35f, -0.45f), at(-0.35f, 0.45f), at(-0.8f, 0), cream, cream, cream);
        ring(at(-0.42f, 0), 0, s * 0.12f, shade, shade, 12);
        bar(at(0.0f, -0.12f), at(0.5f, -0.12f), s * 0.1f, gold);
        bar(at(0.0f, 0.12f), at(0.38f, 0.12f), s * 0.1f, gold);
        return true;
    }
    if (sprite == "icon_daily") {
        // gift() measures by the full side rather than the half, hence the square of 2 * s.
        gift({o.x - s, o.y - s, 2 * s, 2 * s}, c);
        return true;
    }
    if (sprite == "icon_trophies") {
        // A gold cup: handles behind the bowl, a stem, a two-step base.
        for (float side : {-1.0f, 1.0f})
            ring({o.x + side * s * 0.52f, o.y + s * 0.38f}, s * 0.13f, s * 0.26f, gold, gold, 16);
        triangle({o.x - s * 0.62f, o.y + s * 0.8f}, {o.x + s * 0.62f, o.y + s * 0.8f},
                 {o.x + s * 0.22f, o.y - s * 0.05f}, gold, gold, gold);
        triangle({o.x - s * 0.62f, o.y + s * 0.8f}, {o.x + s * 0.22f, o.y - s * 0.05f},
                 {o.x - s * 0.22f, o.y - s * 0.05f}, gold, gold, gold);
        quad({o.x - s * 0.08f, o.y - s * 0.5f, s * 0.16f, s * 0.5f}, gold, 0, nullptr);
        quad({o.x - s * 0.36f, o.y - s * 0.66f, s * 0.72f, s * 0.18f}, gold, s * 0.04f, nullptr);
        quad({o.x - s * 0.5f, o.y - s * 0.86f, s * 1.0f, s * 0.22f}, cream, s * 0.05f, nullptr);
        return true;
    }
    if (sprite == "icon_settings") {
        // A gear: eight teeth round a wheel with a hole.
        for (int i = 0; i < 8; ++i) {
            const float a = kPi * 2 * static_cast<float>(i) / 8;
            const Vector2 d{std::cos(a), std::sin(a)};
            bar(o + d * (s * 0.45f), o + d * (s * 0.9f), s * 0.3f, cream);
        }
        ring(o, s * 0.24f, s * 0.68f, cream, cream, 24);
        return true;
    }
    return false;
}

// Handles reticles, the hit marker, badges, icons and the hint arrow. True means the sprite has
// been drawn; false means nothing was added and the caller should go on.
bool UiDrawList::picture(const std::string& sprite, UiRect r, Color c) {
    const Vector2 ctr = r.center();
    const float half = std::min(r.width, r.height) * 0.5f;
    const Color dark{0.02f, 0.02f, 0.02f, c.a * 0.75f};
    // A bar from a to b, `t` thick, with a dark rim so it reads on sky and on reeds alike.
    auto stroke = [&](Vector2 a, Vector2 b, float t, Color col) {
        Vector2 d = (b - a).normalized(), n{-d.y, d.x};
        // The first pass is the dark bar, 2.5 pixels thicker and 1.25 longer at both ends; the
        // second lays the coloured bar over it, where ext is zero.
        for (auto [w, k] : {std::pair{t + 2.5f, dark}, std::pair{t, col}}) {
            Vector2 ext = d * (w - t) * 0.5f, o = n * (w * 0.5f);
            Vector2 a0 = a - ext, b0 = b + ext;
            triangle(a0 - o, b0 - o, b0 + o, k, k, k);
            triangle(a0 - o, b0 + o, a0 + o, k, k, k);
        }
    };
    auto dot = [&](Vector2 p, float radius, Color col) {
        ring(p, 0, radius + 1.5f, dark, dark, 20);
        ring(p, 0, radius, col, col, 20);
    };
    const float t = std::max(2.0f, half * 0.09f);
    if (sprite == "reticle_cross") {
        const float gap = half * 0.28f;
        for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
            stroke(ctr + d * gap, ctr + d * half * 0.9f, t, c);
        dot(ctr, t * 0.6f, c);
        return true;
    }
    if (sprite == "reticle_dot") {
        dot(ctr, std::max(2.5f, half * 0.16f), c);
        return true;
    }
    if (sprite == "reticle_circle") {
        const float radius = half * 0.75f;
        // The dark ring goes first and is 1.2 pixels wider on both sides, so it remains visible as
        // a thin outline.
        ring(ctr, radius - t * 0.5f - 1.2f, radius + t * 0.5f + 1.2f, dark, dark, 48);
        ring(ctr, radius - t * 0.5f, radius + t * 0.5f, c, c, 48);
        dot(ctr, t * 0.6f, c);
        return true;
    }
    if (sprite == "hitmarker") {
        // Four short diagonal strokes around the centre, clear of the reticle's own arms.
        for (Vector2 d : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{-1, -1}}) {
            const Vector2 u = d.normalized();
            stroke(ctr + u * half * 0.35f, ctr + u * half * 0.95f, t * 1.1f, c);
        }
        return true;
    }
    // The prefix is enough, so sprites named badge-something share one ribbon.
    if (sprite.rfind("badge", 0) == 0) {
        // A gold ribbon with a star at each end; the praise itself is the badge's label.
        const float rim = std::max(2.0f, r.height * 0.05f);
        const Color edge{0.45f, 0.28f, 0.05f, c.a}, gold{0.95f, 0.74f, 0.22f, c.a};
        quad(r, edge, r.height * 0.5f, nullptr);
        quad({r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim}, gold, r.height * 0.5f - rim, nullptr);
        const float sr = r.height * 0.3f;
        for (float x : {r.xMin() + r.height * 0.5f, r.xMax() - r.height * 0.5f})
            star({x - sr, ctr.y - sr, 2 * sr, 2 * sr}, Color{1, 0.97f, 0.85f, c.a});
        return true;
    }
    if (sprite.rfind("icon_", 0) == 0) return icon(sprite, r, c);
    if (sprite == "hint_hand") {
        // An arrow bobbing down at the caller below it.
        const float bob = std::sin(Time::unscaledTime() * 6.0f) * half * 0.12f;
        const Vector2 tip{ctr.x, r.yMin() + half * 0.15f + bob}, base{ctr.x, r.yMax() - half * 0.1f + bob};
        const float head = half * 0.55f;
        const Color yellow{1, 0.85f, 0.2f, c.a};
        // The shaft stops at 0.8 of the head's height above the tip, inside the wider triangle, so
        // its square end is hidden.
        stroke(base, tip + Vector2{0, head * 0.8f}, half * 0.32f, yellow);
        const Vector2 l{tip.x - head, tip.y + head}, rr{tip.x + head, tip.y + head};
        const Vector2 o{0, -3.0f};
        triangle(tip + o, l + Vector2{-2.5f, 1.5f}, rr + Vector2{2.5f, 1.5f}, dark, dark, dark);
        triangle(tip, l, rr, yellow, yellow, yellow);
        return true;
    }
    return false;
}

// Gives the lens circle that scope() draws, so a caller that asks for it gets the same centre and
// radius as the mask on screen.
void UiDrawList::ScopeView(UiRect r, Vector2& centre, float& radius) { ScopeLayout::Lens(r, centre, radius); }

void UiDrawList::triangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    // A huge half size keeps the rounded-box test inside: the colours alone shape it.
    for (auto [p, col] : {std::pair{a, ca}, std::pair{b, cb}, std::pair{c, cc}})
        vertices_.push_back({p.x, p.y, 0, 0, col.r, col.g, col.b, col.a, 0, 0, 1e6f, 1e6f, 0, 0});
}

// Colours blend from the inner edge to the outer, which gives soft edges when one of them is
// transparent. An inner radius of 0 makes a filled disc, where the second triangle of each slice
// has no area.
void UiDrawList::ring(Vector2 ctr, float inner, float outer, Color cin, Color cout, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        Vector2 i0 = ctr + d0 * inner, i1 = ctr + d1 * inner, o0 = ctr + d0 * outer, o1 = ctr + d1 * outer;
        triangle(i0, o0, o1, cin, cout, cout);
        triangle(i0, o1, i1, cin, cout, cin);
    }
}

void UiDrawList::scope(const std::string& sprite, UiRect r) {
    Vector2 ctr;
    float rad = 0;
    ScopeView(r, ctr, rad);
    const Color black{0.01f, 0.01f, 0.012f, 1}, clear{0.01f, 0.01f, 0.012f, 0};
    const float aa = 1.5f;
    // The mask: from the view's rim out to the element's edges, one slice per angle step; the four
    // corner angles are slices of their own so the edges stay straight.
    std::vector<float> angles;
    for (int i = 0; i < 96; ++i) angles.push_back(2 * kPi * static_cast<float>(i) / 96.0f);
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // atan2 answers between -pi and pi, so negative corner angles are moved up a turn to sort
    // among the even ones.
    for (float a : {std::atan2(hy, hx), std::atan2(hy, -hx), std::atan2(-hy, -hx), std::atan2(-hy, hx)})
        angles.push_back(a < 0 ? a + 2 * kPi : a);
    std::sort(angles.begin(), angles.end());
    // Repeats the first angle a full turn later so that the last slice closes the mask.
    angles.push_back(angles.front() + 2 * kPi);
    auto edge = [&](float a) {
        Vector2 d{std::cos(a), std::sin(a)};
        // Distance along the ray to the nearer of the vertical and horizontal sides. With hx = 100
        // and hy = 50, angle 0 gives 100, while 45 degrees gives min(141, 71) and meets the upper
        // side at (50, 50). The large fallback replaces a division by nearly zero. It is measured
        // from the rectangle's middle, so it holds for a lens centred there.
        float t = std::min(std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e9f,
                           std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e9f);
        return ctr + d * t;
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        float a0 = angles[i], a1 = angles[i + 1];
        Vector2 i0 = ctr + Vector2{std::cos(a0), std::sin(a0)} * (rad + aa);
        Vector2 i1 = ctr + Vector2{std::cos(a1), std::sin(a1)} * (rad + aa);
        triangle(i0, edge(a0), edge(a1), black, black, black);
        triangle(i0, edge(a1), i1, black, black, black);
    }
    // Bridges the 3 pixels between clear glass and black mask with a fade. The mask starts at rad
    // + aa, exactly where this ring ends.
    ring(ctr, rad - aa, rad + aa, clear, black, 128);
    // The tube's own shadow just inside the rim.
    ring(ctr, rad * 0.8f, rad - aa, clear, Color{0.01f, 0.01f, 0.012f, 0.5f}, 96);

    const Color ink{0.03f, 0.03f, 0.03f, 0.92f};
    // Line thickness follows the lens, 2.4 pixels at a radius of 400, but does not fall below 1.5.
    const float t = std::max(1.5f, rad * 0.006f);
    auto bar = [&](float x0, float y0, float x1, float y1) {
        // Corners may come in either order, as quad() needs a positive width and height.
        quad({std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)}, ink, 0, nullptr);
    };
    if (sprite == "scope_deer") {
        // Duplex cross-hairs: thick posts outside, fine lines in the middle, range dots on the fine lines.
        bar(ctr.x - rad, ctr.y - t * 0.5f, ctr.x + rad, ctr.y + t * 0.5f);
        bar(ctr.x - t * 0.5f, ctr.y - rad, ctr.x + t * 0.5f, ctr.y + rad);
        // The posts run from the rim halfway to the centre on the left, right and bottom; above
        // the centre just the fine line remains.
        const float post = 4 * t, from = rad * 0.5f;
        bar(ctr.x - rad, ctr.y - post * 0.5f, ctr.x - from, ctr.y + post * 0.5f);
        bar(ctr.x + from, ctr.y - post * 0.5f, ctr.x + rad, ctr.y + post * 0.5f);
        bar(ctr.x - post * 0.5f, ctr.y - rad, ctr.x + post * 0.5f, ctr.y - from);
        for (int i = 1; i <= 4; ++i) {
            // Dots divide the fine part into fifths: with rad = 500, `from` is 250 and they sit at
            // 50, 100, 150 and 200.
            float d = from * static_cast<float>(i) / 5.0f;
            for (Vector2 p : {Vector2{ctr.x + d, ctr.y}, Vector2{ctr.x - d, ctr.y}, Vector2{ctr.x, ctr.y - d}})
                ring(p, 0, t * 1.6f, ink, ink, 12);
        }
        ring(ctr, 0, t * 1.4f, Color{0.9f, 0.12f, 0.08f, 1}, Color{0.9f, 0.12f, 0.08f, 1}, 16);
    } else {
        // Birds move: a ring to lead them with, a dot and short ticks.
        const float ringR = rad * 0.3f;
        ring(ctr, ringR - t * 0.5f, ringR + t * 0.5f, ink, ink, 96);
        ring(ctr, 0, t * 1.8f, ink, ink, 16);
        for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            Vector2 a = ctr + d * (ringR + 2 * t), b = ctr + d * (rad * 0.55f);
            // Half the thickness is added across the tick and not along it: for d = (1, 0) only y
            // is widened. Ticks pointing left or down give swapped corners, which bar() sorts out.
            bar(a.x - (d.x == 0 ? t * 0.5f : 0), a.y - (d.y == 0 ? t * 0.5f : 0), b.x + (d.x == 0 ? t * 0.5f : 0),
                b.y + (d.y == 0 ? t * 0.5f : 0));
        }
    }
}

void UiDrawList::flag(const FlagArt::Flag& f, UiRect r, float alpha, const UiRect* clip) {
    auto tint = [alpha](Color c) { return Color{c.r, c.g, c.b, c.a * alpha}; };
    // A thin dark edge keeps a white band apart from a light panel behind it.
    const float edge = std::max(1.0f, std::min(r.width, r.height) * 0.03f);
    quad(r, tint({0.1f, 0.1f, 0.1f, 0.8f}), 0, clip);
    const UiRect in{r.x + edge, r.y + edge, r.width - 2 * edge, r.height - 2 * edge};
    // Weights are relative: 1, 2, 1 fills 0 to 0.25, 0.25 to 0.75 and 0.75 to 1. Without bands the
    // loop below does not run, so the zero total is not divided by.
    float total = 0;
    for (const FlagArt::Band& b : f.bands) total += b.weight;
    float at = 0;
    for (const FlagArt::Band& b : f.bands) {
        const float from = at / total, to = (at + b.weight) / total;
        at += b.weight;
        UiRect band = in;
        if (f.vertical) {
            band.x = in.x + in.width * from;
            band.width = in.width * (to - from);
        } else {  // stacked from the top; y is up
            band.y = in.yMax() - in.height * to;
            band.height = in.height * (to - from);
        }
        quad(band, tint(b.color), 0, clip);
    }
    if (f.cross) {
        // Both bars take their thickness from the height, so the arms are equally thick on a wide
        // flag.
        const float t = in.height * 0.2f;
        quad({in.x, in.center().y - t * 0.5f, in.width, t}, tint(*f.cross), 0, clip);
        quad({in.center().x - t * 0.5f, in.y, t, in.height}, tint(*f.cross), 0, clip);
    }
}

// Adds a rounded box as two triangles. The visible part sets the corners, while the centre and
// half size come from the full rectangle, so a clipped box keeps its rounding and its cut edges
// stay straight.
void UiDrawList::quad(UiRect r, Color c, float radius, const UiRect* clip) {
    UiRect shown = r;
    if (clip && !Intersect(r, *clip, shown)) return;
    Vector2 ctr = r.center();
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // Notes a square-cornered box that covers the whole screen at an alpha of 0.6 or more, whether
    // it is fully opaque, and the range of its six vertices. The range is taken before they are
    // added, and a later such box replaces an earlier one.
    if (radius <= 0 && c.a >= 0.6f && shown.xMin() <= 0 && shown.yMin() <= 0 && shown.xMax() >= screen_.x &&
        shown.yMax() >= screen_.y)
        cover_ = {true, c.a >= 1, vertices_.size(), vertices_.size() + 6};
    auto v = [&](float x, float y) {
        // Position, unused texture coordinates, colour, offset from the centre, half size, radius,
        // and 0 for untextured: the order must match the shader's attributes.
        vertices_.push_back({x, y, 0, 0, c.r, c.g, c.b, c.a, x - ctr.x, y - ctr.y, hx, hy, radius, 0});
    };
    v(shown.xMin(), shown.yMin());
    v(shown.xMax(), shown.yMin());
    v(shown.xMax(), shown.yMax());
    v(shown.xMin(), shown.yMin());
    v(shown.xMax(), shown.yMax());
    v(shown.xMin(), shown.yMax());
}

void UiDrawList::glyph(UiRect r, UiRect uv, Color c, const UiRect* clip) {
    UiRect shown = r;
    if (clip && !Intersect(r, *clip, shown)) return;
    // Texture coordinates follow the clipped edges proportionally.
    auto u = [&](float x) { return uv.x + uv.width * (x - r.x) / r.width; };
    // A letter with its lower half cut off starts halfway through its texture height, so the rest
    // keeps its shape instead of being squeezed.
    auto w = [&](float y) { return uv.y + uv.height * (y - r.y) / r.height; };
    // The closing 1 selects the atlas branch in the shader, which ignores the shape values, so
    // they stay zero.
    auto v = [&](float x, float y) { vertices_.push_back({x, y, u(x), w(y), c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 1}); };
    v(shown.xMin(), shown.yMin());
    v(shown.xMax(), shown.yMin());
    v(shown.xMax(), shown.yMax());
    v(shown.xMin(), shown.yMin());
    v(shown.xMax(), shown.yMax());
    v(shown.xMin(), shown.yMax());
}

}  // namespace rw
