#pragma once
// The process-wide settings facade that game code calls: static reads and writes over the one
// installed PrefsStore. Main thread only. There is no save call: every write is durable when it
// returns (see PrefsStore.h).
//
// The driver installs a store at start-up (Open(path) or OpenInMemory() in tests). Calling a read or
// write with none installed is a programmer mistake: it asserts, and a release build falls back to an
// in-memory store with one log line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace rw {

class Prefs {
public:
    // Makes `store` the installed one (owned here), closing the previous one. Null uninstalls.
    static void Install(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Open(const std::filesystem::path& path);
    static PrefsStore& OpenInMemory();
    // Closes and uninstalls the store; its writes are already in the file.
    static void Close();
    static bool IsInstalled();
    static PrefsStore& Store();

    static int GetInt(std::string_view key, int def);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view def);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // The kind of value `key` holds, in one store read; nullopt when the key is missing.
    static std::optional<PrefsKind> KindOf(std::string_view key);
    static void DeleteKey(std::string_view key);
};

}  // namespace rw
