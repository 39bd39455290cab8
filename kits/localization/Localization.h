#pragma once
// The game's translations: the list of languages (data/languages.json, index = the stored
// language number) and one gettext catalogue per language (data/locale/<code>.po). Texts are
// looked up by their source (English) wording. Runs of digits in a text stand for numbers that
// change at run time: "COMPLETED 45%" is looked up as "COMPLETED {0}%" and the numbers go back
// into the translation's placeholders, so a translator may move them. A plural entry takes the
// form its catalogue's rule gives for the text's first number ("shoot {0} ducks" with 21 in
// Russian). A text with no entry shows as it is. Process-wide, main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "kits/localization/PoCatalogue.h"

namespace rw::loc {

struct Language {
    std::string code;  // the catalogue's file name, e.g. "de"
    std::string name;  // in the language itself, e.g. "Deutsch"
};

class Localization {
public:
    // A language list longer than this is refused before any catalogue is read.
    static constexpr size_t kMaxLanguages = 64;

    // Reads the language list (e.g. data/languages.json) and `localeDir`/<code>.po for every
    // language. Throws DataError naming the file, the line and the field on a bad or missing file;
    // what was loaded before stays. Keeps the current language index when it still exists.
    static void Load(const std::string& languagesPath, const std::string& localeDir);
    static void Unload();
    static bool loaded();

    static const std::vector<Language>& Languages();
    // Index into Languages(); one out of range selects language 0. Every label shows the new
    // language from its next draw.
    static void SetLanguage(int index);
    static int CurrentLanguage();

    // The language the system asks for, as an index into Languages(): the first of LC_ALL,
    // LC_MESSAGES and LANG that is set and not empty (the order the C library gives them) decides;
    // English (0) when it names no language of the list, or is "C" or "POSIX".
    static int SystemLanguage();
    // The index of the language a locale name ("pt_BR.UTF-8", "de_DE@euro", "fr") is in; -1 for
    // none of the list.
    static int LanguageOfLocale(std::string_view locale);
    static const PoCatalogue* Catalogue(int index);  // null out of range

    // `source` in the current language.
    static std::string Translate(const std::string& source);
    // `source` in language `index` (out of range: as it is).
    static std::string TranslateIn(int index, const std::string& source);

    // ---- the number placeholders (pure) ----------------------------------------------------------
    // `source` with each run of ASCII digits replaced by {0}, {1}, ... in order; the runs go to
    // `numbers` when given.
    static std::string KeyOf(std::string_view source, std::vector<std::string>* numbers = nullptr);
    // `pattern` with each {k} replaced by numbers[k]; a placeholder with no number stays as written.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& numbers);
};

}  // namespace rw::loc
