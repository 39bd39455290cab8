#pragma once
// One bounded HTTP(S) GET: a total time-out, a cap on the body, http and https only, no redirects
// followed. Blocks the calling thread, so it runs on a worker.
#include <atomic>
#include <cstddef>
#include <string>

namespace rw::appservices {

struct HttpFetchResult {
    bool ok = false;
    std::string body;   // when ok
    std::string error;  // when not ok: what went wrong, for one log line
};

// `timeoutSeconds` real seconds (> 0) for the whole exchange; `maxBodyBytes` (>= 1) the largest
// body taken. Only a 200 answer is ok. `cancel`, when set from another thread, ends the exchange
// within a fraction of a second.
HttpFetchResult HttpGet(const std::string& address, double timeoutSeconds, size_t maxBodyBytes,
                        const std::atomic<bool>* cancel = nullptr);

}  // namespace rw::appservices
