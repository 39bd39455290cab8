/*
 * Sends event lines as separate HTTP POSTs from a worker thread, so the caller of Post does not
 * wait for the network. Post moves the line into a task, and Send runs there with a curl handle of
 * its own. A failed post is counted and logged, not retried.
 */
#include "kits/analytics/AnalyticsCollector.h"

#include <curl/curl.h>

#include <cassert>
#include <mutex>

#include "engine/core/Log.h"

namespace rw::analytics {
namespace {

// Returning the full byte count tells curl the answer was taken; a smaller count would abort the
// transfer.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

AnalyticsCollector::AnalyticsCollector(std::string address, double timeoutSeconds)
    : address_(std::move(address)), timeoutSeconds_(timeoutSeconds), worker_("analytics") {
    assert(timeoutSeconds_ > 0 && "AnalyticsCollector: time-out must be positive");
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void AnalyticsCollector::Post(std::string jsonLine) {
    worker_.Post([this, body = std::move(jsonLine)] { Send(body); });
}

void AnalyticsCollector::Send(const std::string& body) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        failures_.fetch_add(1);
        Log::Warning("Analytics: cannot start an HTTP post");
        return;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, address_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer without copying the text, so the body must stay alive until
    // curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals in a threaded game
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // curl reports CURLE_OK for an answer such as HTTP 500 too, so the status is checked as well.
    if (result != CURLE_OK || status < 200 || status >= 300) {
        failures_.fetch_add(1);
        Log::Warning("Analytics: post to " + address_ + " failed: " +
                     (result != CURLE_OK ? curl_easy_strerror(result) : "HTTP " + std::to_string(status)));
    }
}

}  // namespace rw::analytics
