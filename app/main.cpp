// The game's executable: the desktop window, or with --headless the script driver.
#include <iostream>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "app/window/WindowApp.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    rw::CommandLine options = rw::CommandLine::Parse(argc, argv);
    rw::Log::SetTraceEcho(options.trace);
    if (options.help && options.error().empty()) {
        rw::WindowApp::PrintHelp(std::cout);
        return 0;
    }
    if (options.headless) return rw::HeadlessDriver::Main(options, std::cin, std::cout, std::cerr);
    return rw::WindowApp::Main(options, std::cout, std::cerr);
}
