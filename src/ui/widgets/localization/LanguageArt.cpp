/*
 * Switches a screen's art by language: the sets are bound at construction, and ShowCurrent
 * activates one and hides the others.
 */
#include "ui/widgets/localization/LanguageArt.h"

#include "framework/client/Globalizer.h"

using Narvo::Globalization::Globalizer;
using Narvo::Globalization::LanguageType;

LanguageArt::LanguageArt(engine::Widget* screen)
    : chineseImg(screen, "chineseImg"),
      englishImg(screen, "englishImg"),
      traditionalChineseImg(screen, "traditionalChineseImg"),
      koreanImg(screen, "koreanImg") {}

void LanguageArt::ShowCurrent() const {
    for (const Set* set : {&chineseImg, &englishImg, &traditionalChineseImg, &koreanImg}) {
        // Sets are compared by address, so Current has to return a reference to a member.
        for (const auto& art : *set) art->SetActive(set == &Current());
    }
}

const LanguageArt::Set& LanguageArt::Current() const {
    switch (Globalizer::Instance().GetCurLanguageType()) {
        case LanguageType::Chinese: return chineseImg;
        case LanguageType::TraditionalChinese: return traditionalChineseImg;
        case LanguageType::Korean: return koreanImg;
        // Languages without a set of their own get the English one.
        default: return englishImg;
    }
}
