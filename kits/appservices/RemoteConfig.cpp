/*
 * Downloads a JSON object of named values and serves it in two stages: a fetch fills fetched_, and
 * activation copies that into active_, which lookups read. FetchAsync answers at once from the
 * cache or on a failed precondition; otherwise the worker downloads and parses, and the poster
 * carries the answer back to Finish. Finish records the outcome before the caller's job runs.
 * Callers therefore fetch, wait for their job, activate, and then read.
 */
#include "kits/appservices/RemoteConfig.h"

#include <chrono>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "kits/appservices/HttpFetch.h"

namespace rw::appservices {
namespace {

constexpr int kMaxDepth = 8;  // the document is flat; deeper nesting is refused before parsing

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Nesting depth outside strings, so a hostile body cannot drive the recursive parser deep.
int Depth(const std::string& s) {
    // The deepest level seen is returned, not the final one: {"a":[1]} ends at 0 but yields 2.
    int depth = 0, most = 0;
    bool inString = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and expose
            // its brackets to the count.
            if (c == '\\') ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            most = std::max(most, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return most;
}

std::string JsonText(const Json& j) {
    switch (j.type()) {
        case Json::Type::Null: return "null";
        case Json::Type::Bool: return j.asBool() ? "true" : "false";
        case Json::Type::Number: return std::to_string(j.asNumber());
        case Json::Type::String: return Json::Quote(j.asString());
        // Arrays and objects become fixed placeholders, so ConfigValue text never carries their
        // contents.
        case Json::Type::Array: return "[...]";
        case Json::Type::Object: return "{...}";
    }
    return "";
}

}  // namespace

RemoteConfigSettings RemoteConfigSettings::Load(const std::string& path) {
    Json root = Json::ParseFile(path);
    RemoteConfigSettings s;
    const Json* r = root.find("remoteConfig");
    if (!r) return s;
    if (!r->isObject()) r->fail("expected an object");
    s.address = r->getString("address", "");
    // Searching backwards from position 0 can match only there, making this a case-sensitive
    // prefix test. An empty address passes, since it means nothing to fetch.
    if (!s.address.empty() && s.address.rfind("http://", 0) != 0 && s.address.rfind("https://", 0) != 0)
        (*r)["address"].fail("expected an http:// or https:// address");
    if (r->has("timeoutSeconds")) s.timeoutSeconds = (*r)["timeoutSeconds"].asFloatAbove(0, 30);
    const int cap = r->has("maxBodyBytes") ? (*r)["maxBodyBytes"].asIntIn(256, 1048576)
                                           : static_cast<int>(s.maxBodyBytes);
    s.maxBodyBytes = static_cast<size_t>(cap);
    return s;
}

// The shared pointer owns only a copy of this address, never the service itself; its expiry is
// what late continuations test.
RemoteConfig::RemoteConfig() : alive_(std::make_shared<RemoteConfig*>(this)) {}

RemoteConfig::~RemoteConfig() = default;

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig service;
    return service;
}

// Touches no member, which is why the worker may call it. On failure the map comes back empty and
// the error says why.
std::map<std::string, ConfigValue> RemoteConfig::ParseDocument(const std::string& body, std::string& error) {
    std::map<std::string, ConfigValue> values;
    error.clear();
    // Must come before the parse, whose recursion follows the nesting: depth 8 passes, 9 is
    // refused.
    if (Depth(body) > kMaxDepth) {
        error = "document nested too deep";
        return values;
    }
    try {
        Json root = Json::Parse(body, "remote configuration");
        if (!root.isObject()) {
            error = "not a JSON object";
            return values;
        }
        for (const auto& [key, value] : root.members()) {
            ConfigValue v;
            v.source = value.type() == Json::Type::String ? ConfigValue::Source::String : ConfigValue::Source::Other;
            v.text = v.isString() ? value.asString() : JsonText(value);
            values[key] = std::move(v);
        }
    } catch (const DataError& e) {
        error = std::string("not valid JSON (") + e.what() + ")";
        // Drops entries stored before the exception, so a caller never sees half a document.
        values.clear();
    }
    return values;
}

// The early exits below run the job inside this call, before it returns, so callers must be ready
// for that.
void RemoteConfig::FetchAsync(double cacheLifetimeSeconds, Job done) {
    status_ = LastFetchStatus::Pending;
    // The test against 0 matters because lastSuccess_ starts at -1: with the clock at 10 and a
    // lifetime of 60, an age of 11 would otherwise pass as fresh. Standing first, it also lets
    // cached values succeed while offline.
    if (cacheLifetimeSeconds > 0 && lastSuccess_ >= 0 && Now() - lastSuccess_ < cacheLifetimeSeconds) {
        // Passes a copy of the current set because Finish assigns the answer's values to fetched_;
        // an empty map would wipe it.
        Finish(Answer{true, fetched_, ""}, std::move(done));
        return;
    }
    if (settings_.address.empty()) {
        Finish(Answer{false, {}, "no address configured"}, std::move(done));
        return;
    }
    if (online_ && !online_()) {
        Finish(Answer{false, {}, "offline"}, std::move(done));
        return;
    }
    // The worker gets copies only: it never touches this object.
    if (!worker_) worker_ = std::make_unique<WorkerThread>("remote-config", WorkerClock::Real);
    worker_->Post([settings = settings_, poster = poster_, weak = std::weak_ptr<RemoteConfig*>(alive_),
                   cancel = cancel_, done = std::move(done)]() mutable {
        // Checked before the download to skip queued jobs, and again after it to discard a result
        // that was cut short.
        if (cancel->load()) return;
        HttpFetchResult r = HttpGet(settings.address, settings.timeoutSeconds, settings.maxBodyBytes, cancel.get());
        if (cancel->load()) return;
        Answer a;
        if (r.ok) a.values = ParseDocument(r.body, a.error);
        else
            a.error = r.error;
        // A good transfer is not enough: a 200 answer with body [1] parses but leaves "not a JSON
        // object", so it fails.
        a.ok = r.ok && a.error.empty();
        if (!poster) {
            Log::Warning("Remote configuration: no main-thread poster installed; the fetch result is dropped");
            return;
        }
        // The weak pointer is locked inside the posted job, on the main thread, where the
        // service's fields may be touched.
        poster([weak, a = std::move(a), done = std::move(done)]() mutable {
            if (auto self = weak.lock()) (*self)->Finish(std::move(a), std::move(done));
        });
    });
}

void RemoteConfig::CancelFetches() {
    // The flag goes up before the reset, which waits for the worker; reversed, it could wait out
    // the whole download. Jobs keep their own reference to the old flag, so replacing it
    // afterwards cannot revive them.
    cancel_->store(true);
    worker_.reset();  // the running fetch ends at the flag; the queued ones are dropped
    cancel_ = std::make_shared<std::atomic<bool>>(false);  // later fetches run again
}

void RemoteConfig::Finish(Answer answer, Job done) {
    status_ = answer.ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
    error_ = answer.ok ? std::string() : answer.error;
    // A failure leaves the earlier fetched values and their time stamp untouched.
    if (answer.ok) {
        fetched_ = std::move(answer.values);
        lastSuccess_ = Now();
    }
    if (done) done();
}

void RemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    // Comparing sizes catches removed keys, which the loop cannot see: active {a, b} against
    // fetched {a} matches on a, but 2 differs from 1.
    bool changed = active_.size() != fetched_.size();
    for (const auto& [key, v] : fetched_) {
        auto it = active_.find(key);
        if (it == active_.end() || it->second.source != v.source || it->second.text != v.text) changed = true;
    }
    active_ = fetched_;
    if (done) done(changed);
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    // An unknown key gives Source::Missing with empty text, which tells it apart from an empty
    // string sent by the server.
    return it == active_.end() ? ConfigValue{} : it->second;
}

}  // namespace rw::appservices
