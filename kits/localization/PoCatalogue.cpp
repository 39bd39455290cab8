/*
 * Parses PO text with a small state machine and hands the finished tables to the catalogue. Run
 * cuts and trims the lines, Line sorts them into comments, continuation strings and keywords,
 * Keyword moves field_ on, and Append adds decoded text to the field it names. Finish closes an
 * entry at a blank line, at the next entry's first keyword or at the end of the text, and there
 * drops it, reads it as the header or stores it through Add. Errors leave as DataError, so a
 * catalogue comes only from text read to its end.
 */
#include "kits/localization/PoCatalogue.h"

#include <cctype>
#include <optional>

#include "engine/core/BoundedFile.h"
#include "engine/core/Json.h"

namespace rw::loc {
namespace {

// The order matters: Finish takes an open field below Str as an entry still lacking its msgstr.
enum class Field { None, Context, Id, IdPlural, Str };

struct Entry {
    std::string context, msgid, msgidPlural;
    std::vector<std::string> forms = std::vector<std::string>(1);  // msgstr, or msgstr[0], msgstr[1], ...
    // hasContext tells an empty msgctxt from none at all: the two give different keys, and an
    // empty msgid is the header only without one.
    bool hasContext = false, hasId = false, plural = false, fuzzy = false, obsolete = false;
    int line = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw DataError(file + ":" + std::to_string(line) + ": " + what);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A C-style quoted string, the whole of `s`, with the escapes PO files use.
std::string Unquote(std::string_view s, const std::string& file, int line) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') Fail(file, line, "expected a quoted string");
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"') Fail(file, line, "unescaped quote inside a string");
        if (c != '\\') {
            out += c;
            continue;
        }
        // The last character is the closing quote, so an escape needs one more before it. In "a\"
        // the backslash is at index 2 of 4 characters, and 2 + 2 >= 4 fails rather than taking the
        // closing quote as escaped.
        if (i + 2 >= s.size()) Fail(file, line, "a string ends in a backslash");
        char e = s[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case '\\':
            case '"':
            case '\'':
            case '?': out += e; break;
            case 'x': {
                // C takes every hex digit that follows; past two the value no longer fits a byte.
                int v = 0, digits = 0;
                // The bound keeps the closing quote out of reach. \x41 gives 4 * 16 + 1 = 65, and
                // so does \x041, as leading zeros are harmless. Testing v at each digit past the
                // second also stops a long run from overflowing it.
                while (i + 2 < s.size() && HexValue(s[i + 1]) >= 0) {
                    v = v * 16 + HexValue(s[++i]);
                    if (++digits > 2 && v > 0xFF) Fail(file, line, "a \\x escape past 0xFF");
                }
                if (digits == 0) Fail(file, line, "bad \\x escape");
                out += static_cast<char>(v);
                break;
            }
            default:
                if (e < '0' || e > '7') Fail(file, line, std::string("unknown escape \\") + e);
                int v = e - '0';
                // Up to two more digits, three in all as in C: \101 gives (1 * 8 + 0) * 8 + 1 =
                // 65, while \400 comes to 256 and is refused below.
                for (int k = 0; k < 2 && i + 2 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++k)
                    v = v * 8 + (s[++i] - '0');
                if (v > 0xFF) Fail(file, line, "bad octal escape");
                out += static_cast<char>(v);
        }
    }
    return out;
}

// The value of header field `name` ("Name: value\n"), or empty.
std::string HeaderField(const std::string& header, const std::string& name) {
    for (size_t at = 0; at < header.size();) {
        size_t end = header.find('\n', at);
        std::string_view line(header.data() + at, (end == std::string::npos ? header.size() : end) - at);
        // The colon is part of the match, so a longer field name with the same start does not
        // count. A field left blank reads the same as a missing one.
        if (line.starts_with(name + ":")) return std::string(Trim(line.substr(name.size() + 1)));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {};
}

// The header's charset must be UTF-8: the game's texts and its font work in UTF-8 only.
void CheckHeader(const std::string& header, const std::string& file, int line) {
    const std::string key = "charset=";
    size_t at = header.find(key);
    if (at == std::string::npos) return;
    size_t end = header.find_first_of(" ;\n", at);
    std::string charset = header.substr(at + key.size(),
                                        end == std::string::npos ? std::string::npos : end - at - key.size());
    for (char& c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // charset=CHARSET is the placeholder in an unfilled gettext header, so it passes, as does a
    // header that names no charset.
    if (charset != "utf-8" && charset != "charset")
        Fail(file, line, "the header's charset is " + charset + ", not UTF-8");
}

// Good for one text, since Run moves the result out. It holds a view of the text and a reference
// to the file name, so both must outlive it.
class Reader {
public:
    Reader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    struct Result {
        std::unordered_map<std::string, std::string> entries;
        std::unordered_map<std::string, std::vector<std::string>> plurals;
        PluralRule plural;
    };

    Result Run() {
        int lineNo = 0;
        size_t pos = 0;
        // With <=, text that is empty or ends in a newline gives one last empty line, where find
        // returns npos and the loop ends.
        while (pos <= text_.size()) {
            size_t nl = text_.find('\n', pos);
            std::string_view raw = text_.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
            ++lineNo;
            Line(Trim(raw), lineNo);
            if (nl == std::string_view::npos) break;
            pos = nl + 1;
        }
        Finish();
        return std::move(result_);
    }

private:
    void Line(std::string_view s, int lineNo) {
        // A blank line ends the entry, so one between msgid and msgstr is an error, raised in
        // Finish.
        if (s.empty()) {
            Finish();
            return;
        }
        bool obsolete = false;
        if (s.starts_with("#~")) {
            obsolete = true;
            // The rest of an obsolete line is parsed like a live one, so its syntax is still
            // checked; Finish then discards the entry.
            s = Trim(s.substr(2));
            if (s.empty() || s.front() == '#' || s.front() == '|') return;  // comments and previous ids
        } else if (s.front() == '#') {
            if (s.starts_with("#,")) {
                // Flags stand before the entry they describe, while entry_ may still hold the
                // previous one, so fuzzy waits in pendingFuzzy_ for the next Begin.
                if (field_ >= Field::Str) Finish();
                if (s.find("fuzzy") != std::string_view::npos) pendingFuzzy_ = true;
            }
            return;
        }
        if (s.front() == '"') {
            if (field_ == Field::None) Fail(file_, lineNo, "a string with no keyword before it");
            Append(Unquote(s, file_, lineNo), lineNo);
            return;
        }
        size_t space = s.find_first_of(" \t");
        if (space == std::string_view::npos) Fail(file_, lineNo, "a keyword with no string");
        std::string_view keyword = s.substr(0, space);
        std::string value = Unquote(Trim(s.substr(space)), file_, lineNo);
        Keyword(keyword, std::move(value), obsolete, lineNo);
    }

    void Keyword(std::string_view keyword, std::string value, bool obsolete, int lineNo) {
        // A msgid after msgctxt belongs to the entry that msgctxt opened; elsewhere it opens its
        // own. Finish has to run before Begin, which wipes entry_.
        if (keyword == "msgctxt" || (keyword == "msgid" && field_ != Field::Context)) Finish();
        if (keyword == "msgctxt") {
            Begin(lineNo, obsolete);
            entry_.hasContext = true;
            field_ = Field::Context;
        } else if (keyword == "msgid") {
            if (field_ != Field::Context) Begin(lineNo, obsolete);
            entry_.hasId = true;
            field_ = Field::Id;
        } else if (keyword == "msgid_plural") {
            if (field_ != Field::Id) Fail(file_, lineNo, "msgid_plural without a msgid");
            entry_.plural = true;
            field_ = Field::IdPlural;
        } else if (keyword == "msgstr") {
            if (field_ != Field::Id)
                Fail(file_, lineNo,
                     field_ == Field::IdPlural ? "a plural entry needs msgstr[0]" : "msgstr without a msgid");
            field_ = Field::Str;
        } else if (keyword.starts_with("msgstr[") && keyword.ends_with("]")) {
            // msgstr[12] has 10 characters, so 10 - 8 = 2 digits are taken from position 7. Two
            // digits at most keep the number within 0 to 99, so stoul cannot throw and the resize
            // below stays small.
            const std::string_view digits = keyword.substr(7, keyword.size() - 8);
            if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
                Fail(file_, lineNo, "bad form number in " + std::string(keyword));
            const size_t form = std::stoul(std::string(digits));
            if (!entry_.plural) Fail(file_, lineNo, std::string(keyword) + " in an entry with no msgid_plural");
            // Forms count up without a gap: 0 is due after msgid_plural, 2 after msgstr[1]. A
            // skipped form would stay empty, and Finish drops an entry with an empty form.
            if (form != (field_ == Field::IdPlural ? 0 : form_ + 1))
                Fail(file_, lineNo, std::string(keyword) + " out of order");
            form_ = form;
            if (entry_.forms.size() <= form) entry_.forms.resize(form + 1);
            field_ = Field::Str;
        } else {
            Fail(file_, lineNo, "unknown keyword " + std::string(keyword));
        }
        Append(value, lineNo);
    }

    void Begin(int lineNo, bool obsolete) {
        entry_ = Entry{};
        entry_.line = lineNo;
        entry_.obsolete = obsolete;
        entry_.fuzzy = pendingFuzzy_;
        pendingFuzzy_ = false;
        form_ = 0;
    }

    // The limit applies to each text or form by itself, over all its continuation lines and after
    // escapes are decoded. form_ stays a valid index because Begin resets it with entry_ and
    // Keyword grows forms before calling here.
    void Append(const std::string& s, int lineNo) {
        std::string* to = nullptr;
        switch (field_) {
            case Field::Context: to = &entry_.context; break;
            case Field::Id: to = &entry_.msgid; break;
            case Field::IdPlural: to = &entry_.msgidPlural; break;
            case Field::Str: to = &entry_.forms[form_]; break;
            default: return;
        }
        if (to->size() + s.size() > PoCatalogue::kMaxTextBytes)
            Fail(file_, lineNo, "a text longer than " + std::to_string(PoCatalogue::kMaxTextBytes) + " bytes");
        *to += s;
    }

    // Does nothing when no entry is open, so callers need not check first.
    void Finish() {
        if (field_ == Field::None) return;
        if (field_ < Field::Str) Fail(file_, entry_.line, "an entry with no msgstr");
        field_ = Field::None;
        if (entry_.obsolete) return;
        // Taken before the tests below, so the header's Plural-Forms counts even when the header
        // is marked fuzzy.
        if (entry_.msgid.empty() && !entry_.hasContext) {
            Header(entry_.forms[0]);
            return;
        }
        for (const std::string& f : entry_.forms)
            if (f.empty()) return;  // untranslated, wholly or in a form
        if (entry_.fuzzy) return;
        const std::string prefix = entry_.hasContext ? entry_.context + '\x04' : std::string();
        Add(prefix + entry_.msgid);
        // When both source texts are equal, a second Add would report the entry as a duplicate of
        // itself.
        if (entry_.plural && entry_.msgidPlural != entry_.msgid) Add(prefix + entry_.msgidPlural);
    }

    void Add(const std::string& key) {
        // A plural's two source texts share this table with plain entries, so a text they have in
        // common is a duplicate. In the message, a key without a context gives npos, and npos + 1
        // wraps to 0, which shows the whole key.
        if (!result_.entries.emplace(key, entry_.forms[0]).second)
            Fail(file_, entry_.line, "a second entry for \"" + key.substr(key.find('\x04') + 1) + "\"");
        if (entry_.plural) result_.plurals.emplace(key, entry_.forms);
    }

    void Header(const std::string& header) {
        CheckHeader(header, file_, entry_.line);
        const std::string forms = HeaderField(header, "Plural-Forms");
        // Without the field, result_.plural keeps PluralRule's default of two forms.
        if (forms.empty()) return;
        std::string error;
        std::optional<PluralRule> rule = PluralRule::Parse(forms, &error);
        if (!rule) Fail(file_, entry_.line, "Plural-Forms: " + error);
        result_.plural = *rule;
    }

    std::string_view text_;
    const std::string& file_;
    Result result_;
    Entry entry_;
    Field field_ = Field::None;
    size_t form_ = 0;
    bool pendingFuzzy_ = false;
};

}  // namespace

PoCatalogue PoCatalogue::Parse(std::string_view text, const std::string& fileName) {
    PoCatalogue c;
    auto r = Reader(text, fileName).Run();
    c.entries_ = std::move(r.entries);
    c.plurals_ = std::move(r.plurals);
    c.plural_ = r.plural;
    return c;
}

PoCatalogue PoCatalogue::ParseFile(const std::string& path) {
    std::string text, why;
    switch (BoundedFile::Read(path, kMaxFileBytes, &text, &why)) {
        case BoundedFile::Status::Read: break;
        case BoundedFile::Status::Unreadable: throw DataError(path + ": cannot open the catalogue: " + why);
        default: throw DataError(path + ": the catalogue " + why);
    }
    // The path doubles as the file name, so parse errors begin with path:line.
    return Parse(text, path);
}

const std::vector<std::string>* PoCatalogue::FindPlural(const std::string& msgid) const {
    auto it = plurals_.find(msgid);
    return it == plurals_.end() ? nullptr : &it->second;
}

const std::string* PoCatalogue::Find(const std::string& msgid) const {
    auto it = entries_.find(msgid);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace rw::loc
