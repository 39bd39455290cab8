#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rw {

bool BoundedFile::Read(const std::string& path, size_t maxBytes, std::string* out, std::string* why) {
    // O_NONBLOCK: opening a FIFO for reading otherwise waits for a writer before fstat can refuse it.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool good = fstat(fd, &st) == 0;
    if (!good) *why = std::string("cannot be read: ") + std::strerror(errno);
    else if (!S_ISREG(st.st_mode)) good = false, *why = "is not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        good = false, *why = "is larger than " + std::to_string(maxBytes) + " bytes";
    out->clear();
    // The size may change while we read; the limit holds whatever fstat said.
    char buf[1 << 16];
    while (good) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) good = false, *why = std::string("cannot be read: ") + std::strerror(errno);
        if (n <= 0) break;
        if (out->size() + static_cast<size_t>(n) > maxBytes)
            good = false, *why = "is larger than " + std::to_string(maxBytes) + " bytes";
        else
            out->append(buf, static_cast<size_t>(n));
    }
    close(fd);
    if (!good) out->clear();
    return good;
}

}  // namespace rw
