/*
 * Breaks a settings file, its backups or its location, opens the store again and checks which
 * source it reports, which settings are left, what it logs and what it puts aside. The fixture
 * works in a temporary folder and silences the log's echo, and the tests judge the logged lines
 * through Log::Peek(). File bytes are changed while no store is open, because closing a store
 * folds its WAL into the file. A backup is taken when a store starts and on BackUp(), so the order
 * of opens, writes and backups decides what a restore can bring back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace rw {
namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Counts matching lines, not matches: a line that holds the part twice adds one. Peek() leaves the
// log as it is, so a test can ask again.
int CountLines(const std::string& part) {
    auto lines = Log::Peek();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

class PrefsRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Log::Clear();
        Log::SetEcho(true);
    }

    // A store with settings in it, opened twice so that FILE.bak holds them too.
    void MakeStoreWithBackup() {
        {
            auto s = PrefsStore::Open(db_);
            s->SetInt("TOTAL_COINS_DUCK", 1250);
            s->SetString("PLAYER_NAME", "Ola");
            s->SetFloat("MUSIC_VALUE", 0.25f);
        }
        // The first start had no settings to back up yet; this one copies them into the backup.
        PrefsStore::Open(db_).reset();
        ASSERT_TRUE(fs::exists(bak_));
        ASSERT_FALSE(fs::exists(fs::path(db_.string() + "-wal"))) << "closing folds the WAL into the file";
        Log::Clear();
    }

    // The fallbacks differ from the expected values, so a missing key fails. 0.25 is exact in
    // binary, so plain equality holds for the float.
    static void ExpectSettings(PrefsStore& s) {
        EXPECT_EQ(s.GetInt("TOTAL_COINS_DUCK", 0), 1250);
        EXPECT_EQ(s.GetString("PLAYER_NAME", "Player"), "Ola");
        EXPECT_EQ(s.GetFloat("MUSIC_VALUE", 0.5f), 0.25f);
    }

    // Declared before the paths because members are initialized in declaration order and each path
    // is built from it.
    test::TempDir dir_;
    fs::path db_ = dir_ / "prefs.db";
    fs::path bak_ = dir_ / "prefs.db.bak";
    fs::path aside_ = dir_ / "prefs.db.damaged";
};

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& good);
};

const Damage kDamages[] = {
    {"truncated to half", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"truncated inside the header", [](const std::string& g) { return g.substr(0, 60); }},
    {"truncated to nothing", [](const std::string&) { return std::string(); }},
    {"garbage",
     [](const std::string& g) {
         // Fixed arithmetic gives the same garbage on each run: the first bytes are 13, 151 and
         // 38, so SQLite's header string is gone while the size stays the same.
         std::string s(g.size(), '\0');
         for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 7919 + 13) % 251);
         return s;
     }},
    {"pages overwritten",
     [](const std::string& g) {
         // The first 100 bytes, the SQLite header, stay intact, so the file still passes for a
         // database until its pages are read.
         std::string s = g;
         for (size_t i = 100; i < s.size(); ++i) s[i] = static_cast<char>(0xA5);
         return s;
     }},
};

TEST_F(PrefsRecoveryTest, DamagedFileIsKeptAsideAndRestoredFromTheBackup) {
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // An emptied folder keeps the rows apart: a .damaged file left by the row before would
        // push this one to a numbered name.
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        MakeStoreWithBackup();
        const std::string bad = damage.apply(ReadAll(db_));
        WriteAll(db_, bad);

        auto s = PrefsStore::Open(db_);
        EXPECT_EQ(s->source(), PrefsSource::RestoredFromBackup);
        ExpectSettings(*s);
        ASSERT_TRUE(fs::exists(aside_));
        EXPECT_EQ(ReadAll(aside_), bad) << "the damaged file is kept as it was";
        EXPECT_EQ(CountLines("damaged"), 1);
        ASSERT_EQ(Log::Peek().size(), 1u);
        EXPECT_EQ(Log::Peek()[0].find('\n'), std::string::npos);
        EXPECT_TRUE(s->SetInt("after", 1));
        // Assigning to s directly would run the next Open() while the old store is still open, so
        // it is closed first.
        s.reset();

        // The restored file is an ordinary store from then on.
        Log::Clear();
        s = PrefsStore::Open(db_);
        EXPECT_EQ(s->source(), PrefsSource::File);
        ExpectSettings(*s);
        EXPECT_EQ(s->GetInt("after", 0), 1);
        EXPECT_TRUE(Log::Peek().empty());
    }
}

TEST_F(PrefsRecoveryTest, WithoutASoundBackupADamagedFileGivesAFreshStore) {
    struct Case {
        const char* name;
        bool keepBackup;
        std::string backupBytes;
        const char* logPart;
    } cases[] = {
        {"no backup", false, "", "there is no backup"},
        {"garbage backup", true, std::string(8192, 'g'), "is damaged too"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        MakeStoreWithBackup();
        // Both generations are removed or spoiled, since a sound .bak.1 would be restored in place
        // of a fresh store.
        for (const fs::path& generation : {bak_, fs::path(bak_.string() + ".1")}) {
            fs::remove(generation);
            if (c.keepBackup) WriteAll(generation, c.backupBytes);
        }
        WriteAll(db_, std::string(4096, 'x'));

        auto s = PrefsStore::Open(db_);
        EXPECT_EQ(s->source(), PrefsSource::FreshAfterDamage);
        EXPECT_FALSE(s->HasKey("TOTAL_COINS_DUCK"));
        EXPECT_EQ(ReadAll(aside_), std::string(4096, 'x'));
        EXPECT_EQ(CountLines(c.logPart), 1);
        EXPECT_EQ(Log::Peek().size(), 1u);
        EXPECT_TRUE(s->SetInt("TOTAL_COINS_DUCK", 3));
        EXPECT_EQ(s->GetInt("TOTAL_COINS_DUCK", 0), 3);
    }
}

// Backups roll: each one taken keeps the one before as the older generation, and a damaged file
// comes back from the newest sound one, with the moment it was taken.
TEST_F(PrefsRecoveryTest, ADamagedFileComesBackFromTheNewestSoundGenerationOfTwo) {
    const fs::path older = bak_.string() + ".1";
    const auto takenAt = [](const fs::path& p) { return std::chrono::file_clock::to_sys(fs::last_write_time(p)); };
    struct Case {
        const char* name;
        bool damageNewer, damageOlder;
        int coins;  // restored; 0: a fresh store
    } cases[] = {
        {"both sound", false, false, 55555},
        {"the newer damaged", true, false, 20000},
        {"both damaged", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        auto s = PrefsStore::Open(db_);  // the start's backup: no coins yet
        s->SetInt("TOTAL_COINS_DUCK", 20000);
        ASSERT_TRUE(s->BackUp());  // a level ends
        s->SetInt("TOTAL_COINS_DUCK", 55555);
        // The second BackUp() moves the 20000 copy to .bak.1 and puts 55555 in .bak. The 60000
        // written last is in no backup, so the expected result is 55555, or 20000 with the newer
        // copy spoiled.
        ASSERT_TRUE(s->BackUp());              // another level ends
        s->SetInt("TOTAL_COINS_DUCK", 60000);  // in play when the file is damaged
        s.reset();
        for (auto [damage, p] : {std::pair{c.damageNewer, bak_}, std::pair{c.damageOlder, older}})
            if (damage) WriteAll(p, std::string(8192, 'g'));
        // Taken before Open() can touch the backups. Spoiling a copy changes its time, but the
        // time compared below is that of the sound copy.
        const auto newerTaken = takenAt(bak_), olderTaken = takenAt(older);
        WriteAll(db_, std::string(4096, 'x'));
        Log::Clear();

        s = PrefsStore::Open(db_);
        EXPECT_EQ(s->GetInt("TOTAL_COINS_DUCK", 0), c.coins);
        if (c.coins == 0) {
            EXPECT_EQ(s->source(), PrefsSource::FreshAfterDamage);
            EXPECT_FALSE(s->restoredBackupTime());
            EXPECT_EQ(CountLines("is damaged too"), 1);
        } else {
            EXPECT_EQ(s->source(), PrefsSource::RestoredFromBackup);
            ASSERT_TRUE(s->restoredBackupTime());
            EXPECT_EQ(*s->restoredBackupTime(), c.damageNewer ? olderTaken : newerTaken);
            EXPECT_EQ(CountLines(c.damageNewer ? "restored the settings from " + older.string()
                                               : "restored the settings from " + bak_.string() + " "),
                      c.damageNewer ? 1 : 0);
        }
        s.reset();
        // The next start uses the restored file as it is: nothing to tell.
        s = PrefsStore::Open(db_);
        EXPECT_EQ(s->source(), PrefsSource::File);
        EXPECT_FALSE(s->restoredBackupTime());
    }
}

// An in-memory store has no file to back up, so BackUp() reports false; inside a transaction it
// also refuses, and works again once Commit() has run.
TEST_F(PrefsRecoveryTest, ABackupNeedsAFileAndNoOpenTransaction) {
    auto memory = PrefsStore::OpenInMemory();
    EXPECT_FALSE(memory->BackUp());
    auto s = PrefsStore::Open(db_);
    s->Begin();
    s->SetInt("TOTAL_COINS_DUCK", 5);
    EXPECT_FALSE(s->BackUp());  // it would copy half a change
    s->Commit();
    EXPECT_TRUE(s->BackUp());
}

TEST_F(PrefsRecoveryTest, EarlierDamagedFilesAreNotOverwritten) {
    MakeStoreWithBackup();
    // Each pass opens the store so that the bad file is moved away and replaced, then the next
    // pass spoils the replacement. The names count up: .damaged, .damaged.1, .damaged.2.
    for (int round = 0; round < 3; ++round) {
        WriteAll(db_, "bad " + std::to_string(round));
        PrefsStore::Open(db_).reset();
    }
    EXPECT_EQ(ReadAll(aside_), "bad 0");
    EXPECT_EQ(ReadAll(dir_ / "prefs.db.damaged.1"), "bad 1");
    EXPECT_EQ(ReadAll(dir_ / "prefs.db.damaged.2"), "bad 2");
}

// The file is a valid SQLite database and has a prefs table, but with a name column where the
// store uses key and value, so an integrity check alone would accept it.
TEST_F(PrefsRecoveryTest, SoundDatabaseOfAnotherShapeIsSetAsideNotUsed) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x')", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);

    auto s = PrefsStore::Open(db_);
    EXPECT_EQ(s->source(), PrefsSource::FreshAfterDamage);
    EXPECT_TRUE(fs::exists(aside_));
    EXPECT_TRUE(s->SetInt("k", 1));
}

TEST_F(PrefsRecoveryTest, UnwritableLocationFallsBackToMemoryWithOneLogLine) {
    WriteAll(dir_ / "a-file", "not a folder");
    fs::create_directories(dir_ / "a-folder");
    // Three ways to have no usable file: a parent that is a regular file, a path that is itself a
    // folder, and an empty path.
    const fs::path cases[] = {dir_ / "a-file" / "prefs.db", dir_ / "a-folder", fs::path()};
    for (const auto& path : cases) {
        SCOPED_TRACE(path.string());
        Log::Clear();
        auto s = PrefsStore::Open(path);
        EXPECT_EQ(s->source(), PrefsSource::MemoryFallback);
        EXPECT_EQ(Log::Peek().size(), 1u);
        EXPECT_EQ(CountLines("kept in memory"), 1);
        EXPECT_TRUE(s->SetString("PLAYER_NAME", "Ola"));
        EXPECT_EQ(s->GetString("PLAYER_NAME", "Player"), "Ola");
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "a-folder")) << "a location we cannot use is left alone";
    EXPECT_EQ(ReadAll(dir_ / "a-file"), "not a folder");
}

TEST_F(PrefsRecoveryTest, MissingFoldersAreCreated) {
    // Neither folder exists. A first start with nothing to read counts as source File and is no
    // fault, so the log stays empty.
    const fs::path deep = dir_ / "share" / "reedwater" / "prefs.db";
    auto s = PrefsStore::Open(deep);
    EXPECT_EQ(s->source(), PrefsSource::File);
    EXPECT_TRUE(s->SetInt("k", 1));
    EXPECT_TRUE(fs::exists(deep));
    EXPECT_TRUE(Log::Peek().empty());
}

TEST_F(PrefsRecoveryTest, BackupIsAPlainSingleFileDatabase) {
    MakeStoreWithBackup();
    fs::remove(db_);
    fs::copy_file(bak_, db_);  // what a player would do by hand
    auto s = PrefsStore::Open(db_);
    EXPECT_EQ(s->source(), PrefsSource::File);
    ExpectSettings(*s);
    s.reset();
    // Taking the backup must leave no companion files, or a copy of the one file could miss
    // settings.
    EXPECT_FALSE(fs::exists(fs::path(bak_.string() + "-wal")));
    EXPECT_FALSE(fs::exists(fs::path(bak_.string() + ".tmp")));
}

}  // namespace
}  // namespace rw
