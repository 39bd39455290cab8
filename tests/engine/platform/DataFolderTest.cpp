#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

using namespace rw;
namespace fs = std::filesystem;

namespace {

// Which data folder an executable finds, for the layouts a player or a developer has: an installed
// prefix, a build folder inside the source tree, an install staged inside that build folder.
struct Layout {
    const char* name;
    std::vector<const char*> dataFolders;  // folders given a services.json, under the scratch root
    const char* executable;
    const char* expected;  // "" when nothing should be found
};

TEST(Application, FindsTheInstalledDataBeforeTheSourceTree) {
    const Layout layouts[] = {
        {"installed prefix", {"usr/share/reedwater"}, "usr/bin/reedwater", "usr/share/reedwater"},
        {"build in the source tree", {"src/data"}, "src/build/reedwater", "src/data"},
        {"install staged in the build folder",
         {"src/data", "src/build/stage/share/reedwater"},
         "src/build/stage/bin/reedwater",
         "src/build/stage/share/reedwater"},
        {"staged executable without its data", {"src/data"}, "src/build/stage/bin/reedwater", "src/data"},
        {"no data anywhere", {}, "opt/bin/reedwater", ""},
    };
    const fs::path root = fs::temp_directory_path() / ("rw-datafolder-" + std::to_string(getpid()));
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        fs::remove_all(root);
        for (const char* d : l.dataFolders) {
            fs::create_directories(root / d);
            std::ofstream(root / d / "services.json") << "{}\n";
        }
        fs::create_directories((root / l.executable).parent_path());
        fs::path found = Application::FindDataFolder(root / l.executable, "../share/reedwater");
        EXPECT_EQ(found, *l.expected ? root / l.expected : fs::path());
    }
    fs::remove_all(root);
}

}  // namespace
