#pragma once
// A text label on an element: UTF-8 string, font size in canvas units, colour and alignment within
// the element's rectangle. Labels let pointers through unless raycastTarget is set.
//
// `text` is the source (English) text; what is drawn is `Displayed()`, its translation through the
// process-wide translator that content installs. The engine knows no catalogue: with no translator
// installed a label shows its text as it is.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Graphic.h"

namespace rw {

class Text : public Graphic {
    RW_COMPONENT(Text)
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // font name the renderer resolves; empty: the default font
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    // False for what is not the game's own wording: a name the player typed, a line already
    // translated by whoever wrote it (a typewriter types the translation).
    bool localize = true;

    // What the label shows: the translation of `text` (or `text` itself when not localised).
    // Cached per label until the text or the translations change. Main thread only.
    const std::string& Displayed() const;

    // ---- the translation hook --------------------------------------------------------------------
    // Maps a source text to what shows; an empty function shows texts as they are.
    using Translator = std::function<std::string(const std::string& source)>;
    static void SetTranslator(Translator translator);
    static std::string Translate(const std::string& source);
    // Call when the translator's answers change (a new language): every label re-reads its text.
    static void TranslationsChanged();
    // Rises by one at every change of translator or language.
    static uint64_t TranslationGeneration();

private:
    mutable std::string shownSource_, shown_;
    mutable uint64_t shownGeneration_ = 0;
};

}  // namespace rw
