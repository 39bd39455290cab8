#pragma once
// What a driver command answers: zero or more lines before it (e.g. `log <line>`), then one status
// line, `ok`, `ok VALUE` or `error: MESSAGE`. Every line is one line: control characters in values
// are shown escaped (\n, \r, \t, \xHH) so a stored string cannot break the one-reply-a-line rule.
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class DriverReply {
public:
    static DriverReply Ok() { return DriverReply(true, {}); }
    static DriverReply Ok(std::string value) { return DriverReply(true, std::move(value)); }
    static DriverReply Error(std::string message) { return DriverReply(false, std::move(message)); }

    bool ok() const { return ok_; }
    // The value of an ok reply, or the message of an error.
    const std::string& text() const { return text_; }
    // Adds a line printed before the status line.
    DriverReply& AddLineBefore(std::string line) {
        before_.push_back(std::move(line));
        return *this;
    }
    const std::vector<std::string>& linesBefore() const { return before_; }

    // The status line: "ok", "ok VALUE" or "error: MESSAGE".
    std::string StatusLine() const;
    // Control characters as \n, \r, \t or \xHH and a backslash as \\, so the escaping can be undone;
    // everything else, non-ASCII bytes included, as is.
    static std::string OneLine(std::string_view text);

private:
    DriverReply(bool ok, std::string text) : ok_(ok), text_(std::move(text)) {}
    bool ok_;
    std::string text_;
    std::vector<std::string> before_;
};

}  // namespace rw
