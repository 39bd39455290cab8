// 1,000 ray casts against 500 colliders, through our layer and through Bullet's own rayTest on the
// very same world, so the cost of our translation (layer mask, hit record, handles) shows directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include <random>
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"

namespace rw {
namespace {

constexpr int kBodies = 500;
constexpr int kRays = 1000;
constexpr float kRayLength = 150.0f;

struct Ray {
    Vector3 origin, direction;
};

struct Field {
    std::unique_ptr<PhysicsWorld> world;
    std::vector<Ray> rays;

    Field() {
        Runtime::Reset();
        SceneManager::CreateScene("Bench");
        world = std::make_unique<PhysicsWorld>();
        // A fixed seed, so every run casts the same rays at the same field.
        std::mt19937 rng(1234);
        // One generator feeds every distribution, so the order of the draws is part of the fixed
        // layout: adding, removing or moving a draw changes all the bodies and rays after it, and
        // new figures no longer compare with old ones.
        std::uniform_real_distribution<float> across(-50, 50), up(0, 10), size(0.3f, 2.0f), unit(-1, 1);
        for (int i = 0; i < kBodies; ++i) {
            GameObject* g = GameObject::Create("body");
            g->transform().SetPosition({across(rng), up(rng), across(rng)});
            // Spreads the bodies over layers 0 to 15. 500 is 31 * 16 + 4, so layers 0 to 3 get 32
            // bodies and the others 31.
            g->SetLayer(i % 16);
            // The shapes take turns, giving 167 spheres, 167 boxes and 166 capsules.
            switch (i % 3) {
                case 0: g->AddComponent<SphereCollider>()->SetRadius(size(rng)); break;
                case 1: g->AddComponent<BoxCollider>()->SetSize({size(rng), size(rng), size(rng)}); break;
                default: {
                    auto* c = g->AddComponent<CapsuleCollider>();
                    c->SetRadius(size(rng) * 0.5f);
                    c->SetHeight(size(rng) * 2);
                }
            }
        }
        Runtime::Frames(3);  // settle the broadphase as a running game would have
        for (int i = 0; i < kRays; ++i) {
            // The vertical part is cut to a fifth so that most rays run shallow across the wide,
            // low field. Normalising afterwards makes kRayLength a true distance.
            Vector3 d{unit(rng), unit(rng) * 0.2f, unit(rng)};
            rays.push_back({{across(rng), up(rng), across(rng)}, d.normalized()});
        }
    }
};

// Built on the first call and then shared, so both benchmarks cast the same rays at the same
// bodies. Both call it before their timed loop, which keeps the set-up out of the figures.
Field& TheField() {
    static Field f;
    return f;
}

void BM_OurRaycast(benchmark::State& state) {
    Field& f = TheField();
    int hits = 0;
    for (auto _ : state) {
        // Cleared for each pass, so the counter holds the hits of one pass over the rays and can
        // be compared between the two benchmarks whatever their iteration counts.
        hits = 0;
        for (const Ray& r : f.rays) {
            RaycastHit hit;
            if (Physics::Raycast(r.origin, r.direction, kRayLength, Physics::kAllLayers, hit)) ++hits;
            benchmark::DoNotOptimize(hit.distance);
        }
    }
    state.counters["hits"] = hits;
    // The rate is rays per second, and kInvert turns it into seconds per ray: 10 iterations in
    // 0.02 s are 10,000 rays, so 0.000002 s each.
    state.counters["seconds_per_ray"] = benchmark::Counter(double(kRays) * double(state.iterations()),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OurRaycast)->Unit(benchmark::kMicrosecond);

void BM_BulletRayTest(benchmark::State& state) {
    Field& f = TheField();
    auto* world = static_cast<btCollisionWorld*>(f.world->nativeWorld());
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Ray& r : f.rays) {
            // Bullet takes two end points instead of a direction and a length: from (0, 5, 0)
            // along (1, 0, 0) the ray ends at (150, 5, 0).
            Vector3 end = r.origin + r.direction * kRayLength;
            btVector3 from(r.origin.x, r.origin.y, r.origin.z), to(end.x, end.y, end.z);
            // The callback keeps the closest hit found so far, so each ray needs a new one; a
            // reused one would carry the last ray's hit into the next.
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            world->rayTest(from, to, cb);
            if (cb.hasHit()) ++hits;
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
    }
    state.counters["hits"] = hits;
    state.counters["seconds_per_ray"] = benchmark::Counter(double(kRays) * double(state.iterations()),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BulletRayTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rw
