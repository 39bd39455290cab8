#pragma once
// Reads an outside file whole, within a size limit, refusing anything but a regular file: a FIFO
// would block for ever and a device such as /dev/zero never ends. Start-up only (data files,
// scripts); nothing here runs inside the frame loop.
#include <cstddef>
#include <string>

namespace rw {

class BoundedFile {
public:
    enum class Status { Read, Unreadable, NotRegular, TooLarge };

    // Fills `out` with the file at `path` when it is a regular file of at most `maxBytes` bytes.
    // Otherwise `out` is empty and `why` says what is wrong, e.g. "is not a regular file" (no path
    // in it: callers name the file their own way).
    static Status Read(const std::string& path, size_t maxBytes, std::string* out, std::string* why);
};

}  // namespace rw
