/*
 * Connects a widget's members with the template that fills them: each field enters itself in its
 * owner's list, where the builder looks it up by name. The defaults here refuse a value, and the
 * kinds of field override what they accept. Errors are plain std::invalid_argument, to which the
 * builder adds the place.
 */
#include "engine/ui/templates/Fields.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/TypeName.h"

namespace engine {

TemplateField::TemplateField(Widget* owner, std::string_view name, Need need) : _name(name), _need(need) {
    owner->_fields.push_back(this);
}

void TemplateField::AssignText(std::string_view text, SceneObject& owner) {
    for (const auto& path : SplitValues(text)) {
        // Each path counts as a binding of its own, so two paths for a single Bound throw at the
        // second.
        const auto object = FindChildObject(owner, path);
        if (!object) throw std::invalid_argument(fmt::format("there is nothing at \"{}\"", path));
        AssignObject(*object);
    }
}

void TemplateField::AssignObject(SceneObject&) {
    throw std::invalid_argument("it does not refer to an element");
}

void TemplateField::AssignTemplate(const Template&) {
    throw std::invalid_argument("it is not a BoundTemplate");
}

void TemplateField::MarkBound(bool takesMany) {
    if (std::exchange(_bound, true) && !takesMany) throw std::invalid_argument("it is bound twice");
}

void TemplateField::ThrowWrongKind(const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("the element has no {}", TypeName(wanted)));
}

void BoundTemplate::AssignText(std::string_view text, SceneObject&) {
    AssignTemplate(Template::Load(text));
}

void BoundTemplate::AssignTemplate(const Template& source) {
    MarkBound(false);
    Template::operator=(source);
}

}  // namespace engine
