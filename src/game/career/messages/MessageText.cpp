/*
 * Renders message texts by filling placeholders into templates and by picking one of two texts at
 * random.
 */
#include "game/career/messages/MessageText.h"

#include <utility>

#include "engine/Strings.h"
#include "game/config/Lang.h"
#include "game/config/XShake.h"

using namespace engine;

std::string MessageText::Fill(std::string text, Placeholders placeholders) {
    // Each pass searches the result of the one before, so a value that contains a later
    // placeholder has that replaced too.
    for (const auto& [placeholder, value] : placeholders)
        text = Strings::ReplaceAll(std::move(text), placeholder, value);
    return text;
}

std::string MessageText::OneOf(int firstLangId, int secondLangId) {
    return Lang::Get(XShake::GetPointBetween(1, 2) == 1 ? firstLangId : secondLangId);
}
