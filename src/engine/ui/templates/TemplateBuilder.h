#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/templates/TemplateNode.h"

namespace engine {

class AttributeReader;
class TemplateField;
class Widget;

// Makes one copy of an expanded template: first the objects and their components, then the fields.
class TemplateBuilder {
public:
    enum class Mode { AsWritten, Inactive, Preview };

    TemplateBuilder(std::shared_ptr<const TemplateNode> source, Mode mode) : _source(std::move(source)), _mode(mode) {}

    // Leaves nothing behind when it throws.
    SceneObject& Build(SceneObject* parent);

private:
    void BuildObject(const TemplateNode& node, SceneObject* parent);
    void BuildChild(const TemplateNode& node, SceneObject& owner, SceneObject& container);
    void BuildComponent(const TemplateNode& node, SceneObject& owner);
    void BuildInnerTemplate(const TemplateNode& node, SceneObject& container);
    void AddClasses(const std::vector<std::string>& classes, SceneObject& object, AttributeReader& attributes);
    void QueueSettings(Widget& widget, AttributeReader& attributes);
    void QueueBinding(const TemplateNode& node, SceneObject& object, SceneObject* searchFrom,
                      std::function<void(TemplateField&)> assign);
    void CheckComplete() const;

    std::shared_ptr<const TemplateNode> _source;
    Mode _mode;
    SceneObject* _root = nullptr;
    // Run once every object exists, since a field may refer to one that comes later.
    std::vector<std::function<void()>> _assignments;
    std::vector<std::pair<const TemplateNode*, const Widget*>> _widgets;
};

}  // namespace engine
