/*
 * Splits a script line into words in one pass, noting where each word ends so that rest can later
 * return the raw text behind it.
 */
#include "app/driver/DriverCommand.h"

namespace rw {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<DriverCommand> DriverCommand::Parse(std::string_view line, std::string& error) {
    error.clear();
    // Scripts written on other systems end lines with \r\n.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);

    DriverCommand cmd;
    cmd.line_ = std::string(line);
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && IsBlank(line[i])) ++i;
        if (i >= n) break;
        // '#' starts a comment only before the first word; in `press #` it is an ordinary
        // argument.
        if (cmd.words_.empty() && line[i] == '#') return std::nullopt;
        std::string word;
        while (i < n && !IsBlank(line[i])) {
            // A quote may open in the middle of a word: `a"b c"d` is the one word `ab cd`, and
            // `""` is an empty word.
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;  // opening quote
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word += c;
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
        }
        cmd.words_.push_back(std::move(word));
        // An offset into the raw line, past a closing quote, so it can differ from the length of
        // the words.
        cmd.wordEnds_.push_back(i);
    }
    if (cmd.words_.empty()) return std::nullopt;
    return cmd;
}

std::string DriverCommand::rest(size_t n) const {
    // Entry 0 belongs to the name, so argument n ends at wordEnds_[n].
    if (n + 1 > wordEnds_.size()) return {};
    size_t i = wordEnds_[n];
    while (i < line_.size() && IsBlank(line_[i])) ++i;
    return line_.substr(i);
}

}  // namespace rw
