/*
 * Formats a reply's status line, escaping control characters so that it stays on one line.
 */
#include "app/driver/DriverReply.h"

namespace rw {

std::string DriverReply::StatusLine() const {
    if (ok_) return text_.empty() ? "ok" : "ok " + OneLine(text_);
    return "error: " + OneLine(text_);
}

std::string DriverReply::OneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // pass the test for control characters below.
        const auto u = static_cast<unsigned char>(c);
        // The backslash is escaped too, so a reader can always undo the escapes.
        if (c == '\\') out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7f) {
            // High digit first: byte 0x1b gives 1 and 11, written `\x1b`.
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace rw
