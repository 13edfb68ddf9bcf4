#pragma once

#include <string>

#include "engine/ui/Widgets.h"

// One total of the club's season, counted up when its object has a TextFX.
class ClubSeasonEndDataItem : public engine::Widget {
public:
    void SetData(int count);

private:
    engine::Bound<engine::Text> CountText{this, "CountText"};
    engine::Bound<engine::Text> NameText{this, "NameText"};
};

// One row of a top three, counted up likewise.
class SeasonEndRankItem : public engine::Widget {
public:
    void SetValue(std::string playerName, int count);

private:
    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> numText{this, "numText"};
};
