#pragma once

#include <string>
#include <vector>

namespace engine {
class Dropdown;
}

// Fills drop-downs from the option lists of cfg_options; `type` is an OptionsType.
namespace DropDownMaker {

// Adds to the options that the drop-down has already.
void SetData(engine::Dropdown& dropdown, int type);
std::vector<std::string> GetDescList(int type);
// Empty when the list has no such option.
std::string GetOptionValueByType(int type, int index);

}  // namespace DropDownMaker
