/*
 * Forwards static settings calls to the single store held in gStore. Install, Open, OpenInMemory
 * and Close replace or drop that store, while reads and writes reach it through Store(), which
 * creates an in-memory one if none is there. Nothing here locks, so calls must stay on one thread.
 */
#include "engine/prefs/Prefs.h"

#include <cassert>

#include "engine/core/Log.h"

namespace rw {
namespace {
std::unique_ptr<PrefsStore> gStore;
}  // namespace

void Prefs::Install(std::unique_ptr<PrefsStore> store) { gStore = std::move(store); }

// The returned reference is good only until the next Install, Open, OpenInMemory or Close, each of
// which destroys the store behind it.
PrefsStore& Prefs::Open(const std::filesystem::path& path) {
    Install(nullptr);  // the old connection closes before the new one opens, in case it is the same file
    Install(PrefsStore::Open(path));
    return *gStore;
}

PrefsStore& Prefs::OpenInMemory() {
    Install(PrefsStore::OpenInMemory());
    return *gStore;
}

void Prefs::Close() { gStore.reset(); }

bool Prefs::IsInstalled() { return gStore != nullptr; }

PrefsStore& Prefs::Store() {
    assert(gStore && "Prefs used before a store was installed (Prefs::Open or Prefs::OpenInMemory)");
    // Reached only where NDEBUG removes the assert. The fallback stays in gStore, so later calls
    // share its values and the error is logged once.
    if (!gStore) {
        Log::Error("prefs: used before a store was installed; settings are kept in memory for this run only");
        gStore = PrefsStore::OpenInMemory();
    }
    return *gStore;
}

int Prefs::GetInt(std::string_view key, int def) { return Store().GetInt(key, def); }
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float Prefs::GetFloat(std::string_view key, float def) { return Store().GetFloat(key, def); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view def) { return Store().GetString(key, def); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
std::optional<PrefsKind> Prefs::KindOf(std::string_view key) { return Store().KindOf(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

}  // namespace rw
