/*
 * Declares the selected record id and the widgets that are drawn from it. SetInfo chooses the card
 * and hands a readable summary to ShowSummary, which ends in ShowClub. DrawPolygon reads the same
 * id separately, so code that changes the id has to refresh both.
 */
#pragma once

#include <vector>

#include "ui/shell/GamePanel.h"
#include "ui/shell/account/CareerOpening.h"
#include "ui/widgets/account/SaveListAdapter.h"
#include "ui/widgets/common/PropertyGraph.h"

// Only references to it appear here, so the full type is included just in the source file.
struct UserMiniSaveData;

// The slot chooser: shows the stored careers, and enters or deletes the selected one.
class SaveUI : public GamePanel<> {
private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override;

    // A task because the summaries load asynchronously; the selection is settled only after that.
    engine::Task<> InitPlayer();
    void SetInfo();
    void ShowSummary(const UserMiniSaveData& summary);
    void ShowClub(const UserMiniSaveData& summary);
    void DrawPolygon();
    // Static and with parameters by value, because the routine runs on after its caller has
    // returned and must not lean on the caller's locals or the panel.
    static engine::Routine DrawPolygonLater(engine::Handle<PropertyGraph> radar, std::vector<float> values);

    // Argument 0 of the event is the record id as an int.
    void OnSaveSelect(const Narvo::EventArgs& args);
    void OnEnterGame();
    // The login step that OnEnterGame hands to _opening; it isn't bound to the button itself.
    engine::Task<> _OnEnterGame();
    void OnDelete();
    void DeleteCb();
    void OnDeleteRecord();
    void OnReturn();

    engine::Bound<engine::Button> returnBtn{this, "returnBtn"};
    engine::Bound<engine::Button> enterBtn{this, "enterBtn"};
    engine::Bound<engine::Button> deleteBtn{this, "deleteBtn"};
    // One of these three shows.
    engine::Bound<engine::SceneObject> summaryCard{this, "summaryCard"};
    engine::Bound<engine::SceneObject> damagedCard{this, "damagedCard"};
    engine::Bound<engine::SceneObject> emptyCard{this, "emptyCard"};
    engine::Bound<engine::Image> portrait{this, "portrait"};
    engine::Bound<engine::Text> national{this, "national"};
    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> fansText{this, "fansText"};
    engine::Bound<engine::Text> coinText{this, "coinText"};
    engine::Bound<engine::Text> abilityText{this, "abilityText"};
    engine::Bound<engine::Text> bornDateText{this, "bornDateText"};
    engine::Bound<engine::Text> honorText{this, "honorText"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Text> clubNameText{this, "clubNameText"};
    engine::Bound<PropertyGraph> polygon{this, "polygon"};
    engine::Bound<SaveListAdapter> slotList{this, "slotList"};

    int _showRecordId = 0;  // 0 for none
    CareerOpening _opening;
};
