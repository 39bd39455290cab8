/*
 * Turns Ogg Vorbis data into a 16-bit clip, or into null with a logged reason. Load checks the
 * path and size, reads the whole file and passes the bytes to Decode, which checks the stream's
 * format and collects its samples chunk by chunk. Decode tests the size again because it can also
 * be called directly.
 */
#include "engine/audio/OggVorbisFile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rw {

namespace {

AudioClipPtr refuse(const std::string& source, const std::string& why) {
    Log::Warning("audio: " + source + ": " + why);
    return nullptr;
}

}  // namespace

AudioClipPtr OggVorbisFile::Load(const std::string& path, const std::string& clipName) {
    namespace fs = std::filesystem;
    // With an error code these filesystem calls report failure through ec or their result instead
    // of throwing; a missing path simply isn't a regular file.
    std::error_code ec;
    // A FIFO or a device would block or never end; only a plain file is read.
    if (!fs::is_regular_file(path, ec)) return refuse(path, "not a file");
    const auto size = fs::file_size(path, ec);
    if (ec) return refuse(path, "cannot be read");
    if (size > kMaxFileBytes) return refuse(path, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // One test covers a failed open and a file that has shrunk since it was measured.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return refuse(path, "cannot be read");
    return Decode(bytes, clipName, path);
}

AudioClipPtr OggVorbisFile::Decode(const std::string& bytes, const std::string& clipName, const std::string& source) {
    if (bytes.empty() || bytes.size() > kMaxFileBytes) return refuse(source, "empty or too large");
    int error = 0;
    // The decoder reads from `bytes` in place, so they must outlive it. The deleter closes it on
    // every return below, and the size limit keeps the cast to int in range.
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> v(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                               &error, nullptr),
        stb_vorbis_close);
    if (!v) return refuse(source, "not an Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels < 1 || info.channels > 2)
        return refuse(source, "has " + std::to_string(info.channels) + " channels");
    if (info.sample_rate < static_cast<unsigned>(AudioClip::kMinSampleRate) ||
        info.sample_rate > static_cast<unsigned>(AudioClip::kMaxSampleRate))
        return refuse(source, "sample rate " + std::to_string(info.sample_rate) + " Hz");
    const size_t channels = static_cast<size_t>(info.channels);
    // Counts values, not frames: 48000 Hz stereo allows 600 * 48000 * 2 = 57,600,000.
    const size_t maxValues = static_cast<size_t>(kMaxSeconds * static_cast<float>(info.sample_rate)) * channels;
    std::vector<float> samples;
    std::vector<float> chunk(4096 * channels);
    for (;;) {
        // Takes the buffer size in floats but returns frames per channel, hence the multiplication
        // below.
        const int frames = stb_vorbis_get_samples_float_interleaved(v.get(), info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(frames * channels));
        // Checked after each chunk, so a small file that decodes to hours of sound is stopped at
        // most one chunk past the limit.
        if (samples.size() > maxValues) return refuse(source, "longer than " + std::to_string(int(kMaxSeconds)) + " s");
    }
    if (samples.empty()) return refuse(source, "holds no sound (damaged?)");
    // Vorbis carries no more than 16 bits of its source.
    return AudioClip::Create(clipName, info.channels, static_cast<int>(info.sample_rate), std::move(samples),
                             AudioClip::Storage::Pcm16);
}

}  // namespace rw
