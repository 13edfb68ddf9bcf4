/*
 * Loads pictures by name and keeps them for later calls. Find tries the cache, then the resources,
 * and hands what it reads to FromBytes, which takes the size from the PNG header or the SVG root
 * and refuses a picture without one. Pixels are not decoded here.
 */
#include "engine/ui/drawing/Sprite.h"

#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Strings.h"

namespace engine {
namespace {

Vec2 PngSize(std::string_view bytes) {
    // A PNG starts with 8 bytes of signature, then the length and type of its header chunk at 4
    // bytes each; width and height follow, high byte first.
    constexpr std::size_t WidthOffset = 16;
    if (bytes.size() < WidthOffset + 8) return {};
    const auto number = [&](std::size_t offset) {
        unsigned value = 0;
        for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return static_cast<float>(value);
    };
    return {number(WidthOffset), number(WidthOffset + 4)};
}

Vec2 SvgSize(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) return {};
    const auto svg = document.child("svg");
    const Vec2 stated{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    if (stated.X > 0 && stated.Y > 0) return stated;

    // Without a usable width and height, the last two numbers of the view box serve: "0,0,24,24"
    // gives 24 by 24.
    std::istringstream viewBox(Strings::ReplaceAll(svg.attribute("viewBox").value(), ",", " "));
    Vec2 corner;
    Vec2 size;
    viewBox >> corner.X >> corner.Y >> size.X >> size.Y;
    return size;
}

}  // namespace

bool Sprite::IsPng() const {
    return Bytes.starts_with("\x89PNG");
}

SpriteRef Sprite::FromBytes(std::string name, std::string bytes) {
    auto sprite = std::make_shared<Sprite>(Sprite{std::move(name), std::move(bytes)});
    sprite->NativeSize = sprite->IsPng() ? PngSize(sprite->Bytes) : SvgSize(sprite->Bytes);
    return Box{{}, sprite->NativeSize}.IsEmpty() ? nullptr : sprite;
}

SpriteRef Sprite::Find(std::string_view name) {
    static std::map<std::string, SpriteRef, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    for (const char* ending : {".svg", ".png"}) {
        if (auto bytes = Resources::Load(std::string(name) + ending)) {
            // An unreadable file is remembered as null and not read again, while a name without a
            // file is looked for each time.
            return loaded[std::string(name)] = FromBytes(std::string(name), std::move(*bytes));
        }
    }
    return nullptr;
}

SpriteRef Sprite::Load(std::string_view name) {
    auto sprite = Find(name);
    if (!sprite) Log::Failure(fmt::format("The sprite \"{}\" is missing or unreadable", name));
    return sprite;
}

}  // namespace engine
