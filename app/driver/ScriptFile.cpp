/*
 * Reads script text under fixed size limits. Open loads a whole file and checks each line's length
 * before handing the text over, so an overlong line refuses the script before any of it runs.
 * NextLine takes one line at a time from a stream and reports an overlong one through a flag,
 * leaving the stream at the start of the next line.
 */
#include "app/driver/ScriptFile.h"

#include <istream>

#include "engine/core/BoundedFile.h"

namespace rw {

ScriptFile::Opened ScriptFile::Open(const std::string& path) {
    Opened o;
    std::string why;
    const BoundedFile::Status status = BoundedFile::Read(path, kMaxBytes, &o.text, &why);
    if (status == BoundedFile::Status::Unreadable) {
        o.error = "cannot open script " + path + " (" + why + ")";
        o.status = 1;
    } else if (status != BoundedFile::Status::Read) {
        o.error = "script " + path + " " + why;
        o.status = 2;
    } else {
        size_t lineNo = 1, start = 0;
        // The last line may lack a newline: for "ab\ncd" start goes 0, 3, then 6, past the size of
        // 5, which ends the loop.
        for (size_t end; start <= o.text.size(); start = end + 1, ++lineNo) {
            end = o.text.find('\n', start);
            if (end == std::string::npos) end = o.text.size();
            if (end - start > kMaxLineBytes) {
                o.error = "script " + path + ": line " + std::to_string(lineNo) + " is longer than " +
                          std::to_string(kMaxLineBytes) + " bytes";
                o.status = 2;
                o.text.clear();
                break;
            }
        }
    }
    return o;
}

bool ScriptFile::NextLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading the buffer directly bypasses the stream's own state, so the end is recorded
            // by hand.
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineBytes) line += static_cast<char>(c);
        else
            tooLong = true;
    }
}

std::string ScriptFile::TooLongMessage() { return "line longer than " + std::to_string(kMaxLineBytes) + " bytes"; }

}  // namespace rw
