#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/Values.h"

// The members of a widget that its template fills, before WhenCreated. One line each:
//
//     engine::Bound<engine::Text> nameText{this, "nameText"};       <Text bind="nameText"/>
//     engine::BoundList<engine::Image> stars{this, "stars"};        <Icon bind="stars"/> <Icon bind="stars"/>
//     engine::BoundTemplate rowTemplate{this, "rowTemplate"};       <Template bind="rowTemplate">...</Template>
//     engine::Setting<float> showTime{this, "showTime", 0.5f};      showTime="0.2"
namespace engine {

// Whether a template must bind the field.
enum class Need { Required, Optional };

// What the template sees of a field. A value of the wrong kind throws std::invalid_argument.
class TemplateField {
public:
    TemplateField(const TemplateField&) = delete;
    TemplateField& operator=(const TemplateField&) = delete;

    std::string_view FieldName() const { return _name; }
    bool IsMissing() const { return _need == Need::Required && !_bound; }

    // An attribute named like the field. For a reference it holds paths from `owner`, "." being the owner itself.
    virtual void AssignText(std::string_view text, SceneObject& owner);
    virtual void AssignObject(SceneObject& object);
    virtual void AssignTemplate(const Template& source);

protected:
    // `name` must be a literal.
    TemplateField(Widget* owner, std::string_view name, Need need);
    ~TemplateField() = default;

    // Throws when the field takes one value only and has it already.
    void MarkBound(bool takesMany);

    template <class T>
    static T& Require(SceneObject& object) {
        const auto part = PartOf<T>(object);
        if (!part) ThrowWrongKind(typeid(T));
        return *part;
    }

private:
    [[noreturn]] static void ThrowWrongKind(const std::type_info& wanted);

    std::string_view _name;
    Need _need;
    bool _bound = false;
};

// A handle to a component, or to a SceneObject, of the same template.
template <class T>
class Bound final : public Handle<T>, private TemplateField {
public:
    Bound(Widget* owner, std::string_view name, Need need = Need::Required) : TemplateField(owner, name, need) {}
    using Handle<T>::operator=;

private:
    void AssignObject(SceneObject& object) override {
        MarkBound(false);
        Handle<T>::operator=(Require<T>(object));
    }
};

// Handles to all the elements that bind it, in the template's order.
template <class T>
class BoundList final : public std::vector<Handle<T>>, private TemplateField {
public:
    BoundList(Widget* owner, std::string_view name, Need need = Need::Required) : TemplateField(owner, name, need) {}

private:
    void AssignObject(SceneObject& object) override {
        MarkBound(true);
        this->emplace_back(Require<T>(object));
    }
};

// A <Template> element, or the template file that an attribute names.
class BoundTemplate final : public Template, private TemplateField {
public:
    BoundTemplate(Widget* owner, std::string_view name, Need need = Need::Required)
        : TemplateField(owner, name, need) {}

private:
    void AssignText(std::string_view text, SceneObject& owner) override;
    void AssignTemplate(const Template& source) override;
};

// A value with a default, which an attribute may replace. It converts to T; `*setting` is the value itself.
template <class T>
class Setting final : private TemplateField {
public:
    Setting(Widget* owner, std::string_view name, T initial = {})
        : TemplateField(owner, name, Need::Optional), _value(std::move(initial)) {}

    Setting& operator=(T value) {
        _value = std::move(value);
        return *this;
    }
    operator const T&() const { return _value; }
    const T& operator*() const { return _value; }
    T& operator*() { return _value; }
    const T* operator->() const { return &_value; }

private:
    void AssignText(std::string_view text, SceneObject&) override { ParseValue(text, _value); }

    T _value;
};

}  // namespace engine
