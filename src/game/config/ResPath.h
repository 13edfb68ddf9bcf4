/*
 * Holds path prefixes to which a name is appended, so the closing slash is part of a folder's
 * value: SKILL_ICON followed by "a" gives "Sprites/SkillIcon/a". Dropping the slash would run
 * folder and name together into one word.
 */
#pragma once

// Resource folders. A sprite's path is its folder followed by the name from a table.
namespace ResPath {
inline constexpr const char* AUDIO_MUSIC = "Audio/Music/";
inline constexpr const char* BATTLE_IMG = "Sprites/Battle/";
inline constexpr const char* CLUB_ICON = "Sprites/ClubIcon/";
inline constexpr const char* NATIONALTEAM_ICON = "Sprites/NationalTeamIcon/";
inline constexpr const char* HONOR_ICON = "Sprites/HonorIcon/";
inline constexpr const char* NATIONAL_FLAG = "Sprites/NationalFlag/";
inline constexpr const char* PORTRAIT = "Sprites/Portrait/";
inline constexpr const char* TRAINER_ICON = "Sprites/PersonalTrainer/";
// Lies inside the TRAINER_ICON folder, so moving that folder means changing this value too, as
// with IconBack below.
inline constexpr const char* TRAINER_BACKGROUND = "Sprites/PersonalTrainer/Background/";
inline constexpr const char* TRAINER_ICON_BACK = "Sprites/PersonalTrainer/IconBack/";
inline constexpr const char* POSITION_ICON = "Sprites/PositionIcon/";
inline constexpr const char* SKILL_ICON = "Sprites/SkillIcon/";
inline constexpr const char* MESSAGE_ICON = "Sprites/MessageIcon/";
inline constexpr const char* GAME_EVENT_ICON = "Sprites/GameEventIcon/";
// Has no closing slash, unlike the folders: appended text would extend the word "Plus".
inline constexpr const char* SKILL_ICON_PLUS = "Sprites/SkillIcon/Plus";
inline constexpr const char* TRAINER_PLUS = "Sprites/PersonalTrainer/Plus";
inline constexpr const char* FORMATION_ICON = "Sprites/FormationIcon/";
inline constexpr const char* PLAYER_STATUS_ICON = "Sprites/PlayerStatus/";
// The same folder as PLAYER_STATUS_ICON; moving it means changing both.
inline constexpr const char* STATUS_ICON = "Sprites/PlayerStatus/";
inline constexpr const char* ACHIEVEMENT_ICON = "Sprites/AchievementIcon/";
inline constexpr const char* VERSUS_IMG_ICON = "Sprites/VersusImg/";
}  // namespace ResPath
