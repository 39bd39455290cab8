/*
 * Appends event lines to a file and reads the complete ones back. Append opens and closes the file
 * for each event, so no descriptor is held between calls.
 */
#include "kits/analytics/AnalyticsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace rw::analytics {

bool AnalyticsStore::Append(const std::string& line) {
    if (path_.empty()) {
        if (!warned_) Log::Warning("Analytics: no folder to keep events in (neither XDG_DATA_HOME nor HOME is set)");
        warned_ = true;
        return false;
    }
    std::error_code ec;
    // The error code overload keeps this from throwing; if the folder is missing, the open below
    // fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    std::string out = line + "\n";
    ssize_t written = -1;
    if (fd >= 0) {
        // A signal can interrupt the write before any byte is out, so that case is tried again.
        do written = write(fd, out.data(), out.size());
        while (written < 0 && errno == EINTR);
        close(fd);
    }
    if (written == static_cast<ssize_t>(out.size())) return true;
    if (!warned_) Log::Warning("Analytics: cannot append to " + path_ + ": " + std::strerror(errno));
    warned_ = true;
    return false;
}

std::vector<std::string> AnalyticsStore::ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\nb\nc" gives "a" and "b"; "c" has no line break yet and is left out.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;  // text after the last line break is an append still under way
}

}  // namespace rw::analytics
