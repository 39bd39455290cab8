#pragma once
// Text entry. A click focuses the field; typed text goes to the focused field (EventSystem::TypeText,
// Backspace, Submit). Submitting, pressing anywhere else, or the field going inactive ends the edit
// and runs onEndEdit with the text. Typed text is UTF-8: invalid bytes and control characters are
// dropped, and characterLimit (0: none) counts characters, not bytes. A field focused with text in it
// holds that text as a whole: the first character typed replaces it, a Backspace clears it. While
// focused the label shows a blinking caret after the text.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rw {

class Text;

class InputField : public Selectable {
    RW_COMPONENT(InputField)
public:
    int characterLimit = 0;
    Handle<Text> textComponent;  // shows the text, when set
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; onValueChanged runs when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const;
    void Focus();
    // Ends the edit of the focused field, if any.
    static void EndEditOfFocused();
    static InputField* focused();

    // Editing the focused field.
    void Insert(std::string_view utf8);
    void Backspace();

    uint32_t pointerKinds() const override { return kPress | kClick; }
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) Focus();
    }
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

    // Real seconds the caret is shown, then hidden.
    static constexpr float kCaretBlinkSeconds = 0.5f;
    static constexpr const char* kCaret = "|";

    // `utf8` with invalid sequences and control characters removed.
    static std::string Sanitize(std::string_view utf8);
    static size_t CharacterCount(std::string_view utf8);

private:
    void set(std::string_view text, bool notify);
    void endEdit();
    void showText(bool caret);
    std::string text_;
    bool replaceOnType_ = false;  // the text was there before this edit began
};

}  // namespace rw
