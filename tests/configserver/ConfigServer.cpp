/*
 * Runs a loopback HTTP listener on one background thread. The constructor binds the socket and
 * then starts Serve, which takes clients in turn, reads the request head, counts the request and
 * lets Answer write what the mode asks for. The options, socket and port are set before the thread
 * starts; after that the threads share the atomic stop flag and request count. Stop raises the
 * flag and joins, and the destructor closes the listening socket only after that join, so Serve
 * cannot poll a closed descriptor.
 */
#include "tests/configserver/ConfigServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace rw::tools {
namespace {

using Clock = std::chrono::steady_clock;

// MSG_NOSIGNAL: a client that hangs up mid-answer (the body cap) must not kill the process.
bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // send may take only part of the data, so the loop moves on by what was taken until
        // nothing is left.
        ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SendAll(int fd, const std::string& s) { return SendAll(fd, s.data(), s.size()); }

// The length must be the body's size in bytes, as the client uses it to tell a whole answer from a
// cut one. "Connection: close" matches Serve, which closes after one answer.
std::string Head(int status, size_t length) {
    const char* reason = status == 200   ? "OK"
                         : status == 404 ? "Not Found"
                         : status == 500 ? "Internal Server Error"
                                         : "Error";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

// Reads the request head (bounded); the answer does not depend on it.
void ReadRequest(int fd) {
    std::string got;
    char buf[2048];
    // The blank line ends a request head. The search covers all that has been received, so an end
    // split between two reads is still found.
    while (got.size() < 16 * 1024 && got.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // A client silent for 2 s is not waited for, since it would hold up the only thread; Serve
        // answers it all the same.
        if (poll(&p, 1, 2000) <= 0) return;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        got.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

ConfigServer::ConfigServer(Options options) : options_(std::move(options)) {
    // On any failure here fd_ stays -1 and no thread starts, so ok() is false and Wait returns at
    // once.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    int yes = 1;
    // Lets a fixed port be bound again soon after an earlier run, while its old connections are
    // still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(options_.port));
    socklen_t len = sizeof addr;
    // With port 0 the system picks one at bind, and getsockname reads back which; address() needs
    // that number.
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return;
    }
    fd_ = fd;
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

ConfigServer::~ConfigServer() {
    Stop();
    if (fd_ >= 0) close(fd_);
}

std::string ConfigServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/remote-config.json";
}

void ConfigServer::Wait() {
    // The thread is not joinable when the constructor failed or an earlier Wait has joined it, so
    // Stop and the destructor can follow a Wait.
    if (thread_.joinable()) thread_.join();
}

void ConfigServer::Stop() {
    stop_.store(true);
    Wait();
}

// Sleeps in steps of 10 ms so that a stop cuts a long delay short. The last check catches a stop
// raised during the final step.
bool ConfigServer::Pause(double seconds) {
    auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
        if (stop_.load()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stop_.load();
}

void ConfigServer::Serve() {
    auto end = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.lifetimeSeconds));
    // The limits are looked at between clients, so an answer already under way is finished even if
    // the lifetime runs out meanwhile.
    while (!stop_.load() && served_.load() < options_.maxRequests && Clock::now() < end) {
        pollfd p{fd_, POLLIN, 0};
        // The 50 ms timeout brings the loop back to its conditions when nobody connects.
        if (poll(&p, 1, 50) <= 0) continue;
        int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ReadRequest(client);
        // Counted before the answer goes out: a client holding the answer must already see it counted.
        served_.fetch_add(1);
        Answer(client);
        shutdown(client, SHUT_RDWR);
        close(client);
    }
}

void ConfigServer::Answer(int client) {
    switch (options_.mode) {
        case Mode::File: SendAll(client, Head(200, options_.body.size()) + options_.body); return;
        case Mode::Status: {
            std::string body = "{\"error\":" + std::to_string(options_.status) + "}";
            SendAll(client, Head(options_.status, body.size()) + body);
            return;
        }
        case Mode::Slow:
            // When stopped during the delay the client gets no bytes, just a closed connection,
            // though the request has been counted.
            if (!Pause(options_.delaySeconds)) return;
            SendAll(client, Head(200, options_.body.size()) + options_.body);
            return;
        case Mode::Garbage: {
            // The head is valid and the length right, so it is the client's parsing of the body
            // that is put to the test.
            std::string body = "\x01\x7f<html>{{{ not a config \xff\xfe";
            SendAll(client, Head(200, body.size()) + body);
            return;
        }
        case Mode::Huge: {
            const size_t n = options_.hugeBytes;
            if (!SendAll(client, Head(200, n) + "{\"InterDuck\":\"")) return;
            std::string chunk(64 * 1024, 'a');
            // The opening text is 14 bytes and the closing one 2, so the filler makes up the rest:
            // for 20 bytes, 14 + 4 + 2. The total then matches the announced length.
            for (size_t sent = 14; sent + 2 < n && !stop_.load();) {
                size_t k = std::min(chunk.size(), n - 2 - sent);
                if (!SendAll(client, chunk.data(), k)) return;  // the client stopped reading
                sent += k;
            }
            SendAll(client, "\"}");
            return;
        }
    }
}

// Binary mode keeps the bytes as they are in the file. When it cannot be opened, out is left
// untouched.
bool ConfigServer::ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace rw::tools
