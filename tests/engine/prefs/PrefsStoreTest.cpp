/*
 * Checks a key-value settings store: integers, floats and strings come back exactly, the kinds
 * stay apart, and a read falls back to the caller's default when the key is missing or holds
 * another kind. The parameterised tests run once on a store in memory and once on a file in a
 * temporary directory. Where persistence matters, the file run closes the store, opens it again
 * and repeats its reads. The plain tests cover what needs a setup of its own: rows written through
 * SQLite directly, and two memory stores side by side.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "tests/engine/prefs/TempDir.h"

namespace rw {
namespace {

enum class Where { Memory, File };

// Every value test runs on both kinds of store: the game runs on the file, the other tests on memory.
class PrefsStoreTest : public ::testing::TestWithParam<Where> {
protected:
    void SetUp() override { store_ = Reopen(); }

    // Lets go of the current store before opening the next, so the file is not held by two at
    // once. For Memory the result is a new, empty store, so a test that wants its values back must
    // stop before it reopens.
    std::unique_ptr<PrefsStore> Reopen() {
        store_.reset();
        if (GetParam() == Where::Memory) return PrefsStore::OpenInMemory();
        return PrefsStore::Open(dir_ / "prefs.db");
    }

    // Declared before store_ and so destroyed after it: the store is gone before its directory is.
    test::TempDir dir_;
    std::unique_ptr<PrefsStore> store_;
};

TEST_P(PrefsStoreTest, FreshStoreHasNoKeysAndGivesTheDefaults) {
    EXPECT_EQ(store_->source(), GetParam() == Where::Memory ? PrefsSource::Memory : PrefsSource::File);
    for (const char* key : {"LEVELS_COMPLETED_DUCK0", "TOTAL_COINS_DUCK", "WEAPONS_LOCK2", "LanguageSelected"}) {
        EXPECT_FALSE(store_->HasKey(key)) << key;
        // Two different defaults, 0 and -17, show that the answer is the caller's argument and not
        // a built-in zero.
        EXPECT_EQ(store_->GetInt(key, 0), 0) << key;
        EXPECT_EQ(store_->GetInt(key, -17), -17) << key;
    }
    EXPECT_EQ(store_->GetFloat("MUSIC_VALUE", 0.5f), 0.5f);
    EXPECT_EQ(store_->GetFloat("SOUND_VALUE", 1.0f), 1.0f);
    EXPECT_EQ(store_->GetString("PLAYER_NAME", "Player"), "Player");
}

TEST_P(PrefsStoreTest, PresenceSeesStoredZeroAndEmptyValuesUntilDeleted) {
    ASSERT_TRUE(store_->SetInt("LanguageSelected", 0));
    ASSERT_TRUE(store_->SetFloat("MUSIC_VALUE", 0.0f));
    ASSERT_TRUE(store_->SetString("PLAYER_NAME", ""));
    // SQLite binds a null text pointer as NULL, not as an empty text, so this view needs its own
    // check: it must read back as "" and not as the default.
    ASSERT_TRUE(store_->SetString("EMPTY_VIEW", std::string_view{}));  // no characters and no pointer
    EXPECT_TRUE(store_->HasKey("LanguageSelected"));
    EXPECT_EQ(store_->GetInt("LanguageSelected", 9), 0);
    EXPECT_EQ(store_->GetFloat("MUSIC_VALUE", 0.5f), 0.0f);
    EXPECT_EQ(store_->GetString("PLAYER_NAME", "Player"), "");
    EXPECT_EQ(store_->GetString("EMPTY_VIEW", "Player"), "");

    ASSERT_TRUE(store_->DeleteKey("LanguageSelected"));
    EXPECT_FALSE(store_->HasKey("LanguageSelected"));
    EXPECT_EQ(store_->GetInt("LanguageSelected", 9), 9);
    // Deleting a key that was never there counts as success.
    EXPECT_TRUE(store_->DeleteKey("never-stored"));
    EXPECT_TRUE(store_->HasKey("PLAYER_NAME"));
}

TEST_P(PrefsStoreTest, ValueOfAnotherKindReadsAsTheDefault) {
    store_->SetInt("i", 5);
    store_->SetFloat("f", 5.0f);
    store_->SetString("s", "5");
    // Each default differs from each stored value, so a silent conversion, such as 5 read as 5.0f
    // or "5" read as 5, would show up as a mismatch.
    struct Case {
        const char* key;
        int i;
        float f;
        std::string s;
    } cases[] = {
        {"i", 5, -1.0f, "def"},
        {"f", -1, 5.0f, "def"},
        {"s", -1, -1.0f, "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store_->GetInt(c.key, -1), c.i) << c.key;
        EXPECT_EQ(store_->GetFloat(c.key, -1.0f), c.f) << c.key;
        EXPECT_EQ(store_->GetString(c.key, "def"), c.s) << c.key;
    }
    // A write of another kind replaces the kind too.
    store_->SetString("i", "now text");
    EXPECT_EQ(store_->GetInt("i", -1), -1);
    EXPECT_EQ(store_->GetString("i", "def"), "now text");
}

TEST_P(PrefsStoreTest, KindOfNamesWhatTheReadsWouldReturn) {
    store_->SetInt("i", 0);
    store_->SetFloat("f", 0.5f);
    // SQLite turns a NaN bound as a double into NULL, yet the key must still be known as a Float.
    store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store_->SetString("s", "");
    const std::pair<const char*, std::optional<PrefsKind>> cases[] = {
        {"i", PrefsKind::Int},    {"f", PrefsKind::Float},   {"nan", PrefsKind::Float},
        {"s", PrefsKind::String}, {"missing", std::nullopt},
    };
    for (const auto& [key, kind] : cases) EXPECT_EQ(store_->KindOf(key), kind) << key;
    store_->SetString("i", "now text");
    EXPECT_EQ(store_->KindOf("i"), PrefsKind::String);
    store_->DeleteKey("i");
    EXPECT_EQ(store_->KindOf("i"), std::nullopt);
}

// Rows no write of the store makes (a hand-edited file) read as the default of every kind, and their
// kind says so.
TEST(PrefsStoreFileTest, HandEditedRowsAreOfNoReadableKind) {
    test::TempDir dir;
    const auto db = dir / "prefs.db";
    // Opening and closing a store creates the file with its prefs table, which the raw inserts
    // below need.
    PrefsStore::Open(db).reset();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would read as 0, so getting -1
    // below proves that the value is refused and not truncated.
    ASSERT_EQ(sqlite3_exec(h,
                           "INSERT INTO prefs VALUES('wide', 0, 4294967296); INSERT INTO prefs VALUES('odd', 9, 1);"
                           "INSERT INTO prefs VALUES('textint', 0, 'seven')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    auto store = PrefsStore::Open(db);
    for (const char* key : {"wide", "odd", "textint"}) {
        EXPECT_EQ(store->KindOf(key), PrefsKind::Unreadable) << key;
        EXPECT_EQ(store->GetInt(key, -1), -1) << key;
        // Presence is a matter of the row alone: the key exists although no read can return its
        // value.
        EXPECT_TRUE(store->HasKey(key)) << key;
    }
}

// 131 is odd, so i * 131 + 7 modulo 256 goes through all 256 values before it repeats: 7, 138, 13
// and so on. An n of 256 or more therefore holds every byte.
std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + 7) % 256);  // every byte, NUL too
    return s;
}

TEST_P(PrefsStoreTest, AwkwardKeysAndStringsRoundTripExactly) {
    // The length 10 keeps the NUL inside the fourth text: 3 + 1 + 6 bytes. Without it the string
    // would end at "nul", the key that the last check expects to be absent.
    const std::string cases[] = {
        "it's \"quoted\"",
        "a; DROP TABLE prefs; --",
        "Jäger 狩猟 🦆 охотник",
        std::string("nul\0inside", 10),
        "",
        "%s %n ?1 :name @x $y",
        std::string(100 * 1024, 'x'),
        Bytes(100 * 1024),
    };
    // A DROP TABLE run from one of the texts would take this row with it.
    store_->SetInt("sentinel", 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(store_->SetString(cases[i], cases[i])) << i;  // the text as key and as value
        ASSERT_TRUE(store_->SetString("value" + std::to_string(i), cases[i])) << i;
    }
    // The second pass repeats the reads on a reopened file. A memory store would come back empty,
    // so its run leaves after the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(store_->GetString(cases[i], "missing"), cases[i]) << "key " << i << " pass " << pass;
            EXPECT_EQ(store_->GetString("value" + std::to_string(i), "missing"), cases[i]) << i;
        }
        EXPECT_EQ(store_->GetInt("sentinel", 0), 1) << "no text was run as SQL";
        if (GetParam() == Where::Memory) break;
        store_ = Reopen();
    }
    // Keys differ by their bytes, not by a C string's end.
    EXPECT_FALSE(store_->HasKey("nul"));
}

TEST_P(PrefsStoreTest, NumbersRoundTripExactly) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // 1e-45f rounds to the smallest float above zero, which a detour through short decimal text
    // could lose.
    const float floats[] = {
        0.3f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), -123.456f, std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(ints); ++i) store_->SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) store_->SetFloat("f" + std::to_string(i), floats[i]);
    store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store_->GetInt("i" + std::to_string(i), 7), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) {
            float got = store_->GetFloat("f" + std::to_string(i), 7.0f);
            EXPECT_EQ(got, floats[i]) << i;
            // -0.0f == 0.0f is true, so only the sign bit can tell whether the minus survived.
            EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
        }
        // NaN is not equal even to itself, so EXPECT_EQ could not check it.
        EXPECT_TRUE(std::isnan(store_->GetFloat("nan", 7.0f)));
        if (GetParam() == Where::Memory) break;
        store_ = Reopen();
    }
}

TEST_P(PrefsStoreTest, LaterWriteWinsAndPersists) {
    // Fifty writes to one key must leave one value, the last: 49 * 10 = 490.
    for (int v = 0; v < 50; ++v) store_->SetInt("TOTAL_COINS_DUCK", v * 10);
    EXPECT_EQ(store_->GetInt("TOTAL_COINS_DUCK", -1), 490);
    if (GetParam() == Where::Memory) return;
    store_ = Reopen();
    EXPECT_EQ(store_->GetInt("TOTAL_COINS_DUCK", -1), 490);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreTest, ::testing::Values(Where::Memory, Where::File),
                         [](const auto& info) { return info.param == Where::Memory ? "Memory" : "File"; });

TEST(PrefsStoreMemoryTest, InMemoryStoresAreSeparateAndForgetOnClose) {
    auto a = PrefsStore::OpenInMemory();
    auto b = PrefsStore::OpenInMemory();
    a->SetInt("k", 1);
    EXPECT_FALSE(b->HasKey("k"));
    // The new store is opened before the assignment releases the old one, so both exist for a
    // moment and still share nothing.
    a = PrefsStore::OpenInMemory();
    EXPECT_FALSE(a->HasKey("k"));
    EXPECT_TRUE(a->path().empty());
}

}  // namespace
}  // namespace rw
