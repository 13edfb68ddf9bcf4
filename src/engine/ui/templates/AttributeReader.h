#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui/templates/TemplateNode.h"
#include "engine/ui/templates/Values.h"

namespace engine {

// Hands out each attribute of an element once, so that what nobody has asked for can be reported.
class AttributeReader {
public:
    explicit AttributeReader(const TemplateNode& node) : _node(node), _left{.Attributes = node.Attributes} {}

    const TemplateNode& Node() const { return _node; }
    bool Has(std::string_view name) const { return _left.Find(name).has_value(); }
    const auto& Unread() const { return _left.Attributes; }

    // Passes the text to `use` if the attribute is there; what that throws is reported with file, line and attribute.
    template <class Use>
    bool With(std::string_view name, Use use) {
        const auto text = _left.Take(name);
        if (!text) return false;
        try {
            use(*text);
        } catch (const std::invalid_argument& error) {
            _node.Fail(std::string(name) + ": " + error.what());
        }
        return true;
    }

    template <class T>
    bool Read(std::string_view name, T& value) {
        return With(name, [&](const std::string& text) { ParseValue(text, value); });
    }

    template <class T>
    std::optional<T> Find(std::string_view name) {
        T value{};
        return Read(name, value) ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    const TemplateNode& _node;
    TemplateNode _left;
};

}  // namespace engine
