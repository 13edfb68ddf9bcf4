#pragma once

#include <string_view>

namespace engine {

class AttributeReader;
class Rect;
class SceneObject;

// Whether the tag is one of the basic elements, of which all pieces are made.
bool IsElement(std::string_view tag);

// Gives a new rect the widgets and the rules that the element describes, and returns the object that the elements
// inside it belong in. A preview shows the `sample` of texts and images.
SceneObject& BuildElement(Rect& rect, AttributeReader& attributes, bool preview);

}  // namespace engine
