#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Sprites and texts that depend on the language.
class GlobalizationResource {
public:
    // The path of the sprite in the current language, else in English; nothing when there is neither.
    static std::optional<std::string> GetSprite(const std::string& path, const std::string& name);
    static std::string GetServerString();
    // The day and the month.
    static std::string GetDateString(std::int64_t time);
};
