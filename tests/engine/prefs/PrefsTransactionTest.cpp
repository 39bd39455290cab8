#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTransaction.h"
#include "tests/engine/prefs/TempDir.h"

namespace rw {
namespace {

TEST(PrefsTransactionTest, WritesAreSeenInsideKeptAtTheOutermostEndAndDroppedByAClose) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        auto store = PrefsStore::Open(path);
        store->SetInt("COINS", 10000);
        store->Begin();
        store->SetInt("COINS", 5000);
        store->Begin();  // joins
        store->SetInt("LOCK2", 1);
        EXPECT_TRUE(store->Commit());
        EXPECT_TRUE(store->inTransaction());
        EXPECT_EQ(store->GetInt("COINS", 0), 5000);
        EXPECT_EQ(store->GetInt("LOCK2", 0), 1);
        // Closed before the outer end, as a crash would: nothing of it stays.
    }
    {
        auto store = PrefsStore::Open(path);
        EXPECT_EQ(store->GetInt("COINS", 0), 10000);
        EXPECT_FALSE(store->HasKey("LOCK2"));
        store->Begin();
        store->SetInt("COINS", 5000);
        store->DeleteKey("NOTE");
        store->SetString("NOTE", "kept");
        EXPECT_TRUE(store->Commit());
        EXPECT_FALSE(store->inTransaction());
        EXPECT_FALSE(store->Commit());  // none open
    }
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetInt("COINS", 0), 5000);
    EXPECT_EQ(store->GetString("NOTE", ""), "kept");
}

TEST(PrefsTransactionTest, TheScopedFormCommitsToTheInstalledStore) {
    Prefs::OpenInMemory();
    {
        PrefsTransaction t;
        Prefs::SetInt("A", 1);
        EXPECT_TRUE(Prefs::Store().inTransaction());
    }
    EXPECT_FALSE(Prefs::Store().inTransaction());
    EXPECT_EQ(Prefs::GetInt("A", 0), 1);
    {
        PrefsTransaction t;
        Prefs::OpenInMemory();  // the store it began on is gone; the new one is left alone
        EXPECT_FALSE(Prefs::Store().inTransaction());
    }
    Prefs::Close();
    PrefsTransaction none;  // no store: nothing to do
}

// A commit that the file refuses (a file-size limit here) keeps the whole transaction for the run,
// in memory, and leaves the file with none of it.
TEST(PrefsTransactionTest, ACommitTheFileRefusesKeepsAllOfItInMemoryAndNoneOfItInTheFile) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    PrefsStore::Open(path)->SetInt("COINS", 10000);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetEcho(false);
        auto store = PrefsStore::Open(path);
        const rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        store->Begin();
        store->SetInt("COINS", 5000);
        for (int i = 0; i < 8; ++i) store->SetString("BIG" + std::to_string(i), std::string(20000, 'a' + i));
        const bool kept = store->Commit();
        bool all = kept && !store->saving() && store->GetInt("COINS", 0) == 5000;
        for (int i = 0; i < 8; ++i) all = all && store->GetString("BIG" + std::to_string(i), "").size() == 20000;
        _exit(all ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetInt("COINS", 0), 10000);
    EXPECT_FALSE(store->HasKey("BIG0"));
}

}  // namespace
}  // namespace rw
