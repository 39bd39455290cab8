#pragma once
// A small JSON document that remembers the line of every value, so that a bad data file can be
// reported as "file:line: field: what is wrong". Parse errors and field errors throw DataError,
// which start-up turns into a one-line message; nothing here is used inside the frame loop.
#include <cfloat>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // Limits on what a data file may hold: nesting of arrays and objects, and the file's size.
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxFileBytes = 16u << 20;

    Json() = default;
    static Json Parse(std::string_view text, const std::string& fileName);
    // Throws DataError naming the file; refuses what is not a regular file or is over kMaxFileBytes.
    static Json ParseFile(const std::string& path);

    Type type() const { return type_; }
    int line() const { return line_; }
    const std::string& file() const { return file_ ? *file_ : empty(); }
    // Dotted path from the root, e.g. "levels[2].target".
    const std::string& path() const { return path_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isObject() const { return type_ == Type::Object; }
    bool isArray() const { return type_ == Type::Array; }

    // Typed reads of this value; throw DataError naming file, line and field on a wrong type.
    // Numbers are finite by construction: the reader refuses one that overflows a double.
    bool asBool() const;
    double asNumber() const;
    int asInt() const;                                      // must be a whole number in 32-bit range
    float asFloat() const;                                  // must fit a float
    int asCount(int max) const { return asIntIn(0, max); }  // a whole number from 0 to `max`
    // Range reads, ends included unless named "above": the value, or DataError with one wording,
    // "must be from LO to HI", "must be at least LO" (no upper end) or "must be above LO".
    int asIntIn(int lo, int hi = INT32_MAX) const;
    float asFloatIn(float lo, float hi = FLT_MAX) const;
    float asFloatAbove(float lo, float hi = FLT_MAX) const;  // lo itself refused
    const std::string& asString() const;
    Vector3 asVector3() const;  // [x, y, z]
    Vector2 asXZ() const;       // [x, z], a place on the ground
    Color asColor() const;      // [r, g, b] or [r, g, b, a], 0..1

    // Object members.
    bool has(const std::string& key) const;
    const Json& operator[](const std::string& key) const;  // throws "missing field" when absent
    const Json* find(const std::string& key) const;
    const std::vector<std::pair<std::string, Json>>& members() const;
    int getInt(const std::string& key, int fallback) const { return has(key) ? (*this)[key].asInt() : fallback; }
    float getFloat(const std::string& key, float fallback) const {
        return has(key) ? (*this)[key].asFloat() : fallback;
    }
    // `fallback` when absent; otherwise a float from `lo` to `hi`, or DataError.
    float getFloatIn(const std::string& key, float fallback, float lo, float hi) const;
    bool getBool(const std::string& key, bool fallback) const { return has(key) ? (*this)[key].asBool() : fallback; }
    std::string getString(const std::string& key, const std::string& fallback) const {
        return has(key) ? (*this)[key].asString() : fallback;
    }

    // Array items.
    size_t size() const;
    const Json& operator[](size_t i) const;
    const std::vector<Json>& items() const;

    // Throws DataError "file:line: field PATH: message".
    [[noreturn]] void fail(const std::string& message) const;
    // Throws DataError "file:line: field PATH: unknown field "NAME"" for the first member, here or
    // deeper, that no read looked up (through [], find, has or members): a reader calls it on the
    // document it has read, so that a misspelt field is named instead of silently left out.
    void refuseUnread() const;

    // Serialises a string as a JSON string literal (quotes and escapes included).
    static std::string Quote(std::string_view s);

private:
    friend class JsonParser;
    static const std::string& empty();
    Type type_ = Type::Null;
    int line_ = 0;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> array_;
    std::vector<std::pair<std::string, Json>> object_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
    mutable bool looked_ = false;  // a read asked for this member by name
};

}  // namespace rw
