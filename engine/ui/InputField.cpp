/*
 * Keeps the text of an entry field and which one field has the focus, held in a single file-wide
 * handle. Every edit builds a whole new string and goes through set, which cleans it, cuts it,
 * stores it, redraws the label and then notifies. The caret exists only in the label, never in the
 * stored text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

namespace rw {

namespace {
Handle<InputField> gFocused;

}  // namespace

std::string InputField::Sanitize(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8::SequenceLength(s, i);
        if (n == 0) {  // a bad byte: dropped
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Only single bytes are tested, so tabs and newlines go while multi-byte characters pass
        // whole.
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

size_t InputField::CharacterCount(std::string_view s) { return Utf8::CodePoints(s); }

void InputField::set(std::string_view t, bool notify) {
    std::string clean = Sanitize(t);
    if (characterLimit > 0 && CharacterCount(clean) > static_cast<size_t>(characterLimit)) {
        // Walks whole characters to find the byte to cut at: with a limit of 3, "héllo" keeps
        // "hél", 4 bytes.
        size_t i = 0;
        for (int kept = 0; kept < characterLimit; ++kept) Utf8::Next(clean, i);
        clean.resize(i);
    }
    // Typing into a full field ends here, since the cut text equals the old one, and no handler
    // runs.
    if (clean == text_) return;
    text_ = std::move(clean);
    showText(isFocused());
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::showText(bool caret) {
    if (Text* label = textComponent.get()) {
        label->text = caret ? text_ + kCaret : text_;
        label->localize = false;  // what the player typed shows as typed
    }
}

void InputField::Update() {
    if (!isFocused()) return;
    // Even half-seconds show the caret: 1.2 s gives 2, shown; 1.6 s gives 3, hidden.
    const bool on = static_cast<int>(Time::unscaledTime() / kCaretBlinkSeconds) % 2 == 0;
    showText(on);
}

void InputField::SetText(std::string_view t) { set(t, true); }
void InputField::SetTextWithoutNotify(std::string_view t) { set(t, false); }

bool InputField::isFocused() const { return gFocused.get() == this; }
InputField* InputField::focused() { return gFocused.get(); }

void InputField::Focus() {
    if (isFocused() || !IsInteractable()) return;
    // The previous field's onEndEdit runs before this field takes the focus.
    EndEditOfFocused();
    gFocused = Handle<InputField>(this);
    replaceOnType_ = !text_.empty();
    showText(true);
}

void InputField::EndEditOfFocused() {
    if (InputField* f = gFocused.get()) f->endEdit();
}

void InputField::endEdit() {
    if (!isFocused()) return;
    // Cleared before onEndEdit runs, so a handler sees the field unfocused and a nested call
    // returns at the check above.
    gFocused.reset();
    replaceOnType_ = false;
    showText(false);
    onEndEdit.Invoke(text_);
}

void InputField::Insert(std::string_view utf8) {
    if (!isFocused()) return;
    // Input that cleans to nothing leaves the old text and the pending replacement in place.
    const bool replace = replaceOnType_ && !Sanitize(utf8).empty();
    if (replace) replaceOnType_ = false;
    set(replace ? std::string(utf8) : text_ + std::string(utf8), true);
}

void InputField::Backspace() {
    if (!isFocused() || text_.empty()) return;
    if (replaceOnType_) {
        replaceOnType_ = false;
        set("", true);
        return;
    }
    // The text is clean: its last character starts at the last byte that begins a sequence.
    size_t last = 0;
    // For "aé" (3 bytes) last ends at 1, leaving "a".
    for (size_t i = 0; i < text_.size();) {
        last = i;
        Utf8::Next(text_, i);
    }
    set(std::string_view(text_).substr(0, last), true);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    endEdit();
}

void InputField::RemapReferences(const CloneMap& map) { textComponent = map.Remap(textComponent); }

}  // namespace rw
