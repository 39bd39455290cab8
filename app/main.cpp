// The game's executable. Until the window exists every run is headless.
#include <iostream>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"

int main(int argc, char** argv) {
    return rw::HeadlessDriver::Main(rw::CommandLine::Parse(argc, argv), std::cin, std::cout, std::cerr);
}
