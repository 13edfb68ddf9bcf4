#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A mistake in a template; the message begins with the file and the line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of a template, as plain data.
struct TemplateNode {
    std::string Tag;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string Content;  // the text between the tags
    std::vector<TemplateNode> Children;
    std::string File;
    int Line = 0;

    std::optional<std::string> Find(std::string_view attribute) const;
    // Fails when the attribute is missing.
    std::string Get(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    // Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view attribute);

    [[noreturn]] void Fail(std::string_view message) const;

    // The root element of an XML text.
    static TemplateNode Parse(std::string_view xml, const std::string& file);
    // Nothing when there is no such resource.
    static std::optional<TemplateNode> Load(const std::string& file);
};

}  // namespace engine
