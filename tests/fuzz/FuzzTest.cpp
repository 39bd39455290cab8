// A mutation fuzzer of our own for the data readers and the settings store, with a fixed seed so
// that every run is the same run. The corpus (tests/fuzz/corpus, plus the shipped data files) holds
// one file for each hostile input the readers were found to mishandle; each file's name starts with
// the reader it is for (the catalogue reader's are .po files). Bounded in the test command; longer on demand:
//   RW_FUZZ_CASES=200000 RW_FUZZ_STORE_CASES=5000 build/tests/fuzz/test_fuzz
// RW_FUZZ_TRACE=1 prints each case before it runs, to find the one that crashed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "content/env/EnvironmentData.h"
#include "content/levels/LevelTables.h"
#include "content/story/CutSceneFile.h"
#include "content/story/StoryData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "kits/ads/AdFill.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/fps/WeaponCatalogue.h"
#include "kits/localization/Localization.h"
#include "kits/localization/PoCatalogue.h"

namespace fs = std::filesystem;

namespace rw {
namespace {

constexpr unsigned kSeed = 20261225;
constexpr unsigned kHangSeconds = 10;  // no single case may take longer

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

size_t FromEnv(const char* name, size_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<size_t>(std::strtoull(v, nullptr, 10)) : fallback;
}

fs::path DataDir() {
    const char* dir = std::getenv("RW_DATA_DIR");
    return dir ? fs::path(dir) : fs::path("data");
}

fs::path Scratch() {
    // In memory where there is a tmpfs: the store's opens sync, and a disk would make that the cost.
    std::error_code ec;
    const fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path p = root / ("rw-fuzz-" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
}

// Walks a document the way readers do, so every value's accessors run.
void Walk(const Json& j) {
    switch (j.type()) {
        case Json::Type::Array:
            for (const Json& i : j.items()) Walk(i);
            break;
        case Json::Type::Object:
            for (const auto& m : j.members()) Walk(m.second);
            break;
        case Json::Type::Number:
            try {
                (void)j.asFloat();
                (void)j.asInt();
            } catch (const DataError&) {}
            break;
        default: break;
    }
}

struct Reader {
    const char* prefix;  // corpus files named "<prefix>_....json" and these data files seed it
    std::vector<const char*> dataFiles;
    std::function<void(const std::string& text)> read;  // throws DataError on bad input
};

std::vector<Reader> Readers(const fs::path& scratch) {
    auto viaFile = [scratch](const char* name, auto load) {
        return [scratch, name, load](const std::string& text) {
            const fs::path p = scratch / name;
            std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
            load(p.string());
        };
    };
    return {
        {"json", {"services.json"}, [](const std::string& t) { Walk(Json::Parse(t, "fuzz.json")); }},
        {"levels", {"levels/levels.json"}, [](const std::string& t) { LevelTables::Parse(t, "levels.json"); }},
        {"weapons", {"weapons.json"}, [](const std::string& t) { WeaponCatalogue::Parse(t, "weapons.json"); }},
        {"ads", {"ads/fill.json"}, [](const std::string& t) { ads::AdFill::Parse(t, "fill.json"); }},
        {"story", {"story/story.json"}, [](const std::string& t) { StoryData::Parse(t, "story.json"); }},
        {"cutscene",
         {"cutscenes/cutscene5.json", "cutscenes/example.json"},
         [](const std::string& t) { CutSceneFile::Parse(t, "cutscene.json", true); }},
        {"env",
         {"env/DuckEnv.json", "env/DeerHunting.json"},
         viaFile("env.json", [](const std::string& p) { EnvironmentData::Load(p); })},
        {"analytics",
         {"services.json"},
         viaFile("services.json", [](const std::string& p) { analytics::AnalyticsSettings::Load(p); })},
        {"po",
         {"locale/de.po", "locale/ru.po", "locale/pl.po"},
         [](const std::string& t) {
             const loc::PoCatalogue c = loc::PoCatalogue::Parse(t, "de.po");
             for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 21ul, 112ul, 1000000ul}) (void)c.pluralRule().Index(n);
         }},
        // The list with the shipped catalogues behind it, as the game reads them at start.
        {"languages",
         {"languages.json"},
         viaFile("languages.json",
                 [](const std::string& p) { loc::Localization::Load(p, (DataDir() / "locale").string()); })},
    };
}

// Inputs the readers have met trouble with, spliced in by the mutator.
const char* const kTokens[] = {"1e999",       "-1e999",  "1e308", "3.5e38", "2147483647", "2147483648",
                               "-2147483649", "-1",      "0",     "[",      "]",          "{",
                               "}",           "\"",      ",",     ":",      "\\u0000",    "\\ud800",
                               "\\udc00",     "\\u001f", "\x01",  "\xff",   "\xc0\xaf",   "\xed\xa0\x80",
                               "null",        "true",    "\\",    "\n",     "0.5",        "1e-400"};

std::string Mutate(std::string s, const std::vector<std::string>& pool, std::mt19937& rng) {
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int steps = 1 + static_cast<int>(pick(6));
    for (int k = 0; k < steps; ++k) {
        const size_t at = pick(s.size() + 1);
        switch (pick(8)) {
            case 0:  // flip a bit
                if (!s.empty()) s[std::min(at, s.size() - 1)] ^= static_cast<char>(1u << pick(8));
                break;
            case 1: s.insert(at, 1, static_cast<char>(pick(256))); break;
            case 2: s.erase(at, pick(16) + 1); break;
            case 3: s.insert(at, kTokens[pick(std::size(kTokens))]); break;
            case 4: {  // a number replaced by a hostile one
                const size_t d = s.find_first_of("0123456789", at);
                if (d == std::string::npos) break;
                const size_t e = s.find_first_not_of("0123456789.eE+-", d);
                s.replace(d, (e == std::string::npos ? s.size() : e) - d, kTokens[pick(10)]);
                break;
            }
            case 5: s.insert(at, std::string(pick(3000) + 1, "[{"[pick(2)])); break;  // nesting bombs
            case 6: {                                                                 // a chunk repeated
                const size_t len = std::min(pick(64) + 1, s.size() - std::min(at, s.size()));
                const std::string chunk = s.substr(std::min(at, s.size()), len);
                for (size_t r = pick(8); r > 0; --r) s.insert(at, chunk);
                break;
            }
            default: {  // spliced from another input
                const std::string& other = pool[pick(pool.size())];
                const size_t from = pick(other.size() + 1);
                s.insert(at, other.substr(from, pick(200)));
                break;
            }
        }
        if (s.size() > (1u << 20)) s.resize(1u << 20);
    }
    return s;
}

struct Tally {
    size_t cases = 0, refused = 0, accepted = 0, hangs = 0;
    double slowestMs = 0;
};

// The test process must not hang on a case: the alarm stops it naming the case.
const std::string* gCase = nullptr;
void OnHang(int) {
    const char msg[] = "fuzz: a case ran longer than the limit (a hang); RW_FUZZ_TRACE=1 names it\n";
    (void)!write(2, msg, sizeof msg - 1);
    _exit(3);
}

template <class Run>
void Time(Tally& t, Run run) {
    const auto start = std::chrono::steady_clock::now();
    alarm(kHangSeconds);
    run();
    alarm(0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    t.slowestMs = std::max(t.slowestMs, ms);
    ++t.cases;
}

TEST(Fuzz, DataReadersRefuseMutatedInputWithADataErrorAndNothingElse) {
    signal(SIGALRM, OnHang);
    Log::SetEcho(false);
    const fs::path scratch = Scratch();
    const std::vector<Reader> readers = Readers(scratch);
    const fs::path corpusDir = DataDir().parent_path() / "tests" / "fuzz" / "corpus";
    ASSERT_TRUE(fs::is_directory(corpusDir)) << corpusDir;
    const bool trace = FromEnv("RW_FUZZ_TRACE", 0) != 0;

    // Every corpus file is a fault once found: its reader must refuse it, naming the file.
    std::vector<std::vector<std::string>> seeds(readers.size());
    std::vector<std::string> pool;
    Tally tally;
    size_t corpusCases = 0;
    for (const auto& e : fs::directory_iterator(corpusDir)) {
        const std::string name = e.path().filename().string(), text = ReadAll(e.path());
        auto r = std::find_if(readers.begin(), readers.end(),
                              [&](const Reader& rd) { return name.rfind(std::string(rd.prefix) + "_", 0) == 0; });
        ASSERT_NE(r, readers.end()) << name << " is for no reader";
        SCOPED_TRACE(name);
        bool refused = false;
        Time(tally, [&] {
            try {
                r->read(text);
            } catch (const DataError& err) {
                const std::string what = err.what();
                refused = what.find(".json:") != std::string::npos || what.find(".po:") != std::string::npos;
            }
        });
        EXPECT_TRUE(refused) << "accepted, or refused without naming the file";
        seeds[static_cast<size_t>(r - readers.begin())].push_back(text);
        pool.push_back(text);
        ++corpusCases;
    }
    for (size_t i = 0; i < readers.size(); ++i)
        for (const char* f : readers[i].dataFiles) {
            seeds[i].push_back(ReadAll(DataDir() / f));
            pool.push_back(seeds[i].back());
        }

    std::mt19937 rng(kSeed);
    const size_t cases = FromEnv("RW_FUZZ_CASES", 20000);
    for (size_t n = 0; n < cases; ++n) {
        const size_t ri = n % readers.size();
        const std::vector<std::string>& mine = seeds[ri];
        const std::string input = Mutate(mine[std::uniform_int_distribution<size_t>(0, mine.size() - 1)(rng)], pool,
                                         rng);
        gCase = &input;
        if (trace) std::fprintf(stderr, "fuzz case %zu (%s), %zu bytes\n", n, readers[ri].prefix, input.size());
        Time(tally, [&] {
            try {
                readers[ri].read(input);
                ++tally.accepted;
            } catch (const DataError&) {
                ++tally.refused;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "case " << n << " (" << readers[ri].prefix << "): " << typeid(e).name() << ": "
                              << e.what();
            }
        });
    }
    loc::Localization::Unload();
    Log::Clear();
    fs::remove_all(scratch);
    std::printf(
        "[ FIGURES  ] data readers: %zu cases (%zu corpus), %zu refused, %zu accepted, 0 crashes, 0 hangs, "
        "slowest %.1f ms\n",
        tally.cases, corpusCases, tally.refused, tally.accepted, tally.slowestMs);
}

// A sound store, written by a run that was then killed: a file and a WAL with frames in it.
void MakeStore(const fs::path& db) {
    pid_t child = fork();
    if (child == 0) {
        Log::SetEcho(false);
        auto s = PrefsStore::Open(db);
        for (int i = 0; i < 30; ++i) s->SetInt("K" + std::to_string(i), i);
        s->SetString("PLAYER_NAME", "Ola");
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

TEST(Fuzz, TheStoreOpensMutatedFilesAndWALsAndKeepsWorking) {
    signal(SIGALRM, OnHang);
    Log::SetEcho(false);
    const fs::path scratch = Scratch(), base = scratch / "base", db = base / "prefs.db";
    fs::create_directories(base);
    MakeStore(db);
    const std::string file = ReadAll(db), wal = ReadAll(fs::path(db.string() + "-wal")),
                      index = ReadAll(fs::path(db.string() + "-shm"));
    ASSERT_FALSE(file.empty());
    ASSERT_FALSE(wal.empty()) << "the killed run should leave a WAL";
    PrefsStore::Open(db).reset();  // folds the WAL in: a cleanly closed file
    const std::string closed = ReadAll(db);
    const std::vector<std::string> pool = {file, wal, closed};

    std::mt19937 rng(kSeed);
    Tally tally;
    size_t notFromFile = 0;
    const size_t cases = FromEnv("RW_FUZZ_STORE_CASES", 400);
    for (size_t n = 0; n < cases; ++n) {
        const fs::path dir = scratch / ("case" + std::to_string(n)), path = dir / "prefs.db";
        fs::create_directories(dir);
        // A killed run's file, WAL or both mutated (the index kept, dropped or mutated), or a cleanly
        // closed file mutated.
        auto write = [](const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; };
        const int what = static_cast<int>(n % 4);
        if (what == 3) {
            write(path, Mutate(closed, pool, rng));
        } else {
            write(path, what == 1 ? file : Mutate(file, pool, rng));
            write(fs::path(path.string() + "-wal"), what == 0 ? wal : Mutate(wal, pool, rng));
            const int shm = static_cast<int>((n / 4) % 3);
            if (shm != 2) write(fs::path(path.string() + "-shm"), shm == 1 ? Mutate(index, pool, rng) : index);
        }
        Time(tally, [&] {
            auto s = PrefsStore::Open(path);
            (void)s->GetInt("K3", 0);
            (void)s->GetString("PLAYER_NAME", "");
            EXPECT_TRUE(s->SetInt("after", 42)) << "case " << n;
            EXPECT_EQ(s->GetInt("after", 0), 42) << "case " << n;
            notFromFile += s->source() != PrefsSource::File;
        });
        Log::Clear();
        fs::remove_all(dir);
    }
    fs::remove_all(scratch);
    std::printf("[ FIGURES  ] store: %zu cases, %zu recovered or fell back, 0 crashes, 0 hangs, slowest %.1f ms\n",
                tally.cases, notFromFile, tally.slowestMs);
}

}  // namespace
}  // namespace rw
