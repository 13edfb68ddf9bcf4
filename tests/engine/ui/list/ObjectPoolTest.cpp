/*
 * A pooled copy given back with a delay stays active and out of reach until that delay ends, and
 * then serves the next spawn.
 */
#include "engine/ui/list/ObjectPool.h"

#include "engine/FrameLoop.h"
#include "support/EngineTest.h"
#include "support/TemplateFolder.h"

using namespace engine;

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, ACopyIsReusedOnlyOnceItsDelayIsOver) {
    const TemplateFolder templates;
    templates.Add("Pieces/Note", "<Box/>");
    auto& pool = CreateWidget<ObjectPool>("Pool", nullptr);
    SceneObject& first = pool.Spawn("Note");
    pool.Despawn(first, 1);
    EXPECT_NE(&pool.Spawn("Note"), &first);
    EXPECT_TRUE(first.IsActiveSelf());
    FrameLoop::RunFor(1);
    EXPECT_FALSE(first.IsActiveSelf());
    // The pool hands back the same object, switched on again.
    EXPECT_EQ(&pool.Spawn("Note"), &first);
    EXPECT_TRUE(first.IsActiveSelf());
}
