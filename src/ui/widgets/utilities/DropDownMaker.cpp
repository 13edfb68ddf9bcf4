/*
 * Picks the rows of one type out of the options table, in table order. Captions and values are
 * found by the same filter and order, so an index into the captions also fits
 * GetOptionValueByType.
 */
#include "ui/widgets/utilities/DropDownMaker.h"

#include "engine/ui/widgets/Dropdown.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/OptionsConfig.h"

namespace {

constexpr float ListInset = 64;
constexpr float OptionHeight = 58;

}  // namespace

void DropDownMaker::SetData(engine::Dropdown& dropdown, int type) {
    const std::vector<std::string> captions = GetDescList(type);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        dropdown.AddOption({captions[i], engine::Sprite::Load("Sprites/Dropdown/Dropdown" + std::to_string(i % 2))});
    }
    // Three captions make a list 174 high.
    dropdown.SetListArea(ListInset, OptionHeight * static_cast<float>(captions.size()));
}

std::vector<std::string> DropDownMaker::GetDescList(int type) {
    std::vector<std::string> captions;
    for (const OptionsConfig& option : AllConfigs<OptionsConfig>()) {
        if (option.Type == type) captions.push_back(option.Desc());
    }
    return captions;
}

std::string DropDownMaker::GetOptionValueByType(int type, int index) {
    int position = 0;
    for (const OptionsConfig& option : AllConfigs<OptionsConfig>()) {
        // The position advances only on rows of the wanted type: with types 1, 2, 1, index 1 of
        // type 1 is the third row. A negative index matches nothing.
        if (option.Type == type && position++ == index) return option.Value;
    }
    return "";
}
