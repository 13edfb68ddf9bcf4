#pragma once

#include <string_view>

// The filter for a new player's name.
namespace IllegalCharacter {

// Adds banned words, separated by commas and not trimmed. Does nothing in English.
void Init(std::string_view text);

// The same for equal texts; 0 for the empty one.
int GetHashCode(std::string_view text);

// False when the text holds a banned word, in any letter case.
bool IsStringLegal(std::string_view str);

// Despite its name, true when the name is ACCEPTABLE. The international edition accepts every name.
bool IsStringContainIllegalCharacter(std::string_view str);

}  // namespace IllegalCharacter
