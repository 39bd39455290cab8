// Build-time tool: paints the desktop icon into an icon-theme tree, one PNG per size.
// usage: reedwater-icon OUTDIR NAME SIZE... -> OUTDIR/<SIZE>x<SIZE>/apps/NAME.png
#include <filesystem>
#include <iostream>
#include <string>

#include "render/gles/Screenshot.h"
#include "render/icon/IconPainter.h"

// Paints and writes one PNG for each size given, creating its folder first. Sizes are handled in
// order and checked one by one, so icons written before a bad size remain on disk. The exit status
// is 0 when all were written, 1 when a folder or file cannot be written, and 2 for bad arguments.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: reedwater-icon OUTDIR NAME SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        // The digit test and the limit of four characters keep the number within int range; other
        // text becomes 0, which the range check refuses.
        const int size = arg.find_first_not_of("0123456789") == std::string::npos && arg.size() < 5 ? std::stoi(arg)
                                                                                                    : 0;
        if (size < 8 || size > 1024) {
            std::cerr << "reedwater-icon: size \"" << arg << "\" is not a whole number from 8 to 1024\n";
            return 2;
        }
        const std::filesystem::path dir = out / (arg + "x" + arg) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec ||
            !rw::Screenshot::WritePng((dir / (name + ".png")).string(), size, size, rw::IconPainter::Paint(size))) {
            std::cerr << "reedwater-icon: cannot write " << (dir / (name + ".png")).string() << "\n";
            return 1;
        }
    }
    return 0;
}
