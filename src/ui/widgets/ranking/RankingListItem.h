#pragma once

#include <memory>
#include <string>

#include "engine/Task.h"
#include "engine/ui/Widgets.h"

// One player in a ranking.
struct RankingListItemData {
    std::string ProfileUri;  // a portrait's name, or a web address
    int Rank = 0;            // 0 or less: not ranked
    std::string Name;
    std::string Value1;
    std::string Value2;
    std::string Value3;
    int Nation = 0;  // a national team's id
    bool ShowNationFlag = false;
};

// A row of a ranking: rank, avatar, name, flag and three values (Rows/RankingListItem).
class RankingListItem : public engine::Widget {
public:
    void SetData(RankingListItemData data);
    // After SetData. The default avatar stays when there is no other to be had.
    engine::Task<> LoadProfile();

private:
    void WhenCreated() override;
    void ShowRank(int rank);
    void ShowNation(const RankingListItemData& data);

    engine::Bound<engine::Image> rankImg{this, "rankImg"};
    engine::Bound<engine::Image> profileImg{this, "profileImg"};
    engine::Bound<engine::Text> rankTxt{this, "rankTxt"};
    engine::Bound<engine::Text> nameTxt{this, "nameTxt"};
    engine::Bound<engine::Text> valueTxt1{this, "valueTxt1"};
    engine::Bound<engine::Text> valueTxt2{this, "valueTxt2"};
    engine::Bound<engine::Text> valueTxt3{this, "valueTxt3"};
    engine::Bound<engine::SceneObject> notInList{this, "notInList"};
    engine::Setting<std::string> rankImg1{this, "rankImg1", "Sprites/RankIcon/1"};
    engine::Setting<std::string> rankImg2{this, "rankImg2", "Sprites/RankIcon/2"};
    engine::Setting<std::string> rankImg3{this, "rankImg3", "Sprites/RankIcon/3"};
    engine::Bound<engine::Image> nationFlag{this, "nationFlag"};
    engine::Setting<std::string> defaultProfile{this, "defaultProfile", "Sprites/Normal/DefaultProfile"};

    std::shared_ptr<const RankingListItemData> _data;
    float valueTxtX1 = 0;
    float valueTxtX2 = 0;
    float valueTxtX3 = 0;
};
