#pragma once
// The interface as triangles, GPU-free: every enabled canvas (in drawing order), every active element
// below it in hierarchy order, as screen-pixel vertices (origin lower-left, y up). Solid shapes carry
// their rectangle so the shader rounds their corners; text carries atlas coordinates.
//
// Sprite names (Image::sprite) choose a shape: "" square; names containing "Circle", "Knob" or
// "Handle" fully round; anything else a panel with rounded corners. A pressed button darkens, a
// button that cannot be pressed fades.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace rw {

class Canvas;
class Font;
class GameObject;
class Image;
class Text;

class UiDrawList {
public:
    struct Vertex {
        float x, y;          // pixels
        float u, v;          // atlas texels / size (text only)
        float r, g, b, a;
        float lx, ly;        // position relative to the shape's centre, pixels
        float hx, hy;        // the shape's half size, pixels
        float radius;        // corner radius, pixels
        float textured;      // 1 for text
    };
    // What was drawn, in order, for tests and the driver: one entry per image or text element.
    struct Item {
        const GameObject* object;
        UiRect pixels;       // the element's rectangle on screen
        bool text;
    };

    // Rebuilds the list for a screen of `screen` pixels. A null font skips text.
    void Build(const Font* font, Vector2 screen);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Item>& items() const { return items_; }

    static float CornerRadius(const Image& image, UiRect pixels, float pixelsPerUnit);

private:
    void visit(const GameObject& g, float scale, const UiRect* clip);
    void image(const Image& img, UiRect r, float scale, const UiRect* clip);
    void text(const Text& t, UiRect r, float scale, const UiRect* clip);
    void quad(UiRect r, Color c, float radius, const UiRect* clip);
    void glyph(UiRect r, UiRect uv, Color c, const UiRect* clip);

    const Font* font_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<Item> items_;
};

}  // namespace rw
