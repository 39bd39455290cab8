/*
 * Runs one blocking GET through curl and turns its outcome into either a body or a short error
 * text. While the transfer runs, curl calls Collect to gather the body up to the cap and Progress
 * to ask whether to stop. HttpGet then sorts the result codes, most specific first.
 */
#include "kits/appservices/HttpFetch.h"

#include <curl/curl.h>

#include <mutex>

namespace rw::appservices {
namespace {

struct Sink {
    std::string body;
    size_t cap = 0;
    bool overflow = false;
};

// A body of exactly the cap passes. With a cap of 100 and 90 bytes held, a chunk of 20 makes 110
// and is refused whole.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->body.size() + n > sink->cap) {
        sink->overflow = true;
        return 0;  // curl stops the transfer
    }
    sink->body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;  // non-zero aborts the transfer
}

}  // namespace

HttpFetchResult HttpGet(const std::string& address, double timeoutSeconds, size_t maxBodyBytes,
                        const std::atomic<bool>* cancel) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpFetchResult r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start an HTTP request";
        return r;
    }
    Sink sink;
    sink.cap = maxBodyBytes;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals in a threaded game
    // This refuses an answer whose announced length is too large; Collect catches those that
    // announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // curl calls the progress function only when this option is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    // The cast only fits curl's void pointer; Progress reads the flag as const and takes null as
    // no cancellation.
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // The overflow flag comes first because curl reports a stop by Collect as a plain write error,
    // which would hide the cause.
    if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = "answer larger than " + std::to_string(maxBodyBytes) + " bytes";
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        r.error = "cancelled";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        r.error = "no answer within " + std::to_string(static_cast<int>(timeoutSeconds * 1000)) + " ms";
    } else if (result != CURLE_OK) {
        r.error = curl_easy_strerror(result);
    } else if (status != 200) {
        // Redirects are not followed, so a 301 also ends here, as "HTTP 301".
        r.error = "HTTP " + std::to_string(status);
    } else {
        r.ok = true;
        r.body = std::move(sink.body);
    }
    return r;
}

}  // namespace rw::appservices
