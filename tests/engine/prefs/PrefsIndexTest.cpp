// A killed run leaves its writes in the WAL and an index (-shm) beside it. A damaged index is no
// reason to drop the WAL: the store recovers what plain SQLite recovers from the same files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace rw {
namespace {

fs::path Beside(const fs::path& db, const char* suffix) { return fs::path(db.string() + suffix); }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Two writes acknowledged into the WAL, then the process dies before any checkpoint.
void KilledAfterTwoWrites(const fs::path& db) {
    const pid_t child = fork();
    if (child == 0) {
        Log::SetEcho(false);
        auto s = PrefsStore::Open(db);
        s->SetInt("TOTAL_COINS_DUCK", 55555);
        s->SetInt("WEAPONS_LOCK4", 1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

// The two keys as plain SQLite reads them from copies of the files.
std::string PlainSqliteReads(const fs::path& db, const fs::path& dir) {
    const fs::path copy = dir / "plain.db";
    fs::copy_file(db, copy);
    fs::copy_file(Beside(db, "-wal"), Beside(copy, "-wal"));
    fs::copy_file(Beside(db, "-shm"), Beside(copy, "-shm"));
    sqlite3* h = nullptr;
    std::string out;
    sqlite3_open(copy.c_str(), &h);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT key || '=' || value FROM prefs WHERE key IN ('TOTAL_COINS_DUCK', 'WEAPONS_LOCK4')"
                       " ORDER BY key",
                       -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + std::string(";");
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;  // to the index's bytes
};

TEST(PrefsIndexTest, ADamagedIndexKeepsTheWritesPlainSqliteRecovers) {
    const Damage damages[] = {
        {"garbage over the header", [](std::string& b) { std::memset(b.data(), 0x5a, 136); }},
        {"a salt byte changed in both copies", [](std::string& b) { b[33] ^= 0x40, b[48 + 33] ^= 0x40; }},
        {"the copies disagree", [](std::string& b) { b[48 + 20] ^= 1; }},
        {"the frame count changed in both copies", [](std::string& b) { b[16] += 3, b[48 + 16] += 3; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        test::TempDir dir;
        const fs::path db = dir / "prefs.db";
        KilledAfterTwoWrites(db);
        ASSERT_TRUE(fs::exists(Beside(db, "-shm")));
        std::string index = ReadAll(Beside(db, "-shm"));
        ASSERT_GE(index.size(), 136u);
        d.apply(index);
        index[12] = 1;  // still marked as built, as a torn write leaves it
        WriteAll(Beside(db, "-shm"), index);
        const std::string plain = PlainSqliteReads(db, dir.path());
        EXPECT_EQ(plain, "TOTAL_COINS_DUCK=55555;WEAPONS_LOCK4=1;");

        Log::SetEcho(false);
        Log::Clear();
        auto store = PrefsStore::Open(db);
        EXPECT_EQ(store->GetInt("TOTAL_COINS_DUCK", 0), 55555);
        EXPECT_EQ(store->GetInt("WEAPONS_LOCK4", 0), 1);
        std::string log;
        for (const std::string& line : Log::Peek()) log += line + "\n";
        EXPECT_NE(log.find("its WAL index was damaged; it is rebuilt from the WAL"), std::string::npos) << log;
        EXPECT_EQ(log.find("another database"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(Beside(db, "-wal.foreign")));
        for (const auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().string().find(".walcheck"), std::string::npos) << "left over: " << e.path();
        Log::SetEcho(true);
    }
}

// A damaged index beside another database's WAL: the trial replay gives a file that is not ours, so
// the WAL is kept aside unread and the file opens as it stood before it.
TEST(PrefsIndexTest, ADamagedIndexBesideAForeignWalSetsTheWalAside) {
    test::TempDir dir;
    const fs::path db = dir / "prefs.db";
    PrefsStore::Open(db)->SetInt("TOTAL_COINS_DUCK", 12345);
    KilledAfterTwoWrites(db);
    sqlite3* other = nullptr;
    const fs::path otherDb = dir / "other.db";
    sqlite3_open(otherDb.c_str(), &other);
    sqlite3_exec(other,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                 " CREATE TABLE players(name TEXT); INSERT INTO players VALUES('someone else')",
                 nullptr, nullptr, nullptr);
    fs::copy_file(Beside(otherDb, "-wal"), Beside(db, "-wal"), fs::copy_options::overwrite_existing);
    sqlite3_close(other);
    std::string index = ReadAll(Beside(db, "-shm"));
    std::memset(index.data(), 0x5a, 96);
    index[12] = 1;
    WriteAll(Beside(db, "-shm"), index);

    Log::SetEcho(false);
    Log::Clear();
    auto store = PrefsStore::Open(db);
    std::string log;
    for (const std::string& line : Log::Peek()) log += line + "\n";
    Log::SetEcho(true);
    EXPECT_NE(log.find("does not replay into a sound settings file"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(Beside(db, "-wal.damaged")));
    EXPECT_EQ(store->GetInt("TOTAL_COINS_DUCK", 0), 12345);
    EXPECT_TRUE(store->saving());
}

}  // namespace
}  // namespace rw
