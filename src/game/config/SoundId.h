/*
 * Gives the sound effects and the music track constants for their text names. The text, not the
 * identifier, is the sound's name, and it follows no single style: beside lower-case names with
 * underscores, SoundId has six in mixed case, and the FORMATION_ names drop their prefix. A name
 * therefore can't be derived from its identifier and has to be taken from the constant.
 */
#pragma once

// The names of the sound effects.
namespace SoundId {
inline constexpr const char* BIG_NEWS = "big_news";
inline constexpr const char* DICE_ROLL = "dice_roll";
inline constexpr const char* DRAW_GAME = "draw_game";
inline constexpr const char* EUROPE_BEST_CANDIDATE = "europe_best_candidate";
inline constexpr const char* EUROPE_BEST_WIN = "europe_best_win";
inline constexpr const char* EVENT_POPUP = "event_popup";
inline constexpr const char* EXPERIENCE_NUMBER = "experience_number";
inline constexpr const char* GLORY_SWITCH = "glory_switch";
inline constexpr const char* GOLDEN_BOOT_CANDIDATE = "golden_boot_candidate";
inline constexpr const char* GOLDEN_BOOT_WIN = "golden_boot_win";
inline constexpr const char* INVALID_CLICK = "invalid_click";
// Mixed case, unlike "lose_game" and its like; lower-casing names before use would change this
// one.
inline constexpr const char* LEAGUE_RANK_SHOW = "LeagueRankShow";
inline constexpr const char* LEAGUE_RESULT_SHOW = "LeagueResultShow";
inline constexpr const char* LOSE_GAME = "lose_game";
inline constexpr const char* MAIN_BTN_SWITCH = "main_btn_switch";
inline constexpr const char* MVP = "mvp";
inline constexpr const char* NEXT_ROUND = "next_round";
inline constexpr const char* NEXT_STEP = "next_step";
inline constexpr const char* NEXT_WEEK = "next_week";
inline constexpr const char* NORMAL_BTN_CLICK = "normal_btn_click";
// The closing digit follows without an underscore, although the identifier has one before it.
inline constexpr const char* OTHER_BATTLE_RESULT_UI_1 = "OtherBattleResultUI1";
inline constexpr const char* OTHER_BATTLE_RESULT_UI_2 = "OtherBattleResultUI2";
inline constexpr const char* PANEL_POPUP = "panel_popup";
inline constexpr const char* ROUND_RESULT_LIST = "round_result_list";
inline constexpr const char* SCORE_TABLE_LIST = "score_table_list";
inline constexpr const char* SEASON_START = "season_start";
// The "sfx_" is part of the text here and in SFX_WIN, not a prefix to be added to other effects.
inline constexpr const char* SFX_CANDIDATE = "sfx_candidate";
inline constexpr const char* SFX_WIN = "sfx_win";
inline constexpr const char* SPEAK = "speak";
inline constexpr const char* START_BTN = "start_btn";
inline constexpr const char* SWITCH_SELECT = "switch_select";
inline constexpr const char* TAKE_AWARD = "TakeAward";
inline constexpr const char* TEAM_PROMOTE = "team_promote";
inline constexpr const char* TEAM_RELEGATE = "team_relegate";
// The double n stands in the text as well, so respelling the text would ask for a sound of another
// name.
inline constexpr const char* TRAINNING_CLICK = "trainning_click";
inline constexpr const char* TUTORIAL_TEXT = "TutorialText";
inline constexpr const char* USE_EXP = "use_exp";
inline constexpr const char* WIN_GAME = "win_game";
inline constexpr const char* WORLD_BEST_CANDIDATE = "world_best_candidate";
inline constexpr const char* WORLD_BEST_WIN = "world_best_win";
// From here to FORMATION_TECH_SCORE the prefix exists only in the identifier. The text is bare, so
// a new sound for another screen named "roll_num" or "ui_in" would clash with one of these.
inline constexpr const char* FORMATION_CLICK_NUM = "click_num";
inline constexpr const char* FORMATION_HALF_PERFORMANCE = "half_performance";
inline constexpr const char* FORMATION_ROLL_NUM = "roll_num";
inline constexpr const char* FORMATION_SCENE_CUT = "scene_cut";
inline constexpr const char* FORMATION_SUBSTITUTE_NUM = "substitute_num";
inline constexpr const char* FORMATION_TURN_OVER = "turn_over";
inline constexpr const char* FORMATION_UI_IN = "ui_in";
inline constexpr const char* FORMATION_TECH_SCORE = "tech_score";
inline constexpr const char* CROWN_POPUP = "crown_popup";
inline constexpr const char* Q_ADVANCE = "q_advance";
inline constexpr const char* Q_SCHEDULE = "q_schedule";
inline constexpr const char* TIPS_POPUP = "tips_popup";
}  // namespace SoundId

// The names of the music tracks.
namespace MusicId {
// Music and effects are separate sets of names, but both are const char pointers, so the compiler
// accepts one in place of the other.
inline constexpr const char* MAIN_BGM = "MainBgm";
}  // namespace MusicId
