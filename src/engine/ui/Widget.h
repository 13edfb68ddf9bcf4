#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class TemplateField;
struct Appearance;
struct TemplateNode;

// Follows child names separated by "/", seeing through the rows and columns in between. Null when there is none.
Ptr<SceneObject> FindChildObject(SceneObject& root, std::string_view path);
[[noreturn]] void ThrowMissingChild(const SceneObject& root, std::string_view path, const std::type_info& type);

// The object itself when T is SceneObject, else its component.
template <class T>
Ptr<T> PartOf(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else {
        return object.GetComponent<T>();
    }
}

// The object at `path` below `root`, or its component. Throws, naming the path, when there is none.
template <class T = SceneObject>
T& FindChild(SceneObject& root, std::string_view path) {
    const auto child = FindChildObject(root, path);
    const auto part = child ? PartOf<T>(*child) : nullptr;
    if (!part) ThrowMissingChild(root, path, typeid(T));
    return *part;
}

// A component of something on the screen. It knows its rect, and a template can set its fields (templates/Fields.h).
class Widget : public Component {
public:
    static constexpr KindMark<Widget> OwnKind{ComponentKind::Widget};
    Widget() { MarkKind(OwnKind.Bit); }

    Rect& GetRect() const { return Rect::Of(GetObject()); }

    // Of the whole object.
    void SetActive(bool active) { GetObject().SetActive(active); }
    bool IsActiveSelf() const { return GetObject().IsActiveSelf(); }

    template <class T = SceneObject>
    T& Child(std::string_view path) const {
        return FindChild<T>(GetObject(), path);
    }

    const std::vector<TemplateField*>& TemplateFields() const { return _fields; }
    // Called, before WhenCreated, when the component is an element of its own with elements inside it.
    virtual void ReadTemplate(const TemplateNode& node);
    // Changes how its object and all below it are drawn and tapped.
    virtual void Affect(Appearance& /*appearance*/) const {}

private:
    friend class TemplateField;

    std::vector<TemplateField*> _fields;
};

// A new object with a rect and the widget.
template <class T>
T& CreateWidget(std::string name, SceneObject* parent) {
    return Rect::Create(std::move(name), parent).GetObject().AddComponent<T>();
}

}  // namespace engine
