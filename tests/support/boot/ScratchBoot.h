#pragma once
// The whole game started as a plain run starts it, in a scratch folder of its own under the temporary
// directory: its settings file there, XDG_DATA_HOME pointed there, the log quiet. Stop (or the
// destructor) shuts the game down and removes the folder.
#include <filesystem>
#include <string>

#include "content/boot/GameBoot.h"

namespace rw::test {

class ScratchBoot {
public:
    explicit ScratchBoot(const std::string& name);
    ~ScratchBoot();
    ScratchBoot(const ScratchBoot&) = delete;
    ScratchBoot& operator=(const ScratchBoot&) = delete;

    // Options with the scratch settings file and the benchmarks' seed; the caller fills the rest.
    BootOptions Options() const;
    // Clears the folder, then starts; false when the start-up refused (its message is dropped).
    bool Start(const BootOptions& options);
    void Stop();

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    bool active_ = false;
};

}  // namespace rw::test
