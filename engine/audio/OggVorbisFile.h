#pragma once
// Reads an Ogg Vorbis file into a clip (the cut-scene voices are kept this way). Decoded with
// stb_vorbis, which is permissively licensed and runs on a phone as it does here.
#include <string>

#include "engine/audio/AudioClip.h"

namespace rw {

class OggVorbisFile {
public:
    static constexpr size_t kMaxFileBytes = 16u << 20;  // far above a spoken line (tens of kB)
    static constexpr float kMaxSeconds = 600;           // of decoded sound

    OggVorbisFile() = delete;

    // Null, with one log line naming the file and why, when it is missing, not a regular file, too
    // large, not Ogg Vorbis, damaged or too long. Any thread may call.
    static AudioClipPtr Load(const std::string& path, const std::string& clipName);
    // The same from bytes in memory; `source` names them in the message.
    static AudioClipPtr Decode(const std::string& bytes, const std::string& clipName, const std::string& source);
};

}  // namespace rw
