/*
 * Keeps the loaded languages with their catalogues and translates texts by their source wording.
 * Load fills one process-wide state, SetLanguage picks the current entry, and Translate looks
 * texts up in that entry's catalogue. A lookup tries the exact wording first, then the wording
 * with its numbers replaced by placeholders, as a plural entry and then as a plain one. KeyOf and
 * Fill are the two halves of that replacement. Changes to the state are announced through
 * Text::TranslationsChanged.
 */
#include "kits/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace rw::loc {
namespace {

struct State {
    // Entry i here belongs to catalogues[i], so the two vectors must be replaced together.
    std::vector<Language> languages;
    std::vector<PoCatalogue> catalogues;  // same indexing
    // An index into both vectors, or 0 when nothing is loaded.
    int current = 0;
};
// A function-local static is built on first use, so callers do not depend on the initialisation
// order of globals.
State& state() {
    static State s;
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<Language> ReadLanguages(const std::string& path) {
    Json root = Json::ParseFile(path);
    const Json& list = root["languages"];
    if (!list.isArray() || list.size() == 0) list.fail("expected a list of languages");
    // Before any catalogue is read: each listed language costs the reading of its file.
    if (list.size() > Localization::kMaxLanguages)
        list.fail("lists " + std::to_string(list.size()) + " languages; at most " +
                  std::to_string(Localization::kMaxLanguages));
    std::vector<Language> out;
    for (const Json& item : list.items()) {
        Language l{item["code"].asString(), item["name"].asString()};
        // Load builds a file name from the code, so path characters such as '/' and '.' are
        // refused. "pt_BR" passes and "pt-BR" does not.
        const bool fileSafe = !l.code.empty() &&
                              l.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
                                  std::string::npos;
        if (!fileSafe) item["code"].fail("a language code is letters and '_' only");
        if (l.name.empty()) item["name"].fail("a language needs a name");
        for (const Language& seen : out)
            if (seen.code == l.code) item["code"].fail("\"" + l.code + "\" is listed twice");
        out.push_back(std::move(l));
    }
    root.refuseUnread();
    return out;
}

}  // namespace

void Localization::Load(const std::string& languagesPath, const std::string& localeDir) {
    // Everything is read into locals first. If a file throws, the state has not been touched and
    // the earlier languages stay in use.
    std::vector<Language> languages = ReadLanguages(languagesPath);
    std::vector<PoCatalogue> catalogues;
    for (const Language& l : languages) catalogues.push_back(PoCatalogue::ParseFile(localeDir + "/" + l.code + ".po"));
    State& s = state();
    s.languages = std::move(languages);
    s.catalogues = std::move(catalogues);
    // The new list may be shorter: with current 5 and three languages now, the choice goes back to
    // 0.
    if (s.current >= static_cast<int>(s.languages.size())) s.current = 0;
    Text::TranslationsChanged();
}

void Localization::Unload() {
    // Resets the current index as well, so a later Load starts from language 0.
    state() = State{};
    Text::TranslationsChanged();
}

bool Localization::loaded() { return !state().languages.empty(); }

const std::vector<Language>& Localization::Languages() { return state().languages; }

void Localization::SetLanguage(int index) {
    State& s = state();
    // With nothing loaded every index is out of range, so the call warns and ends at 0.
    if (index < 0 || index >= static_cast<int>(s.languages.size())) {
        Log::Warning("localization: no language " + std::to_string(index) + "; showing language 0");
        index = 0;
    }
    // Choosing the language already shown sends no change notice.
    if (s.current == index) return;
    s.current = index;
    Text::TranslationsChanged();
}

int Localization::CurrentLanguage() { return state().current; }

int Localization::LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]: only the language part picks the catalogue.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.empty()) return -1;
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::vector<Language>& list = Languages();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == lower) return static_cast<int>(i);
    // "C" and "POSIX" end here too unless the list has such a code: they are looked up as "c" and
    // "posix".
    return -1;
}

int Localization::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // The first variable with a value decides, even if its language is not listed: LC_ALL=C
        // with LANG=de gives 0, not German. The max turns the -1 for "not found" into language 0.
        return std::max(0, LanguageOfLocale(value));
    }
    return 0;
}

const PoCatalogue* Localization::Catalogue(int index) {
    const State& s = state();
    return index >= 0 && index < static_cast<int>(s.catalogues.size()) ? &s.catalogues[static_cast<size_t>(index)]
                                                                       : nullptr;
}

std::string Localization::Translate(const std::string& source) { return TranslateIn(state().current, source); }

std::string Localization::TranslateIn(int index, const std::string& source) {
    const PoCatalogue* c = Catalogue(index);
    if (!c || source.empty()) return source;
    // An exact entry wins, so a text with fixed digits can have a translation of its own.
    if (const std::string* exact = c->Find(source)) return *exact;
    std::vector<std::string> numbers;
    std::string key = KeyOf(source, &numbers);
    // Without digits the key equals the source, which the exact lookup has already missed.
    if (numbers.empty()) return source;
    if (const std::vector<std::string>* forms = c->FindPlural(key)) {
        // The first number is the count the forms agree with; one too big to read is "many".
        unsigned long n = numbers[0].size() <= 18 ? std::stoul(numbers[0]) : 1000000;
        const size_t form = static_cast<size_t>(c->pluralRule().Index(n));
        // The entry may hold fewer forms than the rule can name, so the index is held to the last
        // one: form 2 of a two-form entry uses form 1.
        return Fill((*forms)[std::min(form, forms->size() - 1)], numbers);
    }
    const std::string* pattern = c->Find(key);
    return pattern ? Fill(*pattern, numbers) : source;
}

// "LEVEL 07 OF 30" gives the key "LEVEL {0} OF {1}" and the numbers "07" and "30". They stay
// strings, so leading zeros survive the round trip through Fill.
std::string Localization::KeyOf(std::string_view source, std::vector<std::string>* numbers) {
    std::string key;
    int count = 0;
    for (size_t i = 0; i < source.size();) {
        if (!IsDigit(source[i])) {
            key += source[i++];
            continue;
        }
        size_t end = i;
        while (end < source.size() && IsDigit(source[end])) ++end;
        if (numbers) numbers->emplace_back(source.substr(i, end - i));
        key += "{" + std::to_string(count++) + "}";
        i = end;
    }
    return key;
}

std::string Localization::Fill(std::string_view pattern, const std::vector<std::string>& numbers) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            size_t end = i + 1;
            while (end < pattern.size() && IsDigit(pattern[end])) ++end;
            // The distance from '{' to '}' is one more than the digit count, so one to three
            // digits are accepted. This also keeps the number small enough for stoul.
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && end - i <= 4) {
                size_t k = std::stoul(std::string(pattern.substr(i + 1, end - i - 1)));
                if (k < numbers.size()) {
                    out += numbers[k];
                    i = end + 1;
                    continue;
                }
            }
        }
        // Braces that form no usable placeholder are copied like other characters. Inserted
        // numbers go straight to the output and are not scanned again.
        out += pattern[i++];
    }
    return out;
}

}  // namespace rw::loc
