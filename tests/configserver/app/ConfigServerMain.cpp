// reedwater-config-server: serves a remote configuration on 127.0.0.1 for a development run.
//   reedwater-config-server [--port N] [--requests N] [--seconds S]
//                           (--file PATH | --status CODE | --slow SECONDS PATH | --garbage | --huge BYTES)
// It prints the address to pass to the game (--remote-config URL) and stops after its requests or
// its seconds, whichever comes first.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/configserver/ConfigServer.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: reedwater-config-server [--port N] [--requests N] [--seconds S]\n"
                 "       (--file PATH | --status CODE | --slow SECONDS PATH | --garbage | --huge BYTES)\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    using rw::tools::ConfigServer;
    ConfigServer::Options o;
    o.lifetimeSeconds = 300;
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--port" && (v = next())) o.port = std::atoi(v);
        else if (a == "--requests" && (v = next()))
            o.maxRequests = std::max(1, std::atoi(v));
        else if (a == "--seconds" && (v = next()))
            o.lifetimeSeconds = std::max(1.0, std::atof(v));
        else if (a == "--status" && (v = next()))
            o.mode = ConfigServer::Mode::Status, o.status = std::atoi(v), chosen = true;
        else if (a == "--garbage")
            o.mode = ConfigServer::Mode::Garbage, chosen = true;
        else if (a == "--huge" && (v = next()))
            o.mode = ConfigServer::Mode::Huge, o.hugeBytes = std::strtoull(v, nullptr, 10), chosen = true;
        else if ((a == "--file" || a == "--slow") && (v = next())) {
            if (a == "--slow") {
                o.mode = ConfigServer::Mode::Slow;
                o.delaySeconds = std::atof(v);
                if (!(v = next())) return Usage();
            } else {
                o.mode = ConfigServer::Mode::File;
            }
            if (!ConfigServer::ReadFile(v, o.body)) {
                std::fprintf(stderr, "reedwater-config-server: cannot read %s\n", v);
                return 1;
            }
            chosen = true;
        } else {
            return Usage();
        }
    }
    if (!chosen || o.port < 0 || o.port > 65535) return Usage();
    ConfigServer server(o);
    if (!server.ok()) {
        std::fprintf(stderr, "reedwater-config-server: cannot listen on 127.0.0.1:%d\n", o.port);
        return 1;
    }
    std::printf("%s\n", server.address().c_str());
    std::fflush(stdout);
    server.Wait();
    std::printf("served %d request(s)\n", server.requestsServed());
    return 0;
}
