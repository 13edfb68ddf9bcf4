/*
 * Builds the wording for season reviews: averages, year spans and names, with the user's own names
 * wrapped in the highlight colour.
 */
#include "ui/screens/seasons/SeasonTexts.h"

#include "engine/Numbers.h"
#include "engine/ui/drawing/RichText.h"
#include "game/career/User.h"
#include "game/competition/leagues/SeasonBase.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ColorString.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/TimeStamp.h"
#include "ui/widgets/utilities/Palette.h"

namespace SeasonTexts {

std::string BattingAverage(int hits, int atBats) {
    if (atBats == 0) return "0";
    // The casts matter, as dividing the integers would give 0 for 1 hit in 3. With them that is
    // "0.33", and 3 in 10 gives "0.30", then "0.3".
    std::string average = engine::FormatFixed(static_cast<float>(hits) / static_cast<float>(atBats), 2);
    if (average.ends_with('0')) average.pop_back();
    return average;
}

std::string Years(const SeasonBase& season) {
    const std::string begin = TimeStamp::GetUnixTimeString(season.BeginTime, "yyyy");
    const std::string end = TimeStamp::GetUnixTimeString(season.EndTime, "yyyy");
    // Compares the formatted years, so a season within one calendar year shows a single year.
    return begin == end ? begin : begin + "~" + end;
}

std::string PlayerName(int playerId) {
    // AsTyped is applied to the bare name, before the colour markup is put round it.
    if (playerId == User::Instance().GetID()) return Mine(engine::AsTyped(User::Instance().Name()));
    const auto player = NpcPlayerManager::Instance().GetNpcPlayer(playerId);
    return player ? player->Name() : Lang::Get(LangID::None);
}

std::string Mine(const std::string& name) {
    return ColorString::GetColorString(Palette::Highlight, name);
}

}  // namespace SeasonTexts
