#pragma once
// The interface as triangles, GPU-free: every enabled canvas (in drawing order), every active element
// below it in hierarchy order, as screen-pixel vertices (origin lower-left, y up). Solid shapes carry
// their rectangle so the shader rounds their corners; text carries atlas coordinates.
//
// Sprite names (Image::sprite) choose a shape: "" square; names containing "Circle", "Knob" or
// "Handle" fully round; "star" a five-pointed star (gold unless tinted); anything else a panel with
// rounded corners. A pressed button darkens, a button that cannot be pressed fades. On-screen sticks
// and touch buttons are round, and touch buttons carry a caption naming their control, under a
// pictogram of it where it has one; both are left
// out while InputDevice says the on-screen controls are not shown. Sprites named "scope..." are a
// rifle scope over the element's rectangle (dark all round a clear circle, with a reticle: "scope_deer" fine cross-hairs with
// range marks, any other a ring and dot for birds); their image colour is not used. Sprites named
// "flag_" + a language code are that language's flag (content/art FlagArt), in bands of colour.
// Sprites named "adicon_..." are the house ads' app icons (content/art AdIconArt). Sprites named
// "icon_shop", "icon_daily", "icon_trophies" and "icon_settings" are the menu's icons.
//
// After Build, Add* put more on top (the ad layer and banners), in screen pixels.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "render/gles/RichText.h"
#include "content/art/FlagArt.h"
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
        float x, y;  // pixels
        float u, v;  // atlas texels / size (text only)
        float r, g, b, a;
        float lx, ly;    // position relative to the shape's centre, pixels
        float hx, hy;    // the shape's half size, pixels
        float radius;    // corner radius, pixels
        float textured;  // 1 for text
    };
    // What was drawn, in order, for tests and the driver: one entry per image or text element.
    struct Item {
        const GameObject* object;  // null for what Add* drew
        UiRect pixels;             // the element's rectangle on screen
        bool text;
        std::string name = {};  // what Add* drew: its `name` argument
    };
    enum class Align { Left, Centre, Right };

    // Rebuilds the list for a screen of `screen` pixels. A null font skips text.
    void Build(const Font* font, Vector2 screen);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Item>& items() const { return items_; }

    // The last square shape that covers the whole screen, at least 60% opaque (a backdrop under a
    // panel): its vertices [first, end). Nothing drawn before an opaque one shows; what is drawn
    // before a dim one shows only through it, darkened.
    struct Cover {
        bool any = false, opaque = false;
        size_t first = 0, end = 0;
    };
    const Cover& cover() const { return cover_; }

    static float CornerRadius(const Image& image, UiRect pixels, float pixelsPerUnit);

    // A filled rectangle with rounded corners (radius in pixels, 0 square).
    void AddRect(const std::string& name, UiRect pixels, Color color, float radius = 0);
    // `height`, or less so that `text` fits in `width` pixels (unchanged without a font).
    float FitHeight(const std::string& text, float height, float width) const;
    // A house ad's picture (an "adicon_" sprite) over `pixels`.
    void AddIcon(const std::string& name, UiRect pixels, const std::string& sprite, float radius = 0);
    // One line of text, `height` pixels tall, centred vertically in `pixels`. Dropped without a font.
    void AddLabel(const std::string& name, UiRect pixels, const std::string& text, float height, Color color,
                  Align align = Align::Centre);
    // The caption of a touch button for its control: "Fire", "Zoom", "Switch", "Caller", ...
    static std::string ButtonCaption(const std::string& control);
    // The scope the sprite names, over `pixels`: the clear view's centre and radius, in pixels.
    static void ScopeView(UiRect pixels, Vector2& centre, float& radius);

private:
    void visit(const GameObject& g, float scale, const UiRect* clip);
    // The keyboard's and pad's focus (UiFocus), a gold frame over everything, listed as "FocusRing".
    void focusRing();
    void image(const Image& img, UiRect r, float scale, const UiRect* clip);
    void text(const Text& t, UiRect r, float scale, const UiRect* clip);
    void quad(UiRect r, Color c, float radius, const UiRect* clip);
    void triangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc);
    void ring(Vector2 centre, float inner, float outer, Color cin, Color cout, int segments);
    void flag(const FlagArt::Flag& f, UiRect r, float alpha, const UiRect* clip);
    void scope(const std::string& sprite, UiRect r);
    void star(UiRect r, Color c);
    // The interface's drawn pictures (reticles, hit marker, badges, hints) by sprite name; false
    // when the sprite names none of them.
    bool picture(const std::string& sprite, UiRect r, Color c);
    // The menu's icons beside the words ("icon_shop", "icon_daily", "icon_trophies", "icon_settings").
    bool icon(const std::string& sprite, UiRect r, Color c);
    // An on-screen control's pictogram, by the control it presses ("Fire", "Reload", ...), in white
    // over `r`; false for a control with none (its word alone says it).
    bool controlIcon(const std::string& control, UiRect r);
    void portrait(bool father, UiRect r, float alpha, float radius, const UiRect* clip);
    void adIcon(const std::string& sprite, UiRect r, float alpha, float radius, const UiRect* clip);
    // `rich` (optional) colours the line's bytes from `offset` of its plain text on.
    void line(const std::string& s, float x, float top, float k, Color c, const UiRect* clip,
              const RichText* rich = nullptr, size_t offset = 0);
    void gift(UiRect r, Color c);
    void glyph(UiRect r, UiRect uv, Color c, const UiRect* clip);

    const Font* font_ = nullptr;
    Vector2 screen_;
    Cover cover_;
    std::vector<Vertex> vertices_;
    std::vector<Item> items_;
};

}  // namespace rw
