/*
 * Builds the objects of one copy by walking the expanded tree, and queues the filling of fields as
 * it goes. Build then runs the queue in order, checks that the required fields are bound, and lets
 * the creation hooks run last. The queue points into the source tree, which the builder keeps
 * alive. The root and the queues are never reset, so a builder is good for one Build.
 */
#include "engine/ui/templates/TemplateBuilder.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/TypeName.h"
#include "engine/ui/templates/AttributeReader.h"
#include "engine/ui/templates/ComponentRegistry.h"
#include "engine/ui/templates/Elements.h"
#include "engine/ui/templates/Fields.h"

namespace engine {
namespace {

std::vector<std::string> Words(const std::optional<std::string>& text) {
    return Strings::SplitNonEmpty(text.value_or(""), ' ');
}

// "field" of "Class.field".
std::string FieldOf(const std::string& binding) {
    // Without a dot, find gives npos, and npos + 1 wraps to 0, which keeps the whole binding.
    return binding.substr(binding.find('.') + 1);
}

std::string NameOf(const TemplateNode& node) {
    const auto bindings = Words(node.Find("bind"));
    return node.Find("name").value_or(bindings.empty() ? "" : FieldOf(bindings.front()));
}

// The first match in component order wins. "title" fits any widget with such a field, "Shop.title"
// only one whose actual type is named Shop.
TemplateField* FindField(const SceneObject& object, const std::string& binding) {
    const std::string name = FieldOf(binding);
    for (const auto& component : object.Components()) {
        const auto* widget = ComponentCast<Widget>(component.get());
        if (!widget) continue;
        for (TemplateField* field : widget->TemplateFields()) {
            if (field->FieldName() != name) continue;
            if (binding == name || binding == TypeName(typeid(*widget)) + "." + name) return field;
        }
    }
    return nullptr;
}

// Adds the node's place to a field's complaint; exceptions of other types pass through unchanged.
template <class Work>
void ReportingAt(const TemplateNode& node, std::string_view field, Work work) {
    try {
        work();
    } catch (const std::invalid_argument& error) {
        node.Fail(fmt::format("field {}: {}", field, error.what()));
    }
}

}  // namespace

SceneObject& TemplateBuilder::Build(SceneObject* parent) {
    // Has to exist before the first object does, so that no creation hook runs while fields are
    // still empty.
    DeferredCreation creation;
    try {
        const TemplateNode& root = *Ptr<const TemplateNode>(_source);
        if (!IsElement(root.Tag)) root.Fail(fmt::format("<{}> is neither an element nor a piece", root.Tag));
        BuildObject(root, parent);
        for (const auto& assign : _assignments) assign();
        CheckComplete();
    } catch (const std::exception&) {
        // Still null when the failure came before the first object was made.
        if (_root) {
            _root->SetActive(false);
            _root->Destroy();
        }
        throw;
    }
    // Inactive and Preview override the root's own `active`; this comes before the hooks run.
    if (_mode != Mode::AsWritten) _root->SetActive(_mode == Mode::Preview);
    creation.Finish();
    return *_root;
}

void TemplateBuilder::BuildObject(const TemplateNode& node, SceneObject* parent) {
    auto& rect = Rect::Create(NameOf(node), parent);
    auto& object = rect.GetObject();
    // The first object made is the root. QueueBinding and the cleanup in Build depend on it.
    if (!_root) _root = &object;

    AttributeReader attributes(node);
    // Read only to mark them as used; AddClasses would otherwise reject them as unknown.
    attributes.Find<std::string>("name");
    attributes.Find<std::string>("bind");
    if (const auto active = attributes.Find<bool>("active")) object.SetActive(*active);
    auto& container = BuildElement(rect, attributes, _mode == Mode::Preview);
    AddClasses(Words(attributes.Find<std::string>("class")), object, attributes);
    QueueBinding(node, object, parent, [&object](TemplateField& field) { field.AssignObject(object); });

    for (const auto& child : node.Children) BuildChild(child, object, container);
}

// Elements go into `container`, the place BuildElement chose for them, while a class written as a
// tag is added to `owner`, the object itself.
void TemplateBuilder::BuildChild(const TemplateNode& node, SceneObject& owner, SceneObject& container) {
    if (IsElement(node.Tag)) {
        BuildObject(node, &container);
    } else if (node.Tag == "Template") {
        BuildInnerTemplate(node, container);
    } else if (ComponentRegistry::Contains(node.Tag)) {
        BuildComponent(node, owner);
    } else if (_mode == Mode::Preview) {
        Log::Warning("{}:{}: skipping <{}>", node.File, node.Line, node.Tag);
    } else {
        node.Fail(fmt::format("<{}> is no element, piece or registered class", node.Tag));
    }
}

void TemplateBuilder::BuildComponent(const TemplateNode& node, SceneObject& owner) {
    AttributeReader attributes(node);
    attributes.Find<std::string>("bind");
    AddClasses({node.Tag}, owner, attributes);
    QueueBinding(node, owner, owner.Parent(), [&owner](TemplateField& field) { field.AssignObject(owner); });
    if (node.Children.empty()) return;

    // The component that AddClasses has just added is the last one.
    auto* widget = ComponentCast<Widget>(owner.Components().back().get());
    if (!widget) node.Fail(fmt::format("<{}> takes no elements inside it", node.Tag));
    // Queued behind the widget's settings, which are therefore in place when ReadTemplate runs.
    _assignments.push_back([&node, widget] { ReportingAt(node, node.Tag, [&] { widget->ReadTemplate(node); }); });
}

void TemplateBuilder::BuildInnerTemplate(const TemplateNode& node, SceneObject& container) {
    if (node.Children.size() != 1) node.Fail("a <Template> holds exactly one element");
    // Points at the child but shares ownership of the whole tree, so a field that holds this
    // template keeps the tree alive after the builder is gone.
    const Template inner(std::shared_ptr<const TemplateNode>(_source, &node.Children.front()));
    QueueBinding(node, container, &container, [inner](TemplateField& field) { field.AssignTemplate(inner); });
    if (_mode != Mode::Preview) return;
    const int copies = AttributeReader(node).Find<int>("preview").value_or(0);
    // Each copy has a builder and a root of its own, so its bindings do not reach the widgets
    // around it.
    for (int i = 0; i < copies; ++i) inner.InstantiatePreview(&container);
}

// The attributes that the element has not used are fields of its classes.
void TemplateBuilder::AddClasses(const std::vector<std::string>& classes, SceneObject& object,
                                 AttributeReader& attributes) {
    const TemplateNode& node = attributes.Node();
    for (const auto& name : classes) {
        if (!ComponentRegistry::Contains(name)) {
            // Leaves before the check for unread attributes, since those may be fields of the
            // class that is not known here.
            if (_mode == Mode::Preview) return;
            node.Fail(fmt::format("the class {} is not registered", name));
        }
        if (auto* widget = ComponentCast<Widget>(&ComponentRegistry::AddTo(object, name))) {
            QueueSettings(*widget, attributes);
        }
    }
    // Checked after the last class, because any of them may have the field.
    if (!attributes.Unread().empty()) {
        node.Fail(fmt::format("<{}> has no attribute or field \"{}\"", node.Tag, attributes.Unread().front().first));
    }
}

void TemplateBuilder::QueueSettings(Widget& widget, AttributeReader& attributes) {
    const TemplateNode& node = attributes.Node();
    // Remembered even without settings, as CheckComplete has to see every widget.
    _widgets.emplace_back(&node, &widget);
    for (TemplateField* field : widget.TemplateFields()) {
        attributes.With(field->FieldName(), [&](const std::string& text) {
            // The text is copied into the closure, which outlives this callback.
            _assignments.push_back([&node, &widget, field, text] {
                ReportingAt(node, field->FieldName(), [&] { field->AssignText(text, widget.GetObject()); });
            });
        });
    }
}

// The field is that of the nearest enclosing class that has one of that name, or else of the object's own.
void TemplateBuilder::QueueBinding(const TemplateNode& node, SceneObject& object, SceneObject* searchFrom,
                                   std::function<void(TemplateField&)> assign) {
    for (const auto& binding : Words(node.Find("bind"))) {
        _assignments.push_back([this, &node, &object, searchFrom, assign, binding] {
            TemplateField* field = nullptr;
            // Stops at the copy's root, so a template never binds to widgets of the scene it is
            // placed in. For the root itself the search starts at that limit, and only its own
            // fields remain.
            for (SceneObject* scope = searchFrom; !field && scope != _root->Parent(); scope = scope->Parent()) {
                field = FindField(*scope, binding);
            }
            if (!field) field = FindField(object, binding);
            if (field) return ReportingAt(node, binding, [&] { assign(*field); });
            // A preview may lack the class that has the field, so there the binding is dropped.
            if (_mode != Mode::Preview) node.Fail(fmt::format("field {}: no enclosing class has it", binding));
        });
    }
}

// Makes sense only after the queue has run, as no field is bound before. It names all the missing
// fields of the first incomplete widget and stops there.
void TemplateBuilder::CheckComplete() const {
    for (const auto& [node, widget] : _widgets) {
        std::vector<std::string> missing;
        for (const TemplateField* field : widget->TemplateFields()) {
            if (field->IsMissing()) missing.emplace_back(field->FieldName());
        }
        if (missing.empty()) continue;
        node->Fail(fmt::format("nothing binds {} of {}", Strings::Join(missing, ", "), TypeName(typeid(*widget))));
    }
}

}  // namespace engine
