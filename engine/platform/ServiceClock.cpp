#include "engine/platform/ServiceClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace rw {
namespace {
std::atomic<bool> gDriven{false};
std::atomic<double> gDrivenNow{0.0};
struct Registration {
    const WorkerThread* id;
    std::function<void(bool)> wake;
    std::function<void()> waitIdle;
};
// Never destroyed: a detached worker may unregister while the process exits.
struct Registry {
    std::mutex mutex;
    std::vector<Registration> workers;
};
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}
std::vector<Registration> snapshot() {
    std::lock_guard lock(registry().mutex);
    return registry().workers;
}
const auto gStart = std::chrono::steady_clock::now();
}  // namespace

double ServiceClock::now() {
    if (gDriven.load(std::memory_order_acquire)) return gDrivenNow.load(std::memory_order_acquire);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
}

bool ServiceClock::driven() { return gDriven.load(); }

void ServiceClock::Drive() {
    gDrivenNow.store(0.0);
    gDriven.store(true);
}

void ServiceClock::UseRealTime() {
    gDriven.store(false);
    for (auto& r : snapshot()) r.wake(true);
}

void ServiceClock::Advance(double seconds) {
    if (!gDriven.load()) return;
    gDrivenNow.store(gDrivenNow.load() + std::max(0.0, seconds), std::memory_order_release);
    // Not under the lock: a task may create or destroy a worker.
    auto workers = snapshot();
    // Only a worker with a task due is woken: waking every worker at every frame costs more than the
    // frame's own work.
    for (auto& r : workers) r.wake(false);
    // A task may post another that is already due; waiting for idle covers those too.
    for (auto& r : workers) r.waitIdle();
}

void ServiceClock::Register(const WorkerThread* w, std::function<void(bool)> wake, std::function<void()> waitIdle) {
    std::lock_guard lock(registry().mutex);
    registry().workers.push_back({w, std::move(wake), std::move(waitIdle)});
}

void ServiceClock::Unregister(const WorkerThread* w) {
    std::lock_guard lock(registry().mutex);
    std::erase_if(registry().workers, [w](const Registration& r) { return r.id == w; });
}

}  // namespace rw
