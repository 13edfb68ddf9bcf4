#pragma once

namespace Narvo::Globalization {
enum class LanguageType;
}

// Which edition and which language the game runs in.
namespace InternationalLogic {

bool IsInternationalVersion();
// English where there is no language service, as in a tool.
Narvo::Globalization::LanguageType CurrentLanguage();
// Simplified or traditional.
bool IsChinese();

}  // namespace InternationalLogic
