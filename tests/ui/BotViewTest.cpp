/*
 * Checks which texts on show count as unfinished, by placing each sample after an ordinary date in
 * a view.
 */
#include <gtest/gtest.h>

#include "bot/View.h"

namespace {

TEST(BotViewTest, TellsUnfinishedTextsFromOrdinaryOnes) {
    const auto isUnfinished = [](const char* content) {
        const View view{.Texts = {{"MainUI/dateText", "2023/04/01"}, {"MainUI/text", content}}};
        return view.FindUnfinishedText() != nullptr;
    };
    for (const char* text :
         {"{ClubName} win", "Round {0}", "{x} and {Count}", "<color=#20E825>5", "nan", "One\\nTwo"}) {
        EXPECT_TRUE(isUnfinished(text)) << text;
    }
    // "Fernando" contains "nan" and "infield" contains "inf", but only inside a word.
    for (const char* text : {"", "{", "<b>Ty</b> {name}", "Fernando", "infield"})
        EXPECT_FALSE(isUnfinished(text)) << text;
}

}  // namespace
