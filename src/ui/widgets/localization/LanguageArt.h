#pragma once

#include "engine/ui/templates/Fields.h"

// A screen's decorations in one set for each script, of which only the current language's is shown.
class LanguageArt {
public:
    explicit LanguageArt(engine::Widget* screen);

    void ShowCurrent() const;

private:
    using Set = engine::BoundList<engine::SceneObject>;

    const Set& Current() const;

    Set chineseImg;
    Set englishImg;
    Set traditionalChineseImg;
    Set koreanImg;
};
