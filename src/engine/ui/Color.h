/*
 * Holds a colour as four floats, opaque white by default. Its operations return new colours and
 * clamp nothing; multiplying goes channel by channel, so white leaves the other colour as it is.
 */
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace engine {

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Only declared here, as the type is incomplete inside its own body; the definitions below the
    // struct make them constexpr.
    static const Color White, Black, Clear, Red, Green, Grey;

    // 0xFFB627
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        // The shift binds tighter than the mask. For 0xFFB627, channel(8) is 0xB6, so 182 / 255 =
        // 0.714; bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    // "#RGB", "#RRGGBB", "#RRGGBBAA", or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    auto operator<=>(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace engine
