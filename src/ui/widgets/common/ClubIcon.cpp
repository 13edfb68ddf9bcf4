/*
 * Builds a badge's sprite path by appending the icon name to ResPath::CLUB_ICON; ShowClub looks
 * the club up first and, for an id without a row, uses icon "0" and the text of LangID::None.
 */
#include "ui/widgets/common/ClubIcon.h"

#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/tables/ClubConfig.h"

void SetClubIcon(engine::Image& image, const std::string& icon) {
    image.SetSprite(ResPath::CLUB_ICON + icon);
}

void ShowClub(int clubId, engine::Image& icon, engine::Text& name) {
    const auto club = FindConfig<ClubConfig>(clubId);
    SetClubIcon(icon, club ? club->icon : "0");
    name.SetText(club ? club->name() : Lang::Get(LangID::None));
}
