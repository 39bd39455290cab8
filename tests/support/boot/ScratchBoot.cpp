#include "tests/support/boot/ScratchBoot.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"

namespace rw::test {

// The process id in the name: two copies of a benchmark running at once keep apart.
ScratchBoot::ScratchBoot(const std::string& name)
    : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {}

ScratchBoot::~ScratchBoot() { Stop(); }

BootOptions ScratchBoot::Options() const {
    BootOptions o;
    o.prefsPath = (folder_ / "prefs.db").string();
    o.seed = 5;
    o.remoteConfig = "";  // no configuration server: the shipped ids stay
    return o;
}

bool ScratchBoot::Start(const BootOptions& options) {
    // Ends a game still running from an earlier Start before its folder is wiped.
    Stop();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    Log::SetEcho(false);
    active_ = true;  // a refused start still leaves parts to shut down
    std::ostringstream err;
    return GameBoot::Start(options, err);
}

void ScratchBoot::Stop() {
    if (!active_) return;
    active_ = false;
    // The game shuts down first, since its settings file lies in the folder removed next.
    GameBoot::Shutdown();
    std::filesystem::remove_all(folder_);
    Log::SetEcho(true);
}

}  // namespace rw::test
