#pragma once
// A small HTTP server for the remote configuration, for development and tests. It listens on
// 127.0.0.1 only, answers every GET with what its mode says, and is bounded: it serves at most
// `maxRequests` requests, lives at most `lifetimeSeconds`, and stops by itself at either limit (or
// when destroyed). One connection at a time, on its own thread.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace rw::tools {

class ConfigServer {
public:
    enum class Mode {
        File,     // 200 with `body` (the contents of a given file, or a document a test wrote)
        Status,   // `status` with a short text body
        Slow,     // waits `delaySeconds`, then 200 with `body`
        Garbage,  // 200 with bytes that are no JSON
        Huge,     // 200 with `hugeBytes` bytes of a JSON string, sent as fast as the client reads
    };
    struct Options {
        Mode mode = Mode::File;
        std::string body;
        int status = 500;
        double delaySeconds = 10;  // real seconds
        size_t hugeBytes = 10 * 1024 * 1024;
        int port = 0;                 // 0: any free port
        int maxRequests = 16;         // >= 1
        double lifetimeSeconds = 60;  // real seconds, > 0
    };

    // Starts listening at once; ok() says whether the port could be bound.
    explicit ConfigServer(Options options);
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    bool ok() const { return fd_ >= 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT/remote-config.json"
    std::string address() const;
    int requestsServed() const { return served_.load(); }
    // Blocks until the server has stopped by itself (its limits) or `Stop` was called.
    void Wait();
    void Stop();

    // Reads a whole file; false when it cannot be read.
    static bool ReadFile(const std::string& path, std::string& out);

private:
    void Serve();
    void Answer(int client);
    bool Pause(double seconds);  // false when asked to stop meanwhile

    Options options_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace rw::tools
