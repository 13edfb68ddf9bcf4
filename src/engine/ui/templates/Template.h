#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

// The description of an object with all below it, from which any number of copies can be made. Mistakes in it are
// thrown as TemplateError. See docs/screens.md.
class Template {
public:
    Template() = default;
    // The node has its styles and pieces expanded already.
    explicit Template(std::shared_ptr<const TemplateNode> root) : _root(std::move(root)) {}

    // "Panels/MainUI"; throws when there is none.
    static Template Load(std::string_view name);
    // Whether Load has read it already, so that it costs no more than a lookup.
    static bool IsLoaded(std::string_view name);
    static bool Exists(std::string_view name);
    static Template Parse(std::string_view xml, const std::string& file = "template");

    explicit operator bool() const { return _root != nullptr; }
    const TemplateNode& Root() const;

    // Makes a copy as the last child of `parent`, binds its fields, and only then runs its creation hooks.
    SceneObject& Instantiate(SceneObject* parent) const;
    SceneObject& InstantiateInactive(SceneObject* parent) const;
    // Gives the component of the copy's root.
    template <class T>
    T& Instantiate(SceneObject* parent) const {
        return *Instantiate(parent).GetComponent<T>();
    }
    // For looking at a template without the game: skips unknown classes and shows rows marked `preview`.
    SceneObject& InstantiatePreview(SceneObject* parent) const;

    // The root's `w` and `h`; 0 where it gives no number.
    Vec2 Size() const;

private:
    std::shared_ptr<const TemplateNode> _root;
};

}  // namespace engine
