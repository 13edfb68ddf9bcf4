/*
 * Shows one view of the career summary at a time. A tab that goes on passes its object's name to
 * SetInfoData, which fetches the lines, puts the last one in the top row and hands them all to the
 * list.
 */
#include "ui/screens/profile/PersonalSummaryUI.h"

using namespace engine;

void PersonalSummaryUI::AddListeners() {
    OnTap(
        closeBtn, [this] { Hide(); }, NoSound);
    for (Toggle* tab :
         std::initializer_list<Toggle*>{normalTotal, normalNormalLeague, mlbTotal, mlbMLBLeague, mlbWorld}) {
        OnToggle(tab, [this, tab](bool on) { OnTabChanged(*tab, on); });
    }
}

void PersonalSummaryUI::OnPropertiesSet() {
    const bool topLeague = PlaysInTopLeague();
    normalTab->SetActive(!topLeague);
    mlbTab->SetActive(topLeague);
    // Its group switches the other tabs off.
    (topLeague ? mlbTotal : normalTotal)->SetIsOnWithoutNotify(true);
    // The toggle was set without notifying, so the first view has to be loaded here.
    SetInfoData("Total");
}

void PersonalSummaryUI::OnTabChanged(const Toggle& tab, bool on) {
    PlaySound(SoundId::SWITCH_SELECT);
    // A tab that goes off must not load its view, or it could replace the one just chosen.
    if (on) SetInfoData(tab.GetObject().Name());
}

void PersonalSummaryUI::SetInfoData(std::string_view view) {
    const auto lines = SummarizeCareer(view);
    top->SetActive(!lines.empty());
    noGames->SetActive(lines.empty());
    if (!lines.empty()) ShowSummaryLine(*top, lines.back());
    list->SetData(lines);
}
