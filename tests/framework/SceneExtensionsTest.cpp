/*
 * Checks the order in which object trees are walked, that children added during a walk are still
 * reached, and how far a layer setting spreads.
 */
#include "framework/client/scene/SceneObjectExtension.h"
#include "framework/client/scene/TransformExtension.h"
#include "support/EngineTest.h"

using namespace Narvo::Client;
using engine::SceneObject;
using SceneExtensionsTest = EngineTest;

TEST_F(SceneExtensionsTest, WalksKeepTheirOrderAndSeeChildrenAddedOnTheWay) {
    auto& root = SceneObject::Create("r");
    auto& leaf = SceneObject::Create("1", &SceneObject::Create("a", &root));
    SceneObject::Create("b", &root);

    const auto names = [](const Traversal& walk) {
        std::string all;
        for (SceneObject& node : walk) {
            all += node.Name();
            // The child is added only when b has none, so walking the same Traversal twice gives
            // the same names.
            if (node.Name() == "b" && node.ChildCount() == 0) SceneObject::Create("2", &node);
        }
        return all;
    };
    const Traversal deep = TransformExtension::DepthTraversal(root);
    EXPECT_EQ(names(deep) + names(deep), "ra1b2ra1b2");
    EXPECT_EQ(names(TransformExtension::BreadthTraversal(root)), "rab12");

    std::string visited;
    const auto visit = [&](SceneObject& node) {
        visited += node.Name();
        if (&node == &leaf) SceneObject::Create("c", &root);
    };
    // Here c joins the root while the walk is two levels down, yet it is still visited, after b's
    // subtree.
    TransformExtension::ForEachChildren(root, visit, false);
    EXPECT_EQ(visited, "a1b2c");

    SceneObjectExtension::SetLayer(root, 5);
    SceneObjectExtension::SetLayer(root.Child(0), 6);
    // Layers spread downwards only: 6 set on a reaches its child, while the root keeps 5.
    EXPECT_EQ(SceneObjectExtension::GetLayer(root), 5);
    EXPECT_EQ(SceneObjectExtension::GetLayer(leaf), 6);
}
