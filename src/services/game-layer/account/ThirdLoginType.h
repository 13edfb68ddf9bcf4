#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/OrderedMap.h"

namespace Narvo::SDK {

// The kinds of outside account.
enum class ThirdLoginType { None, FaceBook, Apple, Google, Wechat, QQ };

// What an outside sign-in tells about its user, such as "userId" and "name".
using ThirdUserInfo = engine::OrderedMap<std::string, std::string>;

// The name is part of the account service's addresses and of preference keys.
inline std::string ToString(ThirdLoginType type) {
    static constexpr std::array Names{"None", "FaceBook", "Apple", "Google", "Wechat", "QQ"};
    return Names.at(static_cast<std::size_t>(type));
}

}  // namespace Narvo::SDK
