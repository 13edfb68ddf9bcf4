#include "framework/client/scene/SceneObjectExtension.h"

#include "framework/client/scene/TransformExtension.h"

namespace Narvo::Client::SceneObjectExtension {
namespace {

struct RenderingLayer : engine::Component {
    int Number = 0;
};

}  // namespace

int GetLayer(const engine::SceneObject& gameObj) {
    const auto layer = gameObj.GetComponent<RenderingLayer>();
    return layer ? layer->Number : 0;
}

void SetLayer(engine::SceneObject& gameObj, int layer) {
    TransformExtension::ForEachChildren(gameObj, [layer](engine::SceneObject& object) {
        const auto known = object.GetComponent<RenderingLayer>();
        (known ? *known : object.AddComponent<RenderingLayer>()).Number = layer;
    });
}

}  // namespace Narvo::Client::SceneObjectExtension
