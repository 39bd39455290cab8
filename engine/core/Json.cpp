#include "engine/core/Json.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rw {

const std::string& Json::empty() {
    static const std::string e;
    return e;
}

class JsonParser {
public:
    JsonParser(std::string_view text, std::shared_ptr<const std::string> file) : s_(text), file_(std::move(file)) {}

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

    [[noreturn]] void error(const std::string& what) {
        throw DataError(*file_ + ":" + std::to_string(line_) + ": " + what);
    }
    void skip() {
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '\n') { ++line_; ++i_; }
            else if (c == ' ' || c == '\t' || c == '\r') ++i_;
            else break;
        }
    }
    Json make(Json::Type t, const std::string& path) {
        Json j;
        j.type_ = t;
        j.line_ = line_;
        j.file_ = file_;
        j.path_ = path;
        return j;
    }
    bool literal(std::string_view word) {
        if (s_.substr(i_, word.size()) == word) { i_ += word.size(); return true; }
        return false;
    }
    Json parseValue(const std::string& path) {
        if (i_ >= s_.size()) error("unexpected end of file");
        char c = s_[i_];
        if (c == '{') return parseObject(path);
        if (c == '[') return parseArray(path);
        if (c == '"') { Json j = make(Json::Type::String, path); j.string_ = parseString(); return j; }
        if (literal("true")) { Json j = make(Json::Type::Bool, path); j.bool_ = true; return j; }
        if (literal("false")) { Json j = make(Json::Type::Bool, path); j.bool_ = false; return j; }
        if (literal("null")) return make(Json::Type::Null, path);
        if (c == '-' || (c >= '0' && c <= '9')) return parseNumber(path);
        error(std::string("unexpected character '") + c + "'");
    }
    Json parseNumber(const std::string& path) {
        size_t start = i_;
        if (s_[i_] == '-') ++i_;
        auto digits = [&] { size_t b = i_; while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_; return i_ > b; };
        if (!digits()) error("bad number");
        if (i_ < s_.size() && s_[i_] == '.') { ++i_; if (!digits()) error("bad number"); }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) error("bad number");
        }
        Json j = make(Json::Type::Number, path);
        j.number_ = std::strtod(std::string(s_.substr(start, i_ - start)).c_str(), nullptr);
        return j;
    }
    static void appendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12)); out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18)); out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    uint32_t hex4() {
        if (i_ + 4 > s_.size()) error("bad \\u escape");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            char h = s_[i_++];
            v <<= 4;
            if (h >= '0' && h <= '9') v |= h - '0';
            else if (h >= 'a' && h <= 'f') v |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F') v |= h - 'A' + 10;
            else error("bad \\u escape");
        }
        return v;
    }
    std::string parseString() {
        ++i_;  // opening quote
        std::string out;
        while (true) {
            if (i_ >= s_.size()) error("unterminated string");
            char c = s_[i_++];
            if (c == '"') return out;
            if (c == '\n') error("line break inside a string");
            if (c != '\\') { out += c; continue; }
            if (i_ >= s_.size()) error("unterminated string");
            char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = hex4();
                    if (cp >= 0xD800 && cp < 0xDC00 && s_.substr(i_, 2) == "\\u") {
                        i_ += 2;
                        uint32_t lo = hex4();
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default: error(std::string("bad escape \\") + e);
            }
        }
    }
    Json parseArray(const std::string& path) {
        Json j = make(Json::Type::Array, path);
        ++i_;
        skip();
        if (i_ < s_.size() && s_[i_] == ']') { ++i_; return j; }
        while (true) {
            skip();
            j.array_.push_back(parseValue(path + "[" + std::to_string(j.array_.size()) + "]"));
            skip();
            if (i_ >= s_.size()) error("unterminated array");
            if (s_[i_] == ',') { ++i_; continue; }
            if (s_[i_] == ']') { ++i_; return j; }
            error("expected ',' or ']'");
        }
    }
    Json parseObject(const std::string& path) {
        Json j = make(Json::Type::Object, path);
        ++i_;
        skip();
        if (i_ < s_.size() && s_[i_] == '}') { ++i_; return j; }
        while (true) {
            skip();
            if (i_ >= s_.size() || s_[i_] != '"') error("expected a field name");
            std::string key = parseString();
            skip();
            if (i_ >= s_.size() || s_[i_] != ':') error("expected ':' after \"" + key + "\"");
            ++i_;
            skip();
            for (auto& m : j.object_)
                if (m.first == key) error("field \"" + key + "\" appears twice");
            j.object_.emplace_back(key, parseValue(path.empty() ? key : path + "." + key));
            skip();
            if (i_ >= s_.size()) error("unterminated object");
            if (s_[i_] == ',') { ++i_; continue; }
            if (s_[i_] == '}') { ++i_; return j; }
            error("expected ',' or '}'");
        }
    }
};

Json Json::Parse(std::string_view text, const std::string& fileName) {
    return JsonParser(text, std::make_shared<const std::string>(fileName)).parseDocument();
}

Json Json::ParseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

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
int Json::asInt() const {
    double v = asNumber();
    if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0) fail("expected a whole number");
    return static_cast<int>(v);
}
const std::string& Json::asString() const {
    if (type_ != Type::String) fail("expected a string");
    return string_;
}
Vector3 Json::asVector3() const {
    if (type_ != Type::Array || array_.size() != 3) fail("expected [x, y, z]");
    return {array_[0].asFloat(), array_[1].asFloat(), array_[2].asFloat()};
}
Color Json::asColor() const {
    if (type_ != Type::Array || (array_.size() != 3 && array_.size() != 4)) fail("expected [r, g, b] or [r, g, b, a]");
    return {array_[0].asFloat(), array_[1].asFloat(), array_[2].asFloat(), array_.size() == 4 ? array_[3].asFloat() : 1};
}
bool Json::has(const std::string& key) const { return find(key) != nullptr; }
const Json* Json::find(const std::string& key) const {
    if (type_ != Type::Object) return nullptr;
    for (auto& m : object_)
        if (m.first == key) return &m.second;
    return nullptr;
}
const Json& Json::operator[](const std::string& key) const {
    if (type_ != Type::Object) fail("expected an object");
    const Json* j = find(key);
    if (!j) {
        std::string full = path_.empty() ? key : path_ + "." + key;
        throw DataError(file() + ":" + std::to_string(line_) + ": field " + full + ": missing");
    }
    return *j;
}
const std::vector<std::pair<std::string, Json>>& Json::members() const {
    if (type_ != Type::Object) fail("expected an object");
    return object_;
}
size_t Json::size() const {
    if (type_ != Type::Array) fail("expected an array");
    return array_.size();
}
const Json& Json::operator[](size_t i) const {
    if (type_ != Type::Array) fail("expected an array");
    if (i >= array_.size()) fail("has " + std::to_string(array_.size()) + " entries, entry " + std::to_string(i) + " is needed");
    return array_[i];
}
const std::vector<Json>& Json::items() const {
    if (type_ != Type::Array) fail("expected an array");
    return array_;
}

std::string Json::Quote(std::string_view s) {
    std::string out = "\"";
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
