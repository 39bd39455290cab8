#include "render/gles/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "render/gles/Font.h"

namespace rw {

namespace {
UiRect Scaled(const UiRect& r, float k) { return {r.x * k, r.y * k, r.width * k, r.height * k}; }

bool Intersect(const UiRect& a, const UiRect& b, UiRect& out) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
}  // namespace

float UiDrawList::CornerRadius(const Image& img, UiRect r, float pixelsPerUnit) {
    const std::string& s = img.sprite;
    float half = std::min(r.width, r.height) * 0.5f;
    if (s.empty()) return 0;
    if (Contains(s, "Circle") || Contains(s, "Knob") || Contains(s, "Handle")) return half;
    return std::min(half, 18.0f * pixelsPerUnit);
}

void UiDrawList::Build(const Font* font, Vector2 screen) {
    font_ = font && font->loaded() ? font : nullptr;
    vertices_.clear();
    items_.clear();
    Canvas::SetScreenSize(screen);
    for (Canvas* c : Canvas::all()) {
        c->UpdateLayout();
        visit(*c->gameObject(), c->scaleFactor(), nullptr);
    }
}

void UiDrawList::visit(const GameObject& g, float scale, const UiRect* clip) {
    if (!g.activeInHierarchy()) return;
    auto* rt = g.GetComponent<RectTransform>();
    UiRect childClip;
    const UiRect* nextClip = clip;
    if (rt) {
        UiRect px = Scaled(rt->canvasRect(), scale);
        if (auto* img = g.GetComponent<Image>(); img && img->enabled()) image(*img, px, scale, clip);
        if (auto* t = g.GetComponent<Text>(); t && t->enabled()) text(*t, px, scale, clip);
        if (rt->clipChildren) {
            if (!clip) childClip = px;
            else if (!Intersect(px, *clip, childClip)) return;
            nextClip = &childClip;
        }
    }
    for (const auto& child : g.children())
        if (!child->GetComponent<Canvas>()) visit(*child, scale, nextClip);  // a nested canvas draws itself
}

void UiDrawList::image(const Image& img, UiRect r, float scale, const UiRect* clip) {
    Color c = img.color;
    if (auto* sel = img.gameObject()->GetComponent<Selectable>()) {
        if (!sel->IsInteractable()) c.a *= 0.5f;
        else if (sel->isPressed()) c = {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
    }
    UiRect seen;
    if (c.a <= 0 || (clip && !Intersect(r, *clip, seen))) return;
    items_.push_back({img.gameObject(), r, false});
    float radius = CornerRadius(img, r, scale);
    if (img.type != Image::Type::Filled || img.fillAmount() >= 1) {
        quad(r, c, radius, clip);
        return;
    }
    float f = img.fillAmount();
    if (f <= 0) return;
    switch (img.fillMethod) {
        case Image::FillMethod::Horizontal: {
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
            float a0 = start[std::clamp(img.fillOrigin, 0, 3)];
            float dir = img.fillClockwise ? -1.0f : 1.0f;
            Vector2 ctr = r.center();
            float rx = r.width * 0.5f, ry = r.height * 0.5f;
            int steps = std::max(3, static_cast<int>(48 * f));
            for (int i = 0; i < steps; ++i) {
                float t0 = a0 + dir * 2 * kPi * f * static_cast<float>(i) / static_cast<float>(steps);
                float t1 = a0 + dir * 2 * kPi * f * static_cast<float>(i + 1) / static_cast<float>(steps);
                Vector2 p[3] = {ctr, {ctr.x + rx * std::cos(t0), ctr.y + ry * std::sin(t0)},
                                {ctr.x + rx * std::cos(t1), ctr.y + ry * std::sin(t1)}};
                for (Vector2 q : p) vertices_.push_back({q.x, q.y, 0, 0, c.r, c.g, c.b, c.a, 0, 0, 1e6f, 1e6f, 0, 0});
            }
            break;
        }
    }
}

void UiDrawList::text(const Text& t, UiRect r, float scale, const UiRect* clip) {
    UiRect seen;
    if (!font_ || t.text.empty() || t.color.a <= 0 || (clip && !Intersect(r, *clip, seen))) return;
    items_.push_back({t.gameObject(), r, true});
    const float k = t.fontSize * scale / Font::kBakedHeight;  // atlas pixels to screen pixels
    const float lineH = font_->lineHeight() * k;
    // Greedy word wrap within the element's width.
    std::vector<std::string> lines;
    std::string line, word;
    auto width = [&](const std::string& s) { return font_->Measure(s) * k; };
    auto flushWord = [&] {
        if (word.empty()) return;
        std::string joined = line.empty() ? word : line + " " + word;
        if (t.wrap && !line.empty() && width(joined) > r.width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    };
    for (char ch : t.text) {
        if (ch == '\n') {
            flushWord();
            lines.push_back(line);
            line.clear();
        } else if (ch == ' ') {
            flushWord();
        } else {
            word += ch;
        }
    }
    flushWord();
    lines.push_back(line);

    using A = Text::Alignment;
    const int col = (t.alignment == A::UpperLeft || t.alignment == A::MiddleLeft || t.alignment == A::LowerLeft) ? 0
                    : (t.alignment == A::UpperRight || t.alignment == A::MiddleRight || t.alignment == A::LowerRight) ? 2
                                                                                                                      : 1;
    const int row = t.alignment <= A::UpperRight ? 0 : t.alignment <= A::MiddleRight ? 1 : 2;
    float blockH = lineH * static_cast<float>(lines.size());
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockH * 0.5f : r.yMin() + blockH;
    const Color c = t.color;
    const float inv = 1.0f / Font::kAtlasSize;
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::string& s = lines[li];
        float w = width(s);
        float pen = col == 0 ? r.xMin() : col == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
        float baseline = top - static_cast<float>(li) * lineH - font_->ascent() * k;
        for (size_t i = 0; i < s.size();) {
            const Font::Glyph& g = font_->glyph(Font::NextCodepoint(s, i));
            float gw = (g.x1 - g.x0) * k, gh = (g.y1 - g.y0) * k;
            if (gw > 0 && gh > 0) {
                UiRect q{pen + g.xoff * k, baseline - (g.yoff * k) - gh, gw, gh};
                glyph(q, {g.x0 * inv, g.y1 * inv, (g.x1 - g.x0) * inv, (g.y0 - g.y1) * inv}, c, clip);
            }
            pen += g.advance * k;
        }
    }
}

void UiDrawList::quad(UiRect r, Color c, float radius, const UiRect* clip) {
    UiRect shown = r;
    if (clip && !Intersect(r, *clip, shown)) return;
    Vector2 ctr = r.center();
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    auto v = [&](float x, float y) {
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
    auto w = [&](float y) { return uv.y + uv.height * (y - r.y) / r.height; };
    auto v = [&](float x, float y) {
        vertices_.push_back({x, y, u(x), w(y), c.r, c.g, c.b, c.a, 0, 0, 0, 0, 0, 1});
    };
    v(shown.xMin(), shown.yMin());
    v(shown.xMax(), shown.yMin());
    v(shown.xMax(), shown.yMax());
    v(shown.xMin(), shown.yMin());
    v(shown.xMax(), shown.yMax());
    v(shown.xMin(), shown.yMax());
}

}  // namespace rw
