/*
 * Exercises the hunting journal that shares a database with the settings. Recording a hunt yields
 * its stars, whether it set a record and whether the kill was clean, and it updates totals per
 * species, bests per level and trophies, while only a bounded number of hunts keep their shots.
 * Tests within one sitting use an in-memory store; those that reopen, damage or measure the
 * database use a file in the fixture's directory. Damage and older table layouts are made through
 * a separate SQLite connection while the store is closed.
 */
#include "game/progress/HuntJournal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/PrefsStore.h"
#include "game/progress/GameMode.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

class HuntJournalTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in separate
        // directories. What a broken-off run left there is removed before use.
        dir = fs::path(testing::TempDir()) / ("rw-journal-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "prefs.db";
    }
    void TearDown() override {
        // The error_code overload reports a failed removal instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir, path;
};

// Fills the record by position, with a kill counted as one animal taken. Antler points are not
// among the arguments; the tests that need them set them afterwards.
ShotRecord Hit(const char* weapon, float distance, const char* species, HitZone zone, bool killed) {
    return {weapon, distance, true, species, zone, killed ? 1 : 0};
}
// A miss has an empty species, and the totals keep misses in a row under that empty name.
ShotRecord Miss(const char* weapon, float distance) { return {weapon, distance, false, "", HitZone::None, 0}; }

// The sample hunt most tests share: a miss, a neck hit that does not kill, then a kill. The
// longest hit (120.5) is deliberately not the longest kill (98.25), which lets a test tell the
// species total from the trophy.
HuntRecord DeerHunt() {
    HuntRecord h;
    h.mode = GameMode::DeerHunting;
    h.level = 2;
    h.completed = true;
    h.seconds = 95.5f;
    h.at = 1'800'000'000;
    h.shots = {Miss("Sniper", 0), Hit("Sniper", 120.5f, "Deer", HitZone::Neck, false),
               Hit("Sniper", 98.25f, "Deer", HitZone::HeartLungs, true)};
    return h;
}

TEST_F(HuntJournalTest, AHuntsShotsComeBackAsFiredWithTheirTotals) {
    auto store = PrefsStore::OpenInMemory();
    const HuntRecord hunt = DeerHunt();
    // The last argument is the par time, and 0 stands for none.
    const HuntOutcome out = HuntJournal::Record(*store, hunt, 0);
    ASSERT_TRUE(out.written);
    EXPECT_EQ(out.stars, 2);  // one miss in three, no par time
    EXPECT_TRUE(out.newRecord);
    EXPECT_TRUE(out.cleanShot);  // the deer fell to the heart and lungs

    const auto recent = HuntJournal::Recent(*store, 20);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].mode, GameMode::DeerHunting);
    EXPECT_EQ(recent[0].level, 2);
    EXPECT_EQ(recent[0].shots, 3);
    EXPECT_EQ(recent[0].hits, 2);
    EXPECT_EQ(recent[0].taken, 1);
    EXPECT_EQ(recent[0].at, 1'800'000'000);
    const auto shots = HuntJournal::Shots(*store, recent[0].id);
    ASSERT_EQ(shots.size(), hunt.shots.size());
    // Comparing index by index checks the order of firing as well as the contents.
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].weapon, hunt.shots[i].weapon) << i;
        EXPECT_FLOAT_EQ(shots[i].distance, hunt.shots[i].distance) << i;
        EXPECT_EQ(shots[i].hit, hunt.shots[i].hit) << i;
        EXPECT_EQ(shots[i].species, hunt.shots[i].species) << i;
        EXPECT_EQ(shots[i].zone, hunt.shots[i].zone) << i;
        EXPECT_EQ(shots[i].taken, hunt.shots[i].taken) << i;
    }
    const auto totals = HuntJournal::Totals(*store);
    ASSERT_EQ(totals.size(), 2u);  // the miss, and the deer
    EXPECT_EQ(totals[0].species, "");
    EXPECT_EQ(totals[0].shots, 1);
    EXPECT_EQ(totals[0].hits, 0);
    EXPECT_EQ(totals[1].species, "Deer");
    EXPECT_EQ(totals[1].taken, 1);
    EXPECT_EQ(totals[1].shots, 2);
    EXPECT_EQ(totals[1].hits, 2);
    // The longest distance in the totals counts any hit, so the neck shot that did not kill sets
    // it.
    EXPECT_FLOAT_EQ(totals[1].longest, 120.5f);
    const auto level = HuntJournal::Level(*store, GameMode::DeerHunting, 2);
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ(level->bestSeconds, 95.5f);
    EXPECT_EQ(level->stars, 2);
}

// A failed hunt gets 0 whatever else it did. A completed one gets 3 for no miss, even at 200 s
// against a par of 60, or for a time within par despite misses. Otherwise hitting with half the
// shots gives 2 (3 of 6 at 61 s) and less than half gives 1 (2 of 5).
TEST(HuntStarsTest, StarsFollowMissesAndTheParTime) {
    struct Case {
        bool completed;
        int hits, misses;
        float seconds, par;
        int stars;
    };
    const Case cases[] = {
        {false, 5, 0, 10, 0, 0},   // a failed hunt earns none
        {true, 3, 0, 200, 60, 3},  // no miss
        {true, 0, 0, 20, 0, 3},    // nothing fired, nothing missed
        {true, 3, 4, 50, 60, 3},   // misses, but within par
        {true, 3, 3, 61, 60, 2},   // half hit, over par
        {true, 2, 3, 30, 0, 1},    // more missed than hit, no par
    };
    for (const Case& c : cases) {
        HuntRecord h;
        h.completed = c.completed;
        h.seconds = c.seconds;
        for (int i = 0; i < c.hits; ++i) h.shots.push_back(Hit("Gun", 10, "Duck", HitZone::Body, true));
        for (int i = 0; i < c.misses; ++i) h.shots.push_back(Miss("Gun", 0));
        EXPECT_EQ(HuntStars(h, c.par), c.stars) << c.hits << " hits " << c.misses << " misses " << c.seconds << " s";
    }
}

TEST_F(HuntJournalTest, RecordsAreBeatenOnlyByMoreStarsOrAFasterTime) {
    // One store serves the whole test, so each hunt is measured against the best left by those
    // before it: 95.5 s, then 90 s.
    auto store = PrefsStore::OpenInMemory();
    HuntRecord h = DeerHunt();  // 2 stars, 95.5 s
    ASSERT_TRUE(HuntJournal::Record(*store, h, 0).newRecord);
    h.seconds = 100;
    EXPECT_FALSE(HuntJournal::Record(*store, h, 0).newRecord);  // slower, same stars
    // The last shot is the one that killed. Moving it from the heart and lungs to the neck takes
    // away the clean shot without changing the stars.
    h.shots.back().zone = HitZone::Neck;
    EXPECT_FALSE(HuntJournal::Record(*store, h, 0).cleanShot);  // the killing shot struck the neck
    h.seconds = 90;
    EXPECT_TRUE(HuntJournal::Record(*store, h, 0).newRecord);
    // At 5 s this would be the fastest of all if failures counted; the level must still show 90.
    h.completed = false;
    h.seconds = 5;
    EXPECT_FALSE(HuntJournal::Record(*store, h, 0).newRecord);  // a failure is no record
    const auto level = HuntJournal::Level(*store, GameMode::DeerHunting, 2);
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ(level->bestSeconds, 90);
    EXPECT_EQ(level->stars, 2);
}

TEST_F(HuntJournalTest, TenThousandHuntsKeepEveryNumberInABoundedTable) {
    // A file rather than memory, because its size is checked at the end.
    auto store = PrefsStore::Open(path);
    ASSERT_EQ(store->source(), PrefsSource::File);
    int64_t shots = 0, hits = 0, taken = 0;
    float longest = 0;
    for (int i = 0; i < 10'000; ++i) {
        HuntRecord h;
        h.mode = GameMode::DuckHunting;
        // The remainders spread the hunts over ten levels, fail every third and vary the times
        // from 30 to 79 s, so that the expected figures can be worked out without the journal.
        h.level = i % 10;
        h.completed = i % 3 != 0;
        h.seconds = 30.0f + static_cast<float>(i % 50);
        h.at = 1'700'000'000 + i;
        // Runs from 10 to 109.6. The miss at 40 is left out of the expected longest, since only
        // hits count towards it.
        const float far = 10.0f + static_cast<float>(i % 997) / 10.0f;
        h.shots = {Hit("Shotgun", far, "Duck", i % 2 ? HitZone::Wing : HitZone::Body, true), Miss("Shotgun", 40)};
        longest = std::max(longest, far);
        shots += 2, hits += 1, taken += 1;
        ASSERT_TRUE(HuntJournal::Record(*store, h, 0).written) << i;
    }
    EXPECT_EQ(HuntJournal::KeptHunts(*store), HuntJournal::kKeptHunts);
    const auto recent = HuntJournal::Recent(*store, 20);
    ASSERT_EQ(recent.size(), 20u);
    EXPECT_EQ(recent.front().at, 1'700'000'000 + 9'999);
    EXPECT_EQ(HuntJournal::Shots(*store, recent.front().id).size(), 2u);
    // Ids are taken to rise by one per hunt. The kept ones are then the last kKeptHunts ids, and
    // this is the newest id that has fallen out.
    const int64_t oldest = recent.front().id - HuntJournal::kKeptHunts;
    EXPECT_TRUE(HuntJournal::Shots(*store, oldest).empty());  // summarised

    int64_t allShots = 0, allHits = 0, allTaken = 0;
    float allLongest = 0;
    // The sums take in the Duck row and the row of misses. They must cover all 10,000 hunts,
    // 20,000 shots in total, including hunts whose shots are gone.
    for (const auto& t : HuntJournal::Totals(*store)) {
        allShots += t.shots, allHits += t.hits, allTaken += t.taken;
        allLongest = std::max(allLongest, t.longest);
    }
    EXPECT_EQ(allShots, shots);
    EXPECT_EQ(allHits, hits);
    EXPECT_EQ(allTaken, taken);
    EXPECT_FLOAT_EQ(allLongest, longest);
    const auto levels = HuntJournal::Levels(*store);
    ASSERT_EQ(levels.size(), 10u);
    for (const auto& l : levels) {
        EXPECT_EQ(l.stars, 2) << l.level;  // half hit, no par
        // Level n meets times of 30 + n, 40 + n and so on, and its best is the lowest among
        // completed hunts. For level 3, hunt 3 fails because 3 divides by three, but hunt 53 is
        // completed in 33 s.
        EXPECT_FLOAT_EQ(l.bestSeconds, 30.0f + static_cast<float>(l.level)) << l.level;
    }
    // Closed before the file is measured, because SQLite may hold recent pages in a side file
    // while a connection is open. The bound below is 4 MiB.
    store.reset();
    // The shots of the oldest hunts do not pile up in the file.
    EXPECT_LT(fs::file_size(path), 4u << 20);
}

TEST_F(HuntJournalTest, ARestartKeepsTheJournalAndTheSettings) {
    {
        // The inner scope closes the store, so the second opening reads what reached the file.
        auto store = PrefsStore::Open(path);
        ASSERT_TRUE(store->SetInt("Coins", 1234));
        ASSERT_TRUE(HuntJournal::Record(*store, DeerHunt(), 0).written);
        ASSERT_TRUE(store->BackUp());
    }
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->source(), PrefsSource::File);  // the journal's tables do not make the file foreign
    EXPECT_EQ(store->GetInt("Coins", 0), 1234);
    const auto recent = HuntJournal::Recent(*store, 20);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(HuntJournal::Shots(*store, recent[0].id).size(), 3u);
    ASSERT_EQ(HuntJournal::Levels(*store).size(), 1u);
}

// A journal table damaged by hand or by another program: the settings stay, the journal starts over.
TEST_F(HuntJournalTest, ADamagedJournalTableNeverCostsTheSettings) {
    // These cover a table with the wrong columns, text where numbers belong, a star count out of
    // range and a missing column. SQLite stores text in a number column when it cannot convert it,
    // so 'lots' and 'far' really stay in the rows.
    const char* damage[] = {
        "DROP TABLE journal_totals; CREATE TABLE journal_totals(x)",
        "UPDATE journal_totals SET shots = 'lots'",
        "UPDATE journal_levels SET stars = 99",
        "ALTER TABLE journal_hunts DROP COLUMN stars",
        "UPDATE journal_trophies SET distance = 'far'",
    };
    for (const char* sql : damage) {
        // A new directory for each statement, so that damage from one round is not carried into
        // the next.
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            auto store = PrefsStore::Open(path);
            ASSERT_TRUE(store->SetInt("Coins", 77));
            ASSERT_TRUE(store->SetInt("ModeLevels3", 4));
            ASSERT_TRUE(HuntJournal::Record(*store, DeerHunt(), 0).written);
        }
        {
            // Opened only after the scope above has closed the store, so the damage meets no live
            // connection.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
            sqlite3_close(db);
        }
        auto store = PrefsStore::Open(path);
        // The file must still be the source of the settings: a broken journal table is no reason
        // to give up the whole database.
        EXPECT_EQ(store->source(), PrefsSource::File) << sql;
        EXPECT_EQ(store->GetInt("Coins", 0), 77) << sql;
        EXPECT_EQ(store->GetInt("ModeLevels3", 0), 4) << sql;
        EXPECT_TRUE(HuntJournal::Open(*store)) << sql;
        // Opening is not enough: the journal has to take new hunts again after the damage.
        const HuntOutcome out = HuntJournal::Record(*store, DeerHunt(), 0);
        EXPECT_TRUE(out.written) << sql;
        // Whatever is read back has to be possible, such as no more hits than shots; the 99 stars
        // written above must not show.
        for (const auto& t : HuntJournal::Totals(*store)) EXPECT_LE(t.hits, t.shots) << sql;
        for (const auto& l : HuntJournal::Levels(*store)) EXPECT_LE(l.stars, 3) << sql;
        // Read again after the journal has been opened and written, since repairing its tables
        // must not touch the settings either.
        EXPECT_EQ(store->GetInt("Coins", 0), 77) << sql;
    }
}

// The trophy of a species is its longest shot that took one; a longer hit that did not kill, a
// shorter kill, a bottle and a miss change nothing; the bound on the hunts keeps it.
TEST_F(HuntJournalTest, EachSpeciesKeepsItsLongestKillAsItsTrophy) {
    auto store = PrefsStore::OpenInMemory();
    struct Case {
        ShotRecord shot;
        int mode;
        float deer, duck;  // the trophies' distances after it; 0: none yet
    };
    const Case cases[] = {
        {Hit("Sniper", 80, "Deer", HitZone::Body, true), GameMode::DeerHunting, 80, 0},
        {Hit("Sniper", 140, "Deer", HitZone::Neck, false), GameMode::DeerHunting, 80, 0},
        {Hit("Sniper", 60, "Deer", HitZone::HeartLungs, true), GameMode::DeerHunting, 80, 0},
        {Hit("Shotgun", 35, "Duck", HitZone::Wing, true), GameMode::DuckHunting, 80, 35},
        {Hit("Shotgun", 50, "Bottle", HitZone::None, false), GameMode::Tutorial, 80, 35},
        {Miss("Shotgun", 90), GameMode::DuckHunting, 80, 35},
        {Hit("Sniper", 112.5f, "Deer", HitZone::HeartLungs, true), GameMode::DeerHunting, 112.5f, 35},
    };
    int64_t at = 1'800'000'000;
    for (const Case& c : cases) {
        HuntRecord h;
        h.mode = c.mode;
        h.level = 3;
        h.completed = true;
        // Each hunt gets its own time. The last case is also the winning deer shot, so the trophy
        // must carry the final value of at.
        h.at = ++at;
        h.shots = {c.shot};
        ASSERT_TRUE(HuntJournal::Record(*store, h, 0).written);
        // Both start at 0, which makes a species without a trophy match the 0 in the table.
        float deer = 0, duck = 0;
        for (const Trophy& t : HuntJournal::Trophies(*store)) {
            EXPECT_NE(t.species, "Bottle");
            (t.species == "Deer" ? deer : duck) = t.distance;
        }
        EXPECT_FLOAT_EQ(deer, c.deer) << c.shot.species << " " << c.shot.distance;
        EXPECT_FLOAT_EQ(duck, c.duck) << c.shot.species << " " << c.shot.distance;
    }
    const auto trophies = HuntJournal::Trophies(*store);
    ASSERT_EQ(trophies.size(), 2u);
    const Trophy& deer = trophies[0];
    EXPECT_EQ(deer.species, "Deer");
    EXPECT_EQ(deer.weapon, "Sniper");
    EXPECT_EQ(deer.zone, HitZone::HeartLungs);
    EXPECT_EQ(deer.mode, GameMode::DeerHunting);
    EXPECT_EQ(deer.level, 3);
    EXPECT_EQ(deer.at, at);
    // Many hunts later, with the trophy's hunt long summarised, it is still on the wall.
    for (int i = 0; i < HuntJournal::kKeptHunts + 10; ++i) {
        // Ten hunts more than the bound push out every hunt of the table above, so the trophies
        // cannot depend on kept shots.
        HuntRecord h;
        h.mode = GameMode::DuckHunting;
        h.completed = true;
        // 20 is short of the duck's 35, so these hunts fill the journal without changing a trophy.
        h.shots = {Hit("Shotgun", 20, "Duck", HitZone::Body, true)};
        ASSERT_TRUE(HuntJournal::Record(*store, h, 0).written);
    }
    ASSERT_EQ(HuntJournal::Trophies(*store).size(), 2u);
    EXPECT_FLOAT_EQ(HuntJournal::Trophies(*store)[0].distance, 112.5f);
}

// The deer's trophy is the buck with the most points first, the longest shot among equals: a doe
// taken farther off never takes a buck's place.
TEST_F(HuntJournalTest, TheDeerTrophyIsTheBuckWithTheMostPointsThenTheLongestShot) {
    auto store = PrefsStore::OpenInMemory();
    struct Case {
        const char* what;
        float distance;
        int points;
        float trophyDistance;
        int trophyPoints;
    };
    const Case cases[] = {
        {"a doe first", 60, 0, 60, 0},
        {"a nearer buck beats it", 40, 8, 40, 8},
        {"a farther doe does not", 150, 0, 40, 8},
        {"a farther buck as good does", 90, 8, 90, 8},
        {"a nearer buck of fewer points does not", 30, 6, 90, 8},
        {"one of more points does, however near", 20, 10, 20, 10},
    };
    // The cases build on one another in a single store. Points decide first and distance only
    // among equals: 8 points at 40 lose to 8 at 90, which lose to 10 at 20.
    for (const Case& c : cases) {
        HuntRecord h;
        h.mode = GameMode::DeerHunting;
        h.completed = true;
        ShotRecord shot = Hit("Sniper", c.distance, "Deer", HitZone::Body, true);
        shot.points = c.points;
        h.shots = {shot};
        ASSERT_TRUE(HuntJournal::Record(*store, h, 0).written) << c.what;
        const auto trophies = HuntJournal::Trophies(*store);
        // The deer keep one trophy between them: a better one replaces the row instead of adding
        // another.
        ASSERT_EQ(trophies.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(trophies[0].distance, c.trophyDistance) << c.what;
        EXPECT_EQ(trophies[0].points, c.trophyPoints) << c.what;
    }
}

// Trophies kept before the antler points were keep their rows, with no points, and take a buck.
TEST_F(HuntJournalTest, TrophiesKeptWithoutPointsStayAndABuckStillBeatsThem) {
    {
        auto store = PrefsStore::Open(path);
        ASSERT_TRUE(HuntJournal::Record(*store, DeerHunt(), 0).written);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Gives the table its shape from before the points while its row stays. Opening the
        // journal has to supply the column again, since points are read and written below.
        ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE journal_trophies DROP COLUMN points", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(HuntJournal::Open(*store));
    auto trophies = HuntJournal::Trophies(*store);
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_FLOAT_EQ(trophies[0].distance, 98.25f);
    EXPECT_EQ(trophies[0].points, 0);
    HuntRecord buck = DeerHunt();
    // At 50 this is nearer than the trophy's 98.25, so only its 8 points against 0 can win it the
    // place.
    buck.shots = {Hit("Sniper", 50, "Deer", HitZone::Neck, true)};
    buck.shots[0].points = 8;
    ASSERT_TRUE(HuntJournal::Record(*store, buck, 0).written);
    trophies = HuntJournal::Trophies(*store);
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0].points, 8);
    // The zone changes along with the points: the whole trophy is replaced, not one field of it.
    EXPECT_EQ(trophies[0].zone, HitZone::Neck);
}

// A journal from before the trophies were kept gets them from the hunts it still holds.
TEST_F(HuntJournalTest, AJournalWithoutTrophiesTakesThemFromItsKeptHunts) {
    {
        auto store = PrefsStore::Open(path);
        ASSERT_TRUE(HuntJournal::Record(*store, DeerHunt(), 0).written);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Only the trophies go. The hunt and its shots remain in their own tables, and the trophy
        // has to be worked out again from them.
        ASSERT_EQ(sqlite3_exec(db, "DROP TABLE journal_trophies", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(HuntJournal::Open(*store));
    const auto trophies = HuntJournal::Trophies(*store);
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0].species, "Deer");
    EXPECT_FLOAT_EQ(trophies[0].distance, 98.25f);  // the kill, not the longer neck shot
    EXPECT_EQ(trophies[0].zone, HitZone::HeartLungs);
}

TEST_F(HuntJournalTest, AHuntRecordedInsideASettingsTransactionCommitsWithIt) {
    {
        auto store = PrefsStore::Open(path);
        // Record runs inside a transaction that is already open. SQLite refuses a second BEGIN
        // within one, so the journal has to join the caller's and leave the commit to it.
        store->Begin();
        ASSERT_TRUE(store->SetInt("Coins", 5));
        ASSERT_TRUE(HuntJournal::Record(*store, DeerHunt(), 0).written);
        ASSERT_TRUE(store->Commit());
        store->Begin();
        ASSERT_TRUE(store->SetInt("Coins", 6));
        ASSERT_TRUE(HuntJournal::Record(*store, DeerHunt(), 0).written);
        // Closed with the transaction open: both writes are rolled back together.
    }
    auto store = PrefsStore::Open(path);
    // 5 and one hunt are the committed pair. A 6 or a second hunt would mean that one of the
    // writes had been kept apart from the transaction.
    EXPECT_EQ(store->GetInt("Coins", 0), 5);
    EXPECT_EQ(HuntJournal::KeptHunts(*store), 1);
}

}  // namespace
}  // namespace rw
