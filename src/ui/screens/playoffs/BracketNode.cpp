/*
 * Writes the state of one bracket place onto child objects found by name at each call. The methods
 * can be const because they change the scene object and not the node. Won and normal backgrounds
 * take turns, so exactly one is on after SetWon.
 */
#include "ui/screens/playoffs/BracketNode.h"

#include "engine/ui/Widgets.h"
#include "game/career/User.h"
#include "game/competition/clubs/Club.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

void BracketNode::Reset() const {
    SetWon(false);
    SetLabel("");
    FindChild(_object, "BgMine").SetActive(false);
    SetClubIcon(FindChild<Image>(_object, "Icon"), "wait");
}

void BracketNode::SetClub(const Club& club) const {
    FindChild(_object, "BgMine").SetActive(club.Id == User::Instance().GetClubId());
    SetClubIcon(FindChild<Image>(_object, "Icon"), club.Icon);
}

void BracketNode::SetLabel(std::string label) const {
    FindChild<Text>(_object, "Text").SetText(std::move(label));
}

void BracketNode::SetWon(bool won) const {
    FindChild(_object, "BgWin").SetActive(won);
    FindChild(_object, "BgNormal").SetActive(!won);
}
