/*
 * Ties an outside sign-in to the local account and undoes it again. Bind branches on whether a
 * local login exists: if so, that account is linked; if not, the service is asked for a linked
 * account, which is either entered or created. Local records of a link change only after the
 * service has agreed. Each failed step shows its own message and ends the chain with false.
 */
#include "ui/shell/settings/AccountLinking.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/career/Account.h"
#include "game/career/GameManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/Lang.h"
#include "services/game-layer/account/AccountServiceManager.h"
#include "services/game-layer/account/ThirdAccountManager.h"

using namespace engine;
using namespace Narvo::SDK;
using State = ThirdAccountManager::State;

namespace {

constexpr auto Local = AccountServiceManager::AccountServiceType::Local;

struct OutsideUser {
    ThirdLoginType Type;
    std::string Id;
    std::string Name;
    ThirdUserInfo Info;
};

// Starts as NoAnswer. The fields are filled by position in LogInRemotely, so their order must
// match the arguments of the login callback.
struct LoginReply {
    int State = ThirdAccountManager::State::NoAnswer;
    std::string DeviceId;
    std::string AccountId;
    std::string Session;
};

AccountServiceManager& Accounts() {
    return AccountServiceManager::Instance();
}

// The brackets around the code tell support which request was refused.
bool Refuse(fmt::format_string<int&> brackets, int code) {
    // An unhandled state of 7 reads [-7-] from BindNewAccount, [7] from the bind in
    // CreateNewAccount, (7) from the login after it, <7> from Bind and <-7-> from Unbind. Keep the
    // shapes distinct.
    ErrorTips::Show(Lang::Get(LangID::ErrorNetWork) + fmt::format(brackets, code));
    return false;
}

bool RefuseAsTaken() {
    ErrorTips::Show(LangID::AccountAlreadyBound);
    return false;
}

Task<bool> LogInLocally(const char* errorCode) {
    const CompletionSource<bool> answer;
    // Turns the callback into something to await. The lambda holds its own copy of the source, and
    // the coroutine resumes only once the callback has set a result.
    Accounts().Login(Local, [answer](bool succeeded) { answer.SetResult(succeeded); });
    if (co_await answer.GetTask()) co_return true;

    const std::string text = Lang::Get(LangID::ErrorSystemError) + errorCode;
    ErrorTips::Show(text);
    Log::Info("UploadLog " + text);
    co_return false;
}

Task<LoginReply> LogInRemotely(OutsideUser user, ThirdAccountManager::Text accountId) {
    // Shared with the callback, so the reply stays valid however long the callback is kept.
    const auto reply = std::make_shared<LoginReply>();
    const auto keep = [reply](auto... fields) { *reply = {fields...}; };
    reply->State = co_await ThirdAccountManager::RemoteLogin(user.Type, user.Id, accountId, keep);
    co_return *reply;
}

// Not a coroutine: it passes on the task of RemoteBind. The reference is good because both callers
// hold the user in their own frames while they wait.
Task<int> BindRemotely(const OutsideUser& user) {
    return ThirdAccountManager::RemoteBind(user.Type, user.Id, user.Name, Accounts().GetAccountId(Local),
                                           Accounts().GetDeviceId(Local));
}

void RecordBinding(const OutsideUser& user) {
    ThirdAccountManager::BindThirdAccount(user.Type, user.Id, user.Name, Accounts().GetAccountId(Local), user.Info);
}

// The session is set before the records are loaded, and the account is loaded only when they are
// in.
Task<bool> EnterAccount(OutsideUser user, std::string session) {
    Accounts().SetSession(Local, session);
    RecordBinding(user);
    co_await GameManager::Instance().LoadRecordAsyncImpl(false);
    Account::Instance().Load();
    co_return true;
}

// Keeps the player's current progress: nothing is reloaded, as the local account stays the same
// and only gains a link.
Task<bool> BindNewAccount(OutsideUser user) {
    if (!co_await LogInLocally("-30003")) co_return false;
    const int state = co_await BindRemotely(user);
    if (state == State::BindRefused) co_return RefuseAsTaken();
    if (state != State::Succ) co_return Refuse("[-{}-]", state);
    RecordBinding(user);
    co_return true;
}

// The local login comes first because the bind needs its account id. The closing remote login
// passes that id too and brings the session that EnterAccount needs.
Task<bool> CreateNewAccount(OutsideUser user) {
    if (!co_await LogInLocally("-30001")) co_return false;
    const int state = co_await BindRemotely(user);
    if (state == State::BindRefused) co_return RefuseAsTaken();
    if (state != State::Succ) co_return Refuse("[{}]", state);

    const LoginReply reply = co_await LogInRemotely(user, Accounts().GetAccountId(Local));
    if (reply.State != State::Succ) co_return Refuse("({})", reply.State);
    co_return co_await EnterAccount(user, reply.Session);
}

}  // namespace

Task<bool> AccountLinking::Bind(ThirdLoginType type, ThirdUserInfo info) {
    // Both lookups run before any request, so a missing key stops the process with nothing
    // changed.
    const OutsideUser user{type, info.at("userId"), info.at("name"), info};
    if (Accounts().IsLogined(Local)) co_return co_await BindNewAccount(user);

    const LoginReply reply = co_await LogInRemotely(user, std::nullopt);
    // Not a failure here: the service knows no account for this user, so one is made.
    if (reply.State == State::NotBound) co_return co_await CreateNewAccount(user);
    if (reply.State == State::LoginRefused) co_return RefuseAsTaken();
    if (reply.State != State::Succ) co_return Refuse("<{}>", reply.State);
    // Must precede EnterAccount, whose RecordBinding reads the account id back from here.
    Accounts().SaveAccountAndDeviceId(Local, reply.AccountId, reply.DeviceId);
    co_return co_await EnterAccount(user, reply.Session);
}

bool AccountLinking::CanUnbind(ThirdLoginType type) {
    return !Accounts().GetAccountId(Local).empty() && !ThirdAccountManager::GetUserId(type).value_or("").empty();
}

Task<bool> AccountLinking::Unbind(ThirdLoginType type) {
    const int state = co_await ThirdAccountManager::RemoteUnbind(type, ThirdAccountManager::GetUserId(type),
                                                                 Accounts().GetAccountId(Local));
    // Two of the refusals count as success: if the service has no such link, the local record of
    // it should go as well.
    const bool unbound = state == State::Succ || state == State::NoSuchBinding || state == State::NotBound;
    if (!unbound) co_return Refuse("<-{}->", state);
    ThirdAccountManager::UnbindThirdAccount(type);
    co_return true;
}
