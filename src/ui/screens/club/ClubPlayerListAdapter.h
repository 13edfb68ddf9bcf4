#pragma once

#include <memory>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "game/competition/clubs/ClubBase.h"
#include "ui/widgets/utilities/RowBand.h"

// One player of the roster. The user's own row is green.
class ClubPlayerItemViewsHolder : public engine::ListRow {
public:
    using Item = std::shared_ptr<IPlayer>;
    using ListRow::ListRow;

    void UpdateViews(const Item& player);

private:
    engine::Text& numberText = Child<engine::Text>("NumberText");
    engine::Text& nameText = Child<engine::Text>("NameText");
    engine::Text& roleText = Child<engine::Text>("RoleText");
    RowBand background{OnRoot<engine::Image>()};
    engine::Color textColor = numberText.GetColor();
};

// The roster of the player's club.
class ClubPlayerListAdapter : public engine::ListAdapter<ClubPlayerItemViewsHolder> {
public:
    void SetData(Roster players) { ResetItems(std::move(players)); }
};
