/*
 * Turns JSON text into a tree of values and hands them out through typed reads that throw
 * DataError on a mismatch. A recursive-descent parser walks the text once with a single cursor,
 * stamping each value with its line, its path from the root and a shared file name, so later reads
 * can say where a bad value stands. Readers look up members and convert them. Lookups leave a mark
 * on the member, which refuseUnread checks afterwards, so it has to run after the reading is done.
 */
#include "engine/core/Json.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/core/BoundedFile.h"
#include "engine/core/Utf8.h"

namespace rw {

// Gives file() something to return by reference when a value was default-constructed and so has no
// file name; the static outlives every caller.
const std::string& Json::empty() {
    static const std::string e;
    return e;
}

// Holds only a view of the text, which must outlive the parse. The finished tree copies what it
// needs, so it doesn't depend on that text. The first error throws and no partial tree is
// returned.
class JsonParser {
public:
    JsonParser(std::string_view text, std::shared_ptr<const std::string> file) : s_(text), file_(std::move(file)) {}

    // The root has the empty path, which messages show as "(root)". Only whitespace may follow it:
    // "{} x" is refused.
    Json parseDocument() {
        skip();
        Json root = parseValue("");
        skip();
        if (i_ != s_.size()) error("unexpected text after the document");
        return root;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
    int line_ = 1;
    std::shared_ptr<const std::string> file_;
    int depth_ = 0;

    [[noreturn]] void error(const std::string& what) {
        throw DataError(*file_ + ":" + std::to_string(line_) + ": " + what);
    }
    // For errors about a value whose path is known; the line is where the cursor stands now.
    [[noreturn]] void fieldError(const std::string& path, const std::string& what) {
        error("field " + (path.empty() ? std::string("(root)") : path) + ": " + what);
    }
    // Arrays and objects recurse; a hostile file must not be able to run the stack out.
    struct Nest {
        JsonParser& p;
        // Counts one level for as long as the array or object is being parsed, and the destructor
        // gives it back on every return. With a limit of 64, the 64th nested bracket passes and
        // the 65th throws.
        Nest(JsonParser& parser, const std::string& path) : p(parser) {
            if (++p.depth_ > Json::kMaxDepth)
                p.fieldError(path, "nested more than " + std::to_string(Json::kMaxDepth) + " levels deep");
        }
        ~Nest() { --p.depth_; }
    };
    // The one place where line_ grows. That is enough because strings refuse raw line breaks and
    // no other token can hold one. A CRLF pair counts once, on its '\n'.
    void skip() {
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
            } else if (c == ' ' || c == '\t' || c == '\r')
                ++i_;
            else
                break;
        }
    }
    // Takes the line at the moment of the call, so arrays and objects call it before reading their
    // contents and report the line of their opening bracket.
    Json make(Json::Type t, const std::string& path) {
        Json j;
        j.type_ = t;
        j.line_ = line_;
        j.file_ = file_;
        j.path_ = path;
        return j;
    }
    // Moves the cursor only on a match. It tests a prefix: in "truex" the word matches and the
    // leftover 'x' is refused by whoever reads next.
    bool literal(std::string_view word) {
        if (s_.substr(i_, word.size()) == word) {
            i_ += word.size();
            return true;
        }
        return false;
    }
    // Chooses by the first character and leaves the cursor just past the value. Callers skip
    // whitespace beforehand; a space here would be an unexpected character.
    Json parseValue(const std::string& path) {
        if (i_ >= s_.size()) error("unexpected end of file");
        char c = s_[i_];
        if (c == '{') return parseObject(path);
        if (c == '[') return parseArray(path);
        if (c == '"') {
            Json j = make(Json::Type::String, path);
            j.string_ = parseString();
            return j;
        }
        if (literal("true")) {
            Json j = make(Json::Type::Bool, path);
            j.bool_ = true;
            return j;
        }
        if (literal("false")) {
            Json j = make(Json::Type::Bool, path);
            j.bool_ = false;
            return j;
        }
        if (literal("null")) return make(Json::Type::Null, path);
        if (c == '-' || (c >= '0' && c <= '9')) return parseNumber(path);
        error(std::string("unexpected character '") + c + "'");
    }
    // Checks the JSON grammar by hand before converting, because strtod alone would also take
    // forms such as "1." or hex. "-", "1." and "1e" all fail for want of a digit.
    Json parseNumber(const std::string& path) {
        size_t start = i_;
        if (s_[i_] == '-') ++i_;
        // JSON has no leading zeros: 007 is a typing slip (or an octal number from another language).
        if (i_ + 1 < s_.size() && s_[i_] == '0' && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9')
            error("a number with a leading zero");
        // Consumes a run of digits and tells whether there was at least one.
        auto digits = [&] {
            size_t b = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            return i_ > b;
        };
        if (!digits()) error("bad number");
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digits()) error("bad number");
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) error("bad number");
        }
        Json j = make(Json::Type::Number, path);
        // The view isn't null-terminated, so the exact span is copied for strtod; otherwise it
        // could read on past the number.
        j.number_ = std::strtod(std::string(s_.substr(start, i_ - start)).c_str(), nullptr);
        // A number such as 1e999 converts to infinity and is refused here, so the typed reads can
        // rely on finite values.
        if (!std::isfinite(j.number_)) fieldError(path, "number out of range");
        return j;
    }
    // Reads exactly four hex digits, shifting in four bits each: "00e9" gives 0xe9. The length
    // check up front keeps the loop inside the text.
    uint32_t hex4() {
        if (i_ + 4 > s_.size()) error("bad \\u escape");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            char h = s_[i_++];
            v <<= 4;
            if (h >= '0' && h <= '9') v |= h - '0';
            else if (h >= 'a' && h <= 'f')
                v |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                v |= h - 'A' + 10;
            else
                error("bad \\u escape");
        }
        return v;
    }
    // Texts reach labels, logs and the settings store: a control character there is never meant.
    // Line breaks and tabs are allowed written as escapes.
    void checkEscaped(uint32_t cp) {
        // NUL gets its own message; the other refused control characters share the one below.
        if (cp == 0) error("NUL (\\u0000) in a string");
        if ((cp < 0x20 && cp != '\n' && cp != '\t') || cp == 0x7f)
            error("control character (\\u" + hexOf(cp) + ") in a string");
    }
    static std::string hexOf(uint32_t cp) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04x", static_cast<unsigned>(cp));
        return buf;
    }
    // Enters on the opening quote and leaves just past the closing one. Bytes from 0x80 up are
    // copied as whole UTF-8 sequences, so the checks below deal with ASCII only.
    std::string parseString() {
        ++i_;  // opening quote
        std::string out;
        while (true) {
            if (i_ >= s_.size()) error("unterminated string");
            const auto u = static_cast<unsigned char>(s_[i_]);
            if (u >= 0x80) {
                const size_t n = Utf8::SequenceLength(s_, i_);
                if (n == 0) error("invalid UTF-8 in a string");
                out.append(s_.substr(i_, n));
                i_ += n;
                continue;
            }
            char c = s_[i_++];
            if (c == '"') return out;
            if (c == '\n') error("line break inside a string");
            // A raw tab is refused here, while the same tab written as \t is accepted below.
            if (u < 0x20 || u == 0x7f) error("control character (\\u" + hexOf(u) + ") in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) error("unterminated string");
            char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                // Valid JSON escapes, but for \b, \f and \r this call always throws, so nothing is
                // appended.
                case 'b': checkEscaped('\b'); break;
                case 'f': checkEscaped('\f'); break;
                case 'n': out += '\n'; break;
                case 'r': checkEscaped('\r'); break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (s_.substr(i_, 2) != "\\u") error("unpaired surrogate \\u" + hexOf(cp) + " in a string");
                        i_ += 2;
                        uint32_t lo = hex4();
                        if (lo < 0xDC00 || lo > 0xDFFF) error("unpaired surrogate \\u" + hexOf(cp) + " in a string");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        error("unpaired surrogate \\u" + hexOf(cp) + " in a string");
                    }
                    checkEscaped(cp);
                    Utf8::Append(out, cp);
                    break;
                }
                default: error(std::string("bad escape \\") + e);
            }
        }
    }
    Json parseArray(const std::string& path) {
        Nest nest(*this, path);
        Json j = make(Json::Type::Array, path);
        ++i_;
        skip();
        // The empty array is accepted only here, straight after '['. After a comma a value must
        // follow, so "[1,]" fails on the ']'.
        if (i_ < s_.size() && s_[i_] == ']') {
            ++i_;
            return j;
        }
        while (true) {
            skip();
            // The current size is the index of the item about to be added, giving paths such as
            // "levels[2]".
            j.array_.push_back(parseValue(path + "[" + std::to_string(j.array_.size()) + "]"));
            skip();
            if (i_ >= s_.size()) error("unterminated array");
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] == ']') {
                ++i_;
                return j;
            }
            error("expected ',' or ']'");
        }
    }
    Json parseObject(const std::string& path) {
        Nest nest(*this, path);
        Json j = make(Json::Type::Object, path);
        ++i_;
        skip();
        // As with arrays, '}' is accepted without a member only here; a trailing comma ends in
        // "expected a field name".
        if (i_ < s_.size() && s_[i_] == '}') {
            ++i_;
            return j;
        }
        while (true) {
            skip();
            if (i_ >= s_.size() || s_[i_] != '"') error("expected a field name");
            std::string key = parseString();
            skip();
            if (i_ >= s_.size() || s_[i_] != ':') error("expected ':' after \"" + key + "\"");
            ++i_;
            skip();
            // Checked before the value is parsed, so the error carries the line of the repeated
            // name. Members stay in file order.
            for (auto& m : j.object_)
                if (m.first == key) error("field \"" + key + "\" appears twice");
            j.object_.emplace_back(key, parseValue(path.empty() ? key : path + "." + key));
            skip();
            if (i_ >= s_.size()) error("unterminated object");
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] == '}') {
                ++i_;
                return j;
            }
            error("expected ',' or '}'");
        }
    }
};

Json Json::Parse(std::string_view text, const std::string& fileName) {
    // One copy of the file name is shared by all values of the tree.
    return JsonParser(text, std::make_shared<const std::string>(fileName)).parseDocument();
}

Json Json::ParseFile(const std::string& path) {
    std::string text, why;
    if (BoundedFile::Read(path, kMaxFileBytes, &text, &why) != BoundedFile::Status::Read)
        throw DataError(path + ": " + why);
    return Parse(text, path);
}

// Uses the line stored in this value, so it works long after parsing has finished.
void Json::fail(const std::string& message) const {
    throw DataError(file() + ":" + std::to_string(line_) + ": field " + (path_.empty() ? "(root)" : path_) + ": " +
                    message);
}

bool Json::asBool() const {
    if (type_ != Type::Bool) fail("expected true or false");
    return bool_;
}
double Json::asNumber() const {
    if (type_ != Type::Number) fail("expected a number");
    return number_;
}
float Json::asFloat() const {
    // Checked before narrowing: a double such as 1e300 is finite but has no float to become.
    const double v = asNumber();
    if (v > FLT_MAX || v < -FLT_MAX) fail("out of range");
    return static_cast<float>(v);
}
int Json::asInt() const {
    double v = asNumber();
    // 3.0 passes as 3, while 3.5 is refused. The range test must come before the cast, since
    // converting a double outside int's range is undefined.
    if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0) fail("expected a whole number");
    return static_cast<int>(v);
}
namespace {
std::string Number(double v) {
    char text[32];
    // Whole values print in full, so a limit of 1000000 doesn't appear as "1e+06"; others use the
    // short form.
    std::snprintf(text, sizeof text, v == std::floor(v) && std::fabs(v) < 1e15 ? "%.0f" : "%g", v);
    return text;
}
// The one wording of a range refusal; `hiOpen`: no upper end.
std::string Range(double lo, double hi, bool hiOpen, bool loExcluded) {
    if (loExcluded) return "must be above " + Number(lo) + (hiOpen ? "" : " and at most " + Number(hi));
    return hiOpen ? "must be at least " + Number(lo) : "must be from " + Number(lo) + " to " + Number(hi);
}
}  // namespace

int Json::asIntIn(int lo, int hi) const {
    const int v = asInt();
    // The largest int doubles as "no upper end", so the message then names only the lower bound.
    if (v < lo || v > hi) fail(Range(lo, hi, hi == INT32_MAX, false));
    return v;
}
float Json::asFloatIn(float lo, float hi) const {
    const float v = asFloat();
    if (!(v >= lo && v <= hi)) fail(Range(lo, hi, hi == FLT_MAX, false));
    return v;
}
float Json::asFloatAbove(float lo, float hi) const {
    const float v = asFloat();
    if (!(v > lo && v <= hi)) fail(Range(lo, hi, hi == FLT_MAX, true));
    return v;
}
const std::string& Json::asString() const {
    if (type_ != Type::String) fail("expected a string");
    return string_;
}
Vector3 Json::asVector3() const {
    // The count is checked first. A bad element then reports itself, with a path ending in "[1]"
    // for the second one.
    if (type_ != Type::Array || array_.size() != 3) fail("expected [x, y, z]");
    return {array_[0].asFloat(), array_[1].asFloat(), array_[2].asFloat()};
}
Vector2 Json::asXZ() const {
    if (type_ != Type::Array || array_.size() != 2) fail("must be [x, z]");
    return {array_[0].asFloat(), array_[1].asFloat()};
}
float Json::getFloatIn(const std::string& key, float fallback, float lo, float hi) const {
    // The fallback is returned as given, without a range check.
    if (!has(key)) return fallback;
    return (*this)[key].asFloatIn(lo, hi);
}
Color Json::asColor() const {
    if (type_ != Type::Array || (array_.size() != 3 && array_.size() != 4)) fail("expected [r, g, b] or [r, g, b, a]");
    return {array_[0].asFloat(), array_[1].asFloat(), array_[2].asFloat(),
            array_.size() == 4 ? array_[3].asFloat() : 1};
}
// Asking counts as a look, so an optional field that was merely tested isn't reported as unknown
// later.
bool Json::has(const std::string& key) const { return find(key) != nullptr; }
const Json* Json::find(const std::string& key) const {
    // Null for anything but an object, where operator[] throws instead.
    if (type_ != Type::Object) return nullptr;
    for (auto& m : object_)
        if (m.first == key) {
            m.second.looked_ = true;
            return &m.second;
        }
    return nullptr;
}
// Array items have no names, so only their contents are checked. Each member must be looked up at
// its own level: for {"a": {"b": 1}}, reading just "a" still gets "a.b" refused.
void Json::refuseUnread() const {
    if (type_ == Type::Array) {
        for (const Json& i : array_) i.refuseUnread();
    } else if (type_ == Type::Object) {
        for (const auto& [key, value] : object_) {
            if (!value.looked_) value.fail("unknown field \"" + key + "\"");
            value.refuseUnread();
        }
    }
}
const Json& Json::operator[](const std::string& key) const {
    if (type_ != Type::Object) fail("expected an object");
    const Json* j = find(key);
    if (!j) {
        std::string full = path_.empty() ? key : path_ + "." + key;
        // An absent member has no line of its own, so the object's line is given with the path the
        // member would have had.
        throw DataError(file() + ":" + std::to_string(line_) + ": field " + full + ": missing");
    }
    return *j;
}
const std::vector<std::pair<std::string, Json>>& Json::members() const {
    if (type_ != Type::Object) fail("expected an object");
    // Marks direct members only; fields nested inside them still have to be read.
    for (const auto& m : object_) m.second.looked_ = true;  // a reader that walks them knows them all
    return object_;
}
size_t Json::size() const {
    if (type_ != Type::Array) fail("expected an array");
    return array_.size();
}
const Json& Json::operator[](size_t i) const {
    if (type_ != Type::Array) fail("expected an array");
    if (i >= array_.size())
        fail("has " + std::to_string(array_.size()) + " entries, entry " + std::to_string(i) + " is needed");
    return array_[i];
}
const std::vector<Json>& Json::items() const {
    if (type_ != Type::Array) fail("expected an array");
    return array_;
}

std::string Json::Quote(std::string_view s) {
    std::string out = "\"";
    // Taken as unsigned so that UTF-8 bytes from 0x80 up don't turn negative and fall into the
    // control-character branch; they are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace rw
