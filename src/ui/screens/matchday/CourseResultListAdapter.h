#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "game/competition/calendar/BattleMiniData.h"
#include "ui/widgets/utilities/RowBand.h"

class CourseBase;

// The colours of the club names in a round's results.
namespace CourseResultItemColor {
inline constexpr engine::Color WinColor{1, 1, 1, 1};
inline constexpr engine::Color LoseColor{1, 1, 1, 0.5f};
inline constexpr engine::Color DrawColor{1, 1, 1, 0.7f};
inline constexpr engine::Color MineColor = engine::Color::FromRgb(0x88E222);
}  // namespace CourseResultItemColor

// One game of the round, and the room that its row has.
struct CourseResultItemModel {
    BattleMiniData data;
    float height = 0;
};

// A result: both clubs and the score between them.
class CourseResultItemViewHolder : public engine::ListRow {
public:
    using Item = CourseResultItemModel;
    using ListRow::ListRow;

    void UpdateViews(const CourseResultItemModel& model);

private:
    engine::Image& HomeClubIcon = Child<engine::Image>("HomeClubIcon");
    engine::Image& AwayClubIcon = Child<engine::Image>("AwayClubIcon");
    engine::Text& HomeClubName = Child<engine::Text>("HomeClubName");
    engine::Text& AwayClubName = Child<engine::Text>("AwayClubName");
    engine::Text& ReslutGoalText = Child<engine::Text>("ReslutGoalText");
    engine::SceneObject& penalty = Child("Penalty");
    RowBand background{OnRoot<engine::Image>()};
};

// The results of one round. Its rows share the list's height, so that a round is taken in at a glance.
class CourseResultListAdapter : public engine::ListAdapter<CourseResultItemViewHolder> {
public:
    void SetData(const CourseBase* round);

private:
    void WhenInitialized() override { Present(); }
    void Present();
    int GetScrollTarget() const;

    engine::Setting<float> minRowHeight{this, "minRowHeight", 60};
    engine::Setting<float> maxRowHeight{this, "maxRowHeight", 104};
};
