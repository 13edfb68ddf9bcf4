/*
 * Shows one model's achievements as a flat list in which each type's header is followed by its
 * rows, unless the type is folded. SetData builds the whole list, while Expand inserts or removes
 * just one type's rows. A tapped header flips its own arrow and posts an event; the rows change
 * when Expand is called. Positions are computed from the achievement data and the fold states, so
 * both must match what the list holds.
 */
#include "ui/screens/achievements/AchievementListAdapter.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "game/career/achievements/AchievementData.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/tables/AchievementConfig.h"
#include "ui/widgets/utilities/TapSound.h"

using namespace engine;

namespace {

using AchievementsByType = OrderedMap<int, AchievementManager::AchievementList>;

const AchievementsByType& TypesOf(int model) {
    // Static, because a reference to it is returned. A model without achievements thus gives an
    // empty list.
    static const AchievementsByType none;
    const auto& models = AchievementManager::Instance().AchievementListByModel;
    return models.contains(model) ? models.at(model) : none;
}

std::string WithProgress(const std::string& text, int done, int total) {
    return fmt::format("{} ({}/{})", text, done, total);
}

}  // namespace

AchievementTypeItemVH::AchievementTypeItemVH(SceneObject& root) : ListRow(root) {
    OnRoot<Button>().OnClick.Add(WithSound({this, &AchievementTypeItemVH::OnClick}, SoundId::TRAINNING_CLICK));
}

void AchievementTypeItemVH::UpdateViews(const Item& header) {
    using namespace AchievementConst;
    _header = header;
    const auto& achievements = AchievementManager::Instance();
    _typeText.SetText(WithProgress(Lang::Get(AchievementTypeName.at(static_cast<AchievementType>(header.type))),
                                   achievements.AchieveCountDicByType.at(header.type),
                                   achievements.GetCountByType(header.model, header.type)));
    ShowArrow();
}

void AchievementTypeItemVH::OnClick() {
    // Changes just this row's copy of the header. The list's own item is updated in Expand.
    _header.expanded = !_header.expanded;
    ShowArrow();
    Narvo::EventManager::Instance().Dispatch("AchievementExpand", _header.type, _header.expanded);
}

void AchievementTypeItemVH::ShowArrow() {
    _up.SetActive(_header.expanded);
    _down.SetActive(!_header.expanded);
}

void AchievementItemVH::UpdateViews(const Item& item) {
    const AchievementData& achievement = *item.data;
    const AchievementConfig& row = *achievement.Cfg;
    _nameText.SetText(row.Name());
    // Progress is capped at the target: 12 of 10 is shown as (10/10).
    _desText.SetText(WithProgress(row.Des(), std::min(achievement.GetProgress(), row.target), row.target));
    _pointText.SetNumber(row.point);
    _complete.SetActive(achievement.IsComplete());
    _point.SetActive(!achievement.IsComplete());
    _new.SetActive(achievement.IsNew());
    _icon.SetSprite(ResPath::ACHIEVEMENT_ICON + row.icon);
}

// Fold states are kept by type alone and aren't reset here, so they carry over when the model
// changes.
void AchievementListAdapter::SetData(int model) {
    _model = model;
    // The model is remembered even now, and WhenInitialized calls this again with it.
    if (!IsInitialized()) return;
    std::vector<Item> items;
    for (const auto& [type, achievements] : TypesOf(model)) {
        items.emplace_back(AchievementTypeItemModel{model, type, IsExpanded(type)});
        if (IsExpanded(type)) std::ranges::move(RowsOfType(type), std::back_inserter(items));
    }
    ResetItems(std::move(items), 0);
}

// The type must belong to the current model, as its header is looked up by position.
void AchievementListAdapter::Expand(int type, bool expanded) {
    // Without this check, a repeated request would insert the same rows twice or remove rows of
    // the next type.
    if (expanded == IsExpanded(type)) return;
    _expandDic[type] = expanded;
    const int index = GetIndexByType(type);
    Log::Info("Expand: {}  index: {}", type, index);
    // The stored header must follow the new state, or the next UpdateViews from it would show the
    // old arrow.
    std::get<AchievementTypeItemModel>(ItemAt(index - 1)).expanded = expanded;
    if (expanded) {
        InsertItems(index, RowsOfType(type));
    } else {
        RemoveItems(index, static_cast<int>(GetDataByType(type).size()));
    }
}

// Counts one for each header up to and including the type's own, plus the rows of expanded types
// before it. With 3 expanded achievements in the first type, the second type's header is at 4 and
// the result is 5; with the first type folded, the result is 2. The type's own fold state plays no
// part, so Expand may change it first.
int AchievementListAdapter::GetIndexByType(int type) const {
    int index = 0;
    for (const auto& [each, achievements] : TypesOf(_model)) {
        ++index;
        if (each == type) break;
        if (IsExpanded(each)) index += static_cast<int>(achievements.size());
    }
    return index;
}

std::vector<std::shared_ptr<AchievementData>> AchievementListAdapter::GetDataByType(int type) const {
    return TypesOf(_model).at(type);
}

bool AchievementListAdapter::IsExpanded(int type) const {
    return !_expandDic.contains(type) || _expandDic.at(type);
}

std::vector<AchievementListAdapter::Item> AchievementListAdapter::RowsOfType(int type) const {
    std::vector<Item> rows;
    for (const auto& achievement : GetDataByType(type)) {
        // The size is read before the row is added, so places within a type start at 0.
        rows.emplace_back(AchievementItemModel{achievement, static_cast<int>(rows.size())});
    }
    return rows;
}
