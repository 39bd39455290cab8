#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rw {

BoundedFile::Status BoundedFile::Read(const std::string& path, size_t maxBytes, std::string* out, std::string* why) {
    out->clear();
    const auto unreadable = [&] {
        *why = std::string("cannot be read: ") + std::strerror(errno);
        return Status::Unreadable;
    };
    const auto tooLarge = [&] {
        *why = "is larger than " + std::to_string(maxBytes) + " bytes";
        return Status::TooLarge;
    };
    // O_NONBLOCK: opening a FIFO for reading otherwise waits for a writer before fstat can refuse it.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return unreadable();
    struct stat st {};
    Status status = Status::Read;
    if (fstat(fd, &st) != 0) status = unreadable();
    else if (!S_ISREG(st.st_mode))
        status = Status::NotRegular, *why = "is not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        status = tooLarge();
    // The file may grow while we read; the limit holds whatever fstat said.
    char buf[1 << 16];
    while (status == Status::Read) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) status = unreadable();
        if (n <= 0) break;
        if (out->size() + static_cast<size_t>(n) > maxBytes) status = tooLarge();
        else
            out->append(buf, static_cast<size_t>(n));
    }
    close(fd);
    if (status != Status::Read) out->clear();
    return status;
}

}  // namespace rw
