#pragma once

#include <string>

#include "game/config/LangID.h"
#include "game/config/StringUtil.h"

// The game's texts, from cfg_lang.
namespace Lang {

// A missing text is empty, and is logged as a failure.
std::string Get(int id);
// Get(LangID::RankText, {{"Rank", "3"}}) fills the first "{Rank}" only.
std::string Get(int id, const StringUtil::Replacements& replace);

std::string GetSystemError();

}  // namespace Lang
