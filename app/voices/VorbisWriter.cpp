/*
 * Turns a block of samples into a complete Ogg Vorbis file in one call. Samples go to the analysis
 * state in chunks, come out as blocks, become packets through the bitrate manager, and are
 * gathered into pages that are written to disk. The output grows under a temporary name and takes
 * its real one only after a clean close, so a reader of the final path does not meet a
 * half-written file.
 */
#include "app/voices/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace rw {

namespace {

// The libvorbis state, released in the right order whatever path leaves Write.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set once the last three states are initialised; the destructor must not clear them when
    // Write leaves before that.
    bool dspReady = false;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (dspReady) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

std::string VorbisWriter::Write(const std::string& path, const std::vector<float>& mono, int sampleRate,
                                float quality) {
    Encoder e;
    // A refused format returns here with only the info and comment set up, which the destructor
    // still releases.
    if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, quality) != 0) return "the encoder refused the format";
    vorbis_comment_add_tag(&e.comment, "ENCODER", "reedwater-voices");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number, so the same line always makes the same file.
    ogg_stream_init(&e.stream, 0x52570001);
    e.dspReady = true;

    const std::string partial = path + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + partial;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentPacket);
    ogg_stream_packetin(&e.stream, &codebooks);
    // Flushing forces the three headers out even if they do not fill a page, so the audio packets
    // start on a page of their own as the format requires.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) writePage(out, page);

    // 10000 samples go in as 4096, 4096 and 1808; a fourth pass finds none left and ends the
    // stream. Empty input goes straight to that last pass.
    constexpr size_t kChunk = 4096;
    size_t at = 0;
    for (bool ended = false; !ended;) {
        const size_t n = std::min(kChunk, mono.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            std::memcpy(buffer[0], mono.data() + at, n * sizeof(float));
            vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
            at += n;
        }
        ogg_packet packet;
        // Blocks are ready only once enough samples have gathered, so a chunk may give none or
        // several. Both inner loops must run dry before more samples are added, and the pass after
        // the end mark drains what remains.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) writePage(out, page);
            }
        }
    }
    while (ogg_stream_flush(&e.stream, &page) != 0) writePage(out, page);
    // Closing pushes out buffered bytes, so the check after it also catches a write that fails
    // only then, before the rename.
    out.close();
    if (!out) return "cannot write " + partial;
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) return "cannot rename " + partial + ": " + ec.message();
    return {};
}

}  // namespace rw
