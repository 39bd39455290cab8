/*
 * Turns one line of text into sound samples by running a separate speech program. Speak wraps the
 * text as SSML, starts the program, waits for it, decodes the WAV it wrote and deletes that file.
 * Failures come back in the result's error text. Calls that overlap need different scratch paths,
 * since each writes and removes its own.
 */
#include "app/voices/EspeakProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

// POSIX leaves this declaration to the program; the child inherits this environment.
extern char** environ;

namespace rw {

namespace {

// The program's pitch range has no flag of its own; SSML's prosody carries it, relative to the
// synthesiser's default range of 50.
std::string ssml(const std::string& text, int range) {
    // Doubling maps the default 50 to 100%, which changes nothing, and 75 to 150%.
    std::string out = "<speak><prosody range=\"" + std::to_string(std::clamp(range, 0, 100) * 2) + "%\">";
    for (char c : text) {
        // The text is read as markup, so "a < b" must become "a &lt; b".
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out + "</prosody></speak>";
}

// The top byte is widened first, because shifting a value of 128 or more by 24 would overflow a
// signed int.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// 16-bit PCM mono, as the program writes it.
SpokenLine readWav(const std::string& path) {
    SpokenLine line;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // A missing file reads as empty and ends here too.
    if (bytes.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        line.error = "the program wrote no WAV file";
        return line;
    }
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = le32(b + at + 4);
        const size_t body = at + 8;
        // A chunk may claim more bytes than the file holds; only those present are read.
        const size_t available = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(b + at, "fmt ", 4) == 0 && available >= 16) {
            channels = le16(b + body + 2);
            line.sampleRate = static_cast<int>(le32(b + body + 4));
            bits = le16(b + body + 14);
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            // Zeros here mean no format chunk came before the data, which is refused as well.
            if (channels != 1 || bits != 16) {
                line.error = "unexpected WAV format (" + std::to_string(channels) + " channels, " +
                             std::to_string(bits) + " bits)";
                return line;
            }
            // Drops an odd last byte. Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
            for (size_t i = 0; i + 1 < available; i += 2)
                line.samples.push_back(static_cast<float>(static_cast<int16_t>(le16(b + body + i))) / 32768.0f);
            return line;
        }
        // Chunks are padded to even length: a size of 5 advances 8 + 6 bytes.
        at = body + size + (size & 1);
    }
    line.error = "the WAV file holds no sound";
    return line;
}

}  // namespace

SpokenLine EspeakProgram::Speak(const std::string& text, const SpeechVoice& voice,
                                const std::string& scratchWav) const {
    const std::string name = voice.variant.empty() ? voice.language : voice.language + "+" + voice.variant;
    // Passed as separate arguments with no shell between, so quotes and spaces in the text need no
    // escaping.
    std::vector<std::string> args = {program_, "-m",
                                     "-b",     "1",
                                     "-v",     name,
                                     "-p",     std::to_string(std::clamp(voice.pitch, 0, 99)),
                                     "-s",     std::to_string(std::clamp(voice.rate, 80, 450)),
                                     "-w",     scratchWav,
                                     "--",     ssml(text, voice.range)};
    // Points into the strings of args, which must stay unchanged until the program has started.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    SpokenLine line;
    if (const int e = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ); e != 0) {
        line.error = "could not start " + program_ + ": " + std::strerror(e);
        return line;
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // Death by signal counts as failure, and any partial file is removed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::remove(scratchWav.c_str());
        line.error = program_ + " failed for voice \"" + name + "\"";
        return line;
    }
    line = readWav(scratchWav);
    std::remove(scratchWav.c_str());
    return line;
}

}  // namespace rw
