#pragma once

#include "engine/SceneObject.h"

// Rendering layers, which sort objects into numbered groups. The screen shows every layer.
namespace Narvo::Client::SceneObjectExtension {

// 0 until it is set.
int GetLayer(const engine::SceneObject& gameObj);
// Of the object and of all below it.
void SetLayer(engine::SceneObject& gameObj, int layer);

}  // namespace Narvo::Client::SceneObjectExtension
