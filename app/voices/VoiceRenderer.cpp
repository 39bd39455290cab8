/*
 * Each recording passes from planning through synthesis to publication. Run reads each language's
 * old manifest, queues the jobs whose key or file no longer matches, and lets worker threads take
 * them from a shared counter. A worker speaks the line, speeds it up if it overruns, shapes its
 * level and encodes it. Only after every worker has been joined are the manifests rewritten and
 * stale recordings swept, because both steps depend on the final list of successes.
 */
#include "app/voices/VoiceRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "app/voices/VorbisWriter.h"

namespace rw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "lines.tsv";

// Joins the voice settings into the text compared between runs, so changing one of them causes a
// new recording. The peak is fixed at three decimals to keep the key the same from run to run.
std::string voiceKey(const SpeechVoice& v) {
    char peak[16];
    std::snprintf(peak, sizeof peak, "%.3f", static_cast<double>(v.peak));
    return v.language + "+" + v.variant + "/" + std::to_string(v.pitch) + "/" + std::to_string(v.range) + "/" +
           std::to_string(v.rate) + "/" + peak;
}

// Rounded to hundredths: 2.501 and 2.499 both give "2.50", so a smaller shift in timing does not
// force a new recording.
std::string fitKey(float seconds) {
    char s[16];
    std::snprintf(s, sizeof s, "%.2f", static_cast<double>(seconds));
    return s;
}

// file -> "fit\tvoice" of the last run's recordings in one language's folder.
std::map<std::string, std::string> lastRun(const fs::path& folder) {
    // A missing manifest opens as a failed stream and yields no rows, so every job of that
    // language is recorded.
    std::map<std::string, std::string> rows;
    std::ifstream in(folder / kManifest);
    for (std::string row; std::getline(in, row);) {
        std::istringstream cells(row);
        std::string file, fit, voice;
        // Only the first three cells count; the spoken text in the fourth is not compared. A row
        // with fewer than three is skipped, which makes its file count as changed.
        if (std::getline(cells, file, '\t') && std::getline(cells, fit, '\t') && std::getline(cells, voice, '\t'))
            rows[file] = fit + "\t" + voice;
    }
    return rows;
}

}  // namespace

std::vector<float> VoiceRenderer::Normalised(const std::vector<float>& samples, float peak) {
    constexpr float kDrive = 1.8f;
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    std::vector<float> out(samples.size());
    // Silence has no peak to scale by; it comes back as zeros of the same length instead of
    // dividing by zero.
    if (loudest <= 0) return out;
    // Dividing by tanh(kDrive) makes the loudest sample land exactly on the peak. With peak 0.9, a
    // sample at half the loudest comes out near 0.68 rather than 0.45.
    const float gain = std::clamp(peak, 0.01f, 1.0f) / std::tanh(kDrive);
    for (size_t i = 0; i < samples.size(); ++i) out[i] = gain * std::tanh(kDrive * samples[i] / loudest);
    return out;
}

std::string VoiceRenderer::record(const VoiceJob& job, const std::string& scratch) const {
    SpokenLine line = program_.Speak(job.text, job.voice, scratch);
    if (!line.error.empty()) return line.error;
    if (job.fitSeconds > 0 && line.seconds() > job.fitSeconds) {
        // Speech time does not scale exactly with the rate (pauses stretch less), hence the margin.
        SpeechVoice faster = job.voice;
        // For example, 4 s of speech with 3 s to fill gives 4 / 3 * 1.05 = 1.4, so a rate of 160
        // becomes 224.
        const float speedUp = std::min(kMaxSpeedUp, line.seconds() / job.fitSeconds * 1.05f);
        faster.rate = std::min(450, static_cast<int>(std::lround(static_cast<float>(job.voice.rate) * speedUp)));
        SpokenLine fitted = program_.Speak(job.text, faster, scratch);
        // If the faster attempt fails, the first recording is kept and the job still succeeds.
        if (fitted.error.empty()) line = std::move(fitted);
    }
    const fs::path file = fs::path(outDir_) / job.language / job.file;
    return VorbisWriter::Write(file.string(), Normalised(line.samples, job.voice.peak), line.sampleRate, kQuality);
}

int VoiceRenderer::Run(const std::vector<VoiceJob>& jobs, int threads) const {
    std::set<std::string> languages;
    for (const VoiceJob& j : jobs) languages.insert(j.language);
    std::map<std::string, std::map<std::string, std::string>> previous;
    std::error_code ec;
    for (const std::string& code : languages) {
        fs::create_directories(fs::path(outDir_) / code, ec);
        previous[code] = lastRun(fs::path(outDir_) / code);
    }
    std::vector<size_t> todo;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const VoiceJob& j = jobs[i];
        const auto& last = previous[j.language];
        const auto row = last.find(j.file);
        // The manifest row alone is not enough: a recording deleted since the last run must be
        // made again.
        const bool unchanged = row != last.end() && row->second == fitKey(j.fitSeconds) + "\t" + voiceKey(j.voice) &&
                               fs::is_regular_file(fs::path(outDir_) / j.language / j.file, ec);
        if (!unchanged) todo.push_back(i);
    }

    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::mutex report;
    std::vector<char> ok(jobs.size(), 1);  // one byte each: workers write their own entries
    auto work = [&](int worker) {
        // One scratch file per worker, since they speak at the same time and would otherwise
        // overwrite each other's sound.
        const std::string scratch = (fs::path(outDir_) / (".speaking-" + std::to_string(worker) + ".wav")).string();
        // fetch_add hands each queue position to exactly one worker, so no job is recorded twice.
        for (size_t k; (k = next.fetch_add(1)) < todo.size();) {
            const VoiceJob& j = jobs[todo[k]];
            const std::string why = record(j, scratch);
            if (why.empty()) continue;
            ok[todo[k]] = 0;
            failed.fetch_add(1);
            std::lock_guard<std::mutex> lock(report);
            std::cerr << "reedwater-voices: " << j.language << " \"" << j.text << "\": " << why << "\n";
        }
    };
    std::vector<std::thread> pool;
    for (int w = 0; w < std::max(1, threads); ++w) pool.emplace_back(work, w);
    for (std::thread& t : pool) t.join();

    for (const std::string& code : languages) {
        const fs::path folder = fs::path(outDir_) / code;
        std::set<std::string> wanted;
        // Written beside the old manifest and renamed over it once closed, so an interrupted write
        // leaves the earlier list in place.
        std::ofstream manifest(folder / (std::string(kManifest) + ".partial"), std::ios::trunc);
        for (size_t i = 0; i < jobs.size(); ++i) {
            const VoiceJob& j = jobs[i];
            // A failed job gets no row, so the next run tries it again, and its older recording is
            // swept below with the unwanted ones.
            if (j.language != code || !ok[i]) continue;
            wanted.insert(j.file);
            manifest << j.file << '\t' << fitKey(j.fitSeconds) << '\t' << voiceKey(j.voice) << '\t' << j.text << '\n';
        }
        manifest.close();
        fs::rename(folder / (std::string(kManifest) + ".partial"), folder / kManifest, ec);
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".ogg" && !wanted.count(entry.path().filename().string()))
                fs::remove(entry.path(), ec);
    }
    return failed.load();
}

}  // namespace rw
