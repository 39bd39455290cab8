#pragma once
// Encodes mono sound as an Ogg Vorbis file with libvorbisenc (at build time; the game only decodes).
#include <string>
#include <vector>

namespace rw {

class VorbisWriter {
public:
    VorbisWriter() = delete;

    // `quality` from -0.1 to 1 (libvorbis' scale; 0.3 is about 70 kbit/s for speech at 22 kHz).
    // Empty on success, else why it failed. The file is written whole or not at all.
    static std::string Write(const std::string& path, const std::vector<float>& mono, int sampleRate, float quality);
};

}  // namespace rw
