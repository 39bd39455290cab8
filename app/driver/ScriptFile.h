#pragma once
// Script input with limits, for the headless driver and the window alike: a --script FILE must be a
// regular file of bounded size (a FIFO would block, /dev/zero would grow for ever, a folder would
// run nothing), and no line, from the file or from standard input, may grow without bound.
#include <iosfwd>
#include <string>

namespace rw {

class ScriptFile {
public:
    static constexpr size_t kMaxBytes = 4u << 20;  // the longest shipped script is a few KB
    static constexpr size_t kMaxLineBytes = 64u << 10;

    // A --script file read whole. On failure `text` is empty, `error` is the message (naming the
    // file) and `status` the exit status: 1 when it cannot be read, 2 when it is refused.
    struct Opened {
        std::string text;
        std::string error;
        int status = 0;
    };
    static Opened Open(const std::string& path);

    // The next line of `in` without its '\n'; false at the end of input. A line longer than
    // kMaxLineBytes is read to its end and dropped, with `tooLong` set.
    static bool NextLine(std::istream& in, std::string& line, bool& tooLong);
    static std::string TooLongMessage();
};

}  // namespace rw
