/*
 * Loads templates by name and makes copies of them through a TemplateBuilder. Expansion happens
 * once, on loading or parsing; after that, copies of a Template share one read-only tree, and each
 * instantiation gets a fresh builder.
 */
#include "engine/ui/templates/Template.h"

#include <map>

#include <fmt/format.h>

#include "engine/Resources.h"
#include "engine/Strings.h"
#include "engine/ui/templates/Expander.h"
#include "engine/ui/templates/TemplateBuilder.h"

namespace engine {

namespace {

std::map<std::string, Template, std::less<>>& Loaded() {
    // Created on first use, so it is ready even for a Load during static initialisation.
    static std::map<std::string, Template, std::less<>> loaded;
    return loaded;
}

}  // namespace

Template Template::Load(std::string_view name) {
    auto& loaded = Loaded();
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    auto root = TemplateNode::Load(fmt::format("{}.xml", name));
    if (!root) throw TemplateError(fmt::format("There is no template \"{}\"", name));
    // Expanded before it is stored: a file with a mistake throws here and is read anew by the next
    // Load.
    const Template result(std::make_shared<TemplateNode>(ExpandTemplate(std::move(*root))));
    return loaded.emplace(name, result).first->second;
}

bool Template::IsLoaded(std::string_view name) {
    return Loaded().contains(name);
}

bool Template::Exists(std::string_view name) {
    // Looks for the file only; Load may still throw on its contents.
    return Resources::Find(fmt::format("{}.xml", name)).has_value();
}

Template Template::Parse(std::string_view xml, const std::string& file) {
    return Template(std::make_shared<TemplateNode>(ExpandTemplate(TemplateNode::Parse(xml, file))));
}

const TemplateNode& Template::Root() const {
    return *Ptr<const TemplateNode>(_root);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return TemplateBuilder(_root, TemplateBuilder::Mode::AsWritten).Build(parent);
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    return TemplateBuilder(_root, TemplateBuilder::Mode::Inactive).Build(parent);
}

SceneObject& Template::InstantiatePreview(SceneObject* parent) const {
    return TemplateBuilder(_root, TemplateBuilder::Mode::Preview).Build(parent);
}

Vec2 Template::Size() const {
    const auto number = [this](std::string_view attribute) {
        // `size` stands in for a missing side: size="40" h="20" gives 40 by 20. A side that is
        // present but no number gives 0 and does not fall back.
        const auto text = Root().Find(attribute).value_or(Root().Find("size").value_or(""));
        return static_cast<float>(Strings::ParseDouble(text).value_or(0));
    };
    return {number("w"), number("h")};
}

}  // namespace engine
