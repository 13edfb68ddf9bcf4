/*
 * Fills one row of a ranking and then loads its avatar. WhenCreated notes where the value texts
 * stand, SetData shows everything that is at hand along with the default avatar, and LoadProfile
 * replaces that avatar once a picture has arrived. The row can be given new data while a download
 * runs, so _data also tells whose picture is still wanted.
 */
#include "ui/widgets/ranking/RankingListItem.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/ui/drawing/RichText.h"
#include "game/config/ConfigManger.h"
#include "game/config/ResPath.h"
#include "game/config/tables/WorldCupNationalTeamConfig.h"
#include "ui/widgets/ranking/NetworkResources.h"

using namespace engine;

namespace {

constexpr int LastRankShown = 1000;
// How far each value moves left into the room of a flag that is not shown.
constexpr std::array ShiftsWithoutFlag{50.0f, 20.0f, 10.0f};

bool IsNationalTeam(int id) {
    // An id of 0 stands for no team and spares the lookup.
    return id != 0 && ConfigManger::Instance().GetTable<WorldCupNationalTeamConfigTable>()->GetConfigByID(id);
}

}  // namespace

void RankingListItem::WhenCreated() {
    // Taken before any shift. ShowNation counts from these positions, so repeated calls do not
    // push the texts further left: a text at 300 goes to 250 each time, never to 200.
    valueTxtX1 = valueTxt1->GetRect().AnchoredPosition().X;
    valueTxtX2 = valueTxt2->GetRect().AnchoredPosition().X;
    valueTxtX3 = valueTxt3->GetRect().AnchoredPosition().X;
}

void RankingListItem::SetData(RankingListItemData data) {
    // A new object for each call, even for equal data, which lets LoadProfile tell one call from
    // the next by pointer.
    _data = std::make_shared<RankingListItemData>(std::move(data));
    ShowRank(_data->Rank);
    ShowNation(*_data);
    nameTxt->SetText(AsTyped(_data->Name));
    valueTxt1->SetText(_data->Value1);
    valueTxt2->SetText(_data->Value2);
    valueTxt3->SetText(_data->Value3);
    // Clears away the avatar of whoever the row showed before, while the new one loads or if it
    // fails.
    profileImg->SetSprite(*defaultProfile);
}

void RankingListItem::ShowRank(int rank) {
    const std::array badges{*rankImg1, *rankImg2, *rankImg3};
    // Ranks 1 to 3 have a badge, and rank 2 takes badges[1]. From 4 on the number is shown, and 0
    // or less shows notInList alone.
    const bool hasBadge = rank > 0 && rank <= std::ssize(badges);
    notInList->SetActive(rank <= 0);
    rankImg->SetActive(hasBadge);
    rankTxt->SetActive(rank > 0 && !hasBadge);
    if (hasBadge) rankImg->SetSprite(badges.at(rank - 1));
    // 1000 is still written out; 1001 becomes "1000+".
    rankTxt->SetText(rank > LastRankShown ? fmt::format("{}+", LastRankShown) : std::to_string(rank));
}

void RankingListItem::ShowNation(const RankingListItemData& data) {
    const bool hasFlag = data.ShowNationFlag && IsNationalTeam(data.Nation);
    nationFlag->SetActive(hasFlag);
    if (hasFlag) nationFlag->SetSprite(ResPath::NATIONALTEAM_ICON + std::to_string(data.Nation));

    // Follows ShowNationFlag and not hasFlag: in a ranking with flags, a row without a known team
    // keeps its values in line with the others.
    const auto shifts = data.ShowNationFlag ? std::array<float, 3>{} : ShiftsWithoutFlag;
    valueTxt1->GetRect().SetAnchoredPosition({valueTxtX1 - shifts[0], 0});
    valueTxt2->GetRect().SetAnchoredPosition({valueTxtX2 - shifts[1], 0});
    valueTxt3->GetRect().SetAnchoredPosition({valueTxtX3 - shifts[2], 0});
}

Task<> RankingListItem::LoadProfile() {
    // This copy keeps the data, and the uri that refers into it, alive across the wait even if
    // SetData replaces _data.
    const auto data = _data;
    if (!data) co_return;
    const std::string& uri = data->ProfileUri;
    SpriteRef sprite;
    if (uri.empty() || uri.starts_with("http")) {
        sprite = co_await NetworkResources::LoadSprite(uri);
    } else {
        sprite = Sprite::Find(ResPath::PORTRAIT + uri);
    }

    // Comes before the error as well, so a failed load for replaced data is not logged.
    if (data != _data) co_return;  // the row shows somebody else by now
    if (sprite) {
        profileImg->SetSprite(sprite);
    } else {
        Log::Error("Load profile failed: {}", uri);
    }
}
