#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "game/config/tables/SeasonCDConfig.h"
#include "ui/widgets/utilities/RowBand.h"

// The break that follows one season.
struct SeasonCdModel {
    SeasonCDConfig config;
};

// A season, its break, and whether that can be skipped for nothing.
class SeasonCdItemViewsHolder : public engine::ListRow {
public:
    using Item = SeasonCdModel;
    using ListRow::ListRow;

    void UpdateViews(const SeasonCdModel& model);

private:
    RowBand bg{OnRoot<engine::Image>()};
    engine::Text& SeasonText = Child<engine::Text>("SeasonText");
    engine::Text& CDNameText = Child<engine::Text>("CDNameText");
    engine::Text& CanClearText = Child<engine::Text>("CanClearText");
};

// The table of the breaks between seasons.
class SeasonCdListAdapter : public engine::ListAdapter<SeasonCdItemViewsHolder> {
public:
    void SetData(const std::vector<SeasonCDConfig>& list);
};
