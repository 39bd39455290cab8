#pragma once
// One line of a driver script split into words. Words are separated by spaces or tabs; a word in
// double quotes may hold spaces ("Throw Grenade"), and inside quotes \" and \\ stand for " and \.
// Some commands take the raw rest of the line instead (setpref's value): rest(n) gives it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class DriverCommand {
public:
    // nullopt for a blank line or a comment (first non-blank character '#'): those get no reply.
    // A line that cannot be split (an unterminated quote) sets `error` and returns nullopt.
    static std::optional<DriverCommand> Parse(std::string_view line, std::string& error);

    const std::string& name() const { return words_.front(); }
    // The words after the name.
    size_t argCount() const { return words_.size() - 1; }
    const std::string& arg(size_t i) const { return words_.at(i + 1); }
    // The line after the first `n` arguments, with the blanks that follow them removed and nothing
    // unquoted: rest(2) of `setpref K string  a "b"` is `a "b"`. Empty when there is nothing more.
    std::string rest(size_t n) const;

private:
    std::string line_;
    std::vector<std::string> words_;
    std::vector<size_t> wordEnds_;  // offset in line_ just past each word
};

}  // namespace rw
