/*
 * Passes the properties of User through to Model, so that User keeps no copy that could fall out
 * of step. The setters write the value as given: they check no range, dispatch no event and save
 * nothing. Code that needs these effects has to go through methods such as AddHP or AddMoney, or
 * see to them itself. Model must be set before any of these methods is called.
 */
#include <utility>

#include "game/career/User.h"
#include "game/career/player/UserModel.h"

int User::GetID() const {
    return Model->Id;
}
// The age comes from a method of the model, not from a stored field as the id does.
int User::GetAge() const {
    return Model->GetAge();
}
std::int64_t User::GetBirthDay() const {
    return Model->Birthday;
}
// This is on the same clock as GameTime::NowTime, which InjuryDaysLeft subtracts from it.
std::int64_t User::InjuredEndTime() const {
    return Model->InjuredEndTime;
}
int User::InjuredType() const {
    return Model->InjuredType;
}
// 0 means that no treatment has been chosen; Treatment relies on that.
int User::TreatedType() const {
    return Model->TreatedType;
}
// Once this is true, Treatment refuses every type.
bool User::IsTreatedEnd() const {
    return Model->IsTreatedEnd;
}

std::string User::Name() const {
    return Model->Name;
}
// The string is taken by value and moved on, so a caller that passes a temporary pays for no extra
// copy.
void User::SetName(std::string value) {
    Model->Name = std::move(value);
}

std::string User::Icon() const {
    return Model->Icon;
}
void User::SetIcon(std::string value) {
    Model->Icon = std::move(value);
}

double User::Money() const {
    return Model->Money;
}
// Unlike AddMoney and DelMoney this dispatches no "Money" event, and a negative amount is stored
// as it is.
void User::SetMoney(double value) {
    Model->Money = value;
}

double User::HP() const {
    return Model->HP;
}
// This goes past StoreHP, so the value is not rounded and no "HP" event is sent. Neither 0 nor the
// maximum limits it.
void User::SetHP(double value) {
    Model->HP = value;
}

int User::Position() const {
    return Model->position;
}
void User::SetPosition(int value) {
    Model->position = value;
}

int User::Country() const {
    return Model->Country();
}
// The model sets the country through a method, so a direct write to a field would miss whatever
// that method does.
void User::SetCountry(int value) {
    Model->SetCountry(value);
}

int User::Fans() const {
    return Model->Fans;
}
void User::SetFans(int value) {
    Model->Fans = value;
}

int User::AssignedExp() const {
    return Model->AssignedExp;
}
// This is the size of one share, not the sum of the waiting ones. MedicineExp is not worked out
// again when it changes.
void User::SetAssignedExp(int value) {
    Model->AssignedExp = value;
}

int User::AssignedExpCount() const {
    return Model->AssignedExpCount;
}
// AssignExpOnce takes 1 off this count per share, and does nothing unless the count and the share
// size are both above 0.
void User::SetAssignedExpCount(int value) {
    Model->AssignedExpCount = value;
}

int User::ExperienceBuff() const {
    return Model->ExperienceBuff;
}
// The value is a medicine id. The uses left are a separate value and have to be set to match.
void User::SetExperienceBuff(int value) {
    Model->ExperienceBuff = value;
}

int User::ExperienceBuffCount() const {
    return Model->ExperienceBuffCount;
}
// With 0 uses HasExpBuff is false, even while the medicine id is still set.
void User::SetExperienceBuffCount(int value) {
    Model->ExperienceBuffCount = value;
}

bool User::CreateCd() const {
    return Model->CreateCd;
}
void User::SetCreateCd(bool value) {
    Model->CreateCd = value;
}

int User::IsUploadWorldCup() const {
    return Model->IsUploadWorldCup;
}
void User::SetIsUploadWorldCup(int value) {
    Model->IsUploadWorldCup = value;
}

int User::CLGoalCount() const {
    return Model->CLGoalCount;
}
void User::SetCLGoalCount(int value) {
    Model->CLGoalCount = value;
}

int User::CLAssistCount() const {
    return Model->CLAssistCount;
}
void User::SetCLAssistCount(int value) {
    Model->CLAssistCount = value;
}

int User::CLChampionCount() const {
    return Model->CLChampionCount;
}
void User::SetCLChampionCount(int value) {
    Model->CLChampionCount = value;
}

int User::CLScore() const {
    return Model->CLScore;
}
void User::SetCLScore(int value) {
    Model->CLScore = value;
}

std::string User::CLPlayerName() const {
    return Model->CLPlayerName;
}
void User::SetCLPlayerName(std::string value) {
    Model->CLPlayerName = std::move(value);
}

int User::WCLGoalCount() const {
    return Model->WCLGoalCount;
}
void User::SetWCLGoalCount(int value) {
    Model->WCLGoalCount = value;
}

int User::WCLAssistCount() const {
    return Model->WCLAssistCount;
}
void User::SetWCLAssistCount(int value) {
    Model->WCLAssistCount = value;
}

int User::WCLChampionCount() const {
    return Model->WCLChampionCount;
}
void User::SetWCLChampionCount(int value) {
    Model->WCLChampionCount = value;
}

int User::FirstAchievement() const {
    return Model->FirstAchievement;
}
void User::SetFirstAchievement(int value) {
    Model->FirstAchievement = value;
}

int User::SecondAchievement() const {
    return Model->SecondAchievement;
}
void User::SetSecondAchievement(int value) {
    Model->SecondAchievement = value;
}

int User::InnerScore() const {
    return Model->InnerScore;
}
void User::SetInnerScore(int value) {
    Model->InnerScore = value;
}

std::string User::WCLPlayerName() const {
    return Model->WCLPlayerName;
}
void User::SetWCLPlayerName(std::string value) {
    Model->WCLPlayerName = std::move(value);
}

std::string User::ChinesePlayerName() const {
    return Model->ChinesePlayerName;
}
void User::SetChinesePlayerName(std::string value) {
    Model->ChinesePlayerName = std::move(value);
}
