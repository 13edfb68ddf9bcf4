#pragma once

#include <vector>

#include "engine/ui/list/ListAdapter.h"
#include "ui/screens/profile/PersonalSummaryData.h"

// Writes a line into the texts under `row`: a row of the list, or the panel's top row.
void ShowSummaryLine(engine::SceneObject& row, const PersonalSummaryData& line);

// An earlier line of the career summary.
class MiniPersonalSummaryVH : public engine::ListRow {
public:
    using Item = PersonalSummaryData;

    explicit MiniPersonalSummaryVH(engine::SceneObject& root) : ListRow(root), _row(root) {}
    void UpdateViews(const PersonalSummaryData& line) { ShowSummaryLine(_row, line); }

private:
    engine::SceneObject& _row;
};

// The career summary below its top row.
class PersonalSummaryListAdapter : public engine::ListAdapter<MiniPersonalSummaryVH> {
public:
    PersonalSummaryListAdapter() : ListAdapter("miniTemplate") {}

    // Shows all lines but the last, newest first.
    void SetData(const std::vector<PersonalSummaryData>& lines);
};
