/*
 * Finds objects by paths of names and holds the defaults of a widget. A path is walked one name at
 * a time, each step searching from the object that the last one found.
 */
#include "engine/ui/Widget.h"

#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/TypeName.h"
#include "engine/ui/templates/TemplateNode.h"

namespace engine {
namespace {

// Objects without a name are mere layout, so what is in them counts as a child. Failing that, any descendant will do.
Ptr<SceneObject> FindNamed(const SceneObject& parent, std::string_view name) {
    // Breadth first, so a match near the parent wins over a deeper one, and only nameless objects
    // are looked into.
    for (std::deque<const SceneObject*> pending{&parent}; !pending.empty(); pending.pop_front()) {
        for (const auto& child : pending.front()->Children()) {
            if (child->Name() == name) return child;
            if (child->Name().empty()) pending.push_back(child.get());
        }
    }
    return parent.FindDeep(name);
}

}  // namespace

Ptr<SceneObject> FindChildObject(SceneObject& root, std::string_view path) {
    Ptr<SceneObject> object = &root;
    // An empty path gives the root itself, and ".." may climb above it.
    for (const auto& name : Strings::SplitNonEmpty(path, '/')) {
        if (name == ".") continue;
        object = name == ".." ? object->Parent() : FindNamed(*object, name);
        if (!object) break;
    }
    return object;
}

void ThrowMissingChild(const SceneObject& root, std::string_view path, const std::type_info& type) {
    throw std::runtime_error(fmt::format("{} has no {} at \"{}\"", root.Path(), TypeName(type), path));
}

// A widget that does take elements must override this.
void Widget::ReadTemplate(const TemplateNode& node) {
    node.Fail(fmt::format("<{}> takes no elements inside it", node.Tag));
}

}  // namespace engine
