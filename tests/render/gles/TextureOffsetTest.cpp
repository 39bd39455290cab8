// A material's texture offset reaches the static batch that draws it, every frame, without a rebuild.
#include <gtest/gtest.h>

#include "content/art/FigureArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"
#include "render/gles/SceneBatcher.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class TextureOffset : public test::EngineTest {};

TEST_F(TextureOffset, FollowsTheMaterialIntoItsBatchEachFrameWithoutRebuildingIt) {
    SceneManager::CreateScene("t");
    // Both objects use the same mesh, so the material alone keeps them in separate batches.
    auto add = [](const char* material, Vector3 at) {
        GameObject* g = GameObject::Create(material);
        g->transform().SetPosition(at);
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = FigureArt::Get("Rock");
        r->material.name = material;
        r->isStatic = true;
        return r;
    };
    MeshRenderer* water = add("Water", {5, 0, 5});
    add("Terrain", {6, 0, 5});
    SceneBatcher batcher;
    batcher.Collect({});
    // Taken after the first Collect, which builds the batches; the loop must leave this number as
    // it is.
    const uint64_t built = batcher.staticGeneration();
    // The last offset goes back to 0, which catches a batch that holds on to an earlier value.
    for (float x : {0.25f, 0.5f, 0.0f}) {
        water->material.textureOffset = {x, 0.1f};
        batcher.Collect({});
        ASSERT_EQ(batcher.staticBatches().size(), 2u);
        for (const auto& b : batcher.staticBatches()) {
            // The terrain batch has to stay at zero, so an offset that leaked from the water into
            // its neighbour would show here.
            const Vector2 want = b.material == "Water" ? Vector2{x, 0.1f} : Vector2{};
            EXPECT_FLOAT_EQ(b.textureOffset.x, want.x) << b.material << " " << x;
            EXPECT_FLOAT_EQ(b.textureOffset.y, want.y) << b.material << " " << x;
        }
    }
    EXPECT_EQ(batcher.staticGeneration(), built);
}

}  // namespace
}  // namespace rw
