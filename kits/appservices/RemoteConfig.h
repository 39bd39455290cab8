#pragma once
// The remote-configuration service: fetches a JSON object of named values from an address over
// HTTP(S) on a worker of its own, keeps it as the fetched set, and on activation makes it the
// set GetValue reads. Main thread, except where a function says otherwise.
//
// Threads: the fetch runs on the service's worker; its continuation reaches the caller's main
// thread through the poster the game installs (SetMainThreadPoster). Every field is touched on
// the main thread only, so no lock is taken here.
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/WorkerThread.h"

namespace rw::appservices {

enum class LastFetchStatus { Success, Failure, Pending };

struct RemoteConfigSettings {
    std::string address;          // http:// or https://; empty: nothing to fetch
    double timeoutSeconds = 4;    // real seconds for the whole fetch, (0, 30]
    size_t maxBodyBytes = 65536;  // larger answers are refused, [256, 1048576]

    // Reads the "remoteConfig" object of a services file. Throws rw::DataError naming file, line
    // and field; missing fields keep their defaults.
    static RemoteConfigSettings Load(const std::string& path);
};

// One value as the server sent it.
struct ConfigValue {
    enum class Source { Missing, String, Other };
    Source source = Source::Missing;
    std::string text;  // the string, or the JSON text of a value of another type
    bool isString() const { return source == Source::String; }
    const std::string& StringValue() const { return text; }
};

class RemoteConfig {
public:
    using Job = std::function<void()>;
    using MainThreadPoster = std::function<void(Job)>;  // any thread; runs the job on the main thread

    RemoteConfig();
    ~RemoteConfig();

    // The process's service. Main thread.
    static RemoteConfig& DefaultInstance();

    void Configure(RemoteConfigSettings settings) { settings_ = std::move(settings); }
    const RemoteConfigSettings& settings() const { return settings_; }
    void SetMainThreadPoster(MainThreadPoster poster) { poster_ = std::move(poster); }
    // Asked before each fetch; false fails the fetch at once ("offline"). Default: always online.
    void SetOnlineCheck(std::function<bool()> online) { online_ = std::move(online); }

    // Fetches unless the last successful fetch is younger than `cacheLifetimeSeconds` (0: always
    // fetch). `done` runs on the main thread when the fetch has ended; lastFetchStatus() then says
    // how. Without a poster the continuation is dropped (with a log line): nothing may run on the
    // worker that belongs to the main thread.
    void FetchAsync(double cacheLifetimeSeconds, Job done);
    LastFetchStatus lastFetchStatus() const { return status_; }
    // Why the last fetch failed: one short phrase ("HTTP 500", "not a JSON object", ...).
    const std::string& lastFetchError() const { return error_; }
    // Makes the fetched values the active ones; `done` (main thread) gets whether anything changed.
    void ActivateAsync(std::function<void(bool changed)> done);
    ConfigValue GetValue(const std::string& key) const;

    // Main thread. Ends a running fetch soon and drops the ones queued; their continuations never
    // run. Blocks until the worker has ended (the next fetch starts another). For shut-down, before
    // the main-thread queue goes away: no thread of the HTTP library outlives the run.
    void CancelFetches();
    // Blocks until every fetch started so far has handed its continuation over (tests).
    void WaitForFetches() {
        if (worker_) worker_->WaitIdle();
    }

    // Parses a fetched body: a JSON object, at most a few levels deep. Empty `error` when good.
    static std::map<std::string, ConfigValue> ParseDocument(const std::string& body, std::string& error);

private:
    struct Answer {
        bool ok = false;
        std::map<std::string, ConfigValue> values;
        std::string error;
    };
    void Finish(Answer answer, Job done);

    RemoteConfigSettings settings_;
    MainThreadPoster poster_;
    std::function<bool()> online_;
    LastFetchStatus status_ = LastFetchStatus::Pending;
    std::string error_;
    std::map<std::string, ConfigValue> fetched_, active_;
    double lastSuccess_ = -1;  // real seconds, steady clock
    // Continuations hold it weakly, so one that arrives after the service is gone does nothing.
    std::shared_ptr<RemoteConfig*> alive_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<WorkerThread> worker_;  // started by the first fetch; last: it stops first
};

}  // namespace rw::appservices
