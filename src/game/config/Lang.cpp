#include "game/config/Lang.h"

#include "engine/Log.h"
#include "engine/Strings.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/LangConfig.h"

namespace Lang {

std::string Get(int id) {
    // An error dialog may ask for its text before the table is there.
    const auto table = ConfigManger::Instance().GetTable<LangConfigTable>();
    const auto row = table ? table->GetConfigByID(id) : nullptr;
    if (row) return engine::Strings::ReplaceAll(row->Lang(), "\\n", "\n");
    if (id != LangID::Null) engine::Log::Failure("Text " + std::to_string(id) + " is missing");
    return "";
}

std::string Get(int id, const StringUtil::Replacements& replace) {
    return StringUtil::replace(Get(id), replace);
}

std::string GetSystemError() {
    return Get(LangID::ErrorSystemError);
}

}  // namespace Lang
