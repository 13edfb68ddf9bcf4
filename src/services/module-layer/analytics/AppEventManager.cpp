/*
 * Builds analytics reports and hands them to the dispatchers made in Initialize. Each public event
 * method packs its parameters into named members and calls Report, which adds the remembered ids
 * and the caller's pairs and passes the result to OnAppEvent. The sign-in and sign-out methods
 * also change the remembered ids, and do so before they report. Factories must be added before
 * Initialize, since that is when they are turned into dispatchers.
 */
#include "services/module-layer/analytics/AppEventManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"

namespace Narvo::Client::SDK {

void AppEventManager::AddAppEventDispatcherFactory(std::shared_ptr<IAppEventDispatherFactory> factory) {
    _factories.push_back(std::move(factory));
}

// Appends to the list without clearing it, so a second run would give each factory another
// dispatcher and deliver reports twice.
engine::Task<bool> AppEventManager::Initialize() {
    engine::Log::Info("AppEventManager Init Begin ...");
    for (const auto& factory : _factories) {
        _appEventDispatcherList.push_back(factory->CreateAppEventDispatcher());
    }
    co_return true;
}

// Starts from the event's members, then adds ids, then the caller's pairs, so a clash surfaces
// before OnAppEvent is reached. For example, OnRewardVideoAdOpened with a "From" among the
// caller's pairs throws, because the members hold that key already.
void AppEventManager::Report(EAppEventId appEventId, const AnalyticsArgs& members, Ext ext) {
    _args = members;
    if (_accountId) {
        AddArgument("AccountId", _accountId);
    }
    // Zero stands for no server selected, and the key is then left out.
    if (_serverId != 0) {
        AddArgument("ServerId", _serverId);
    }
    if (_playerGbid) {
        AddArgument("PlayerGbid", _playerGbid);
    }
    for (const auto& [key, value] : ext) {
        AddArgument(key, value);
    }
    OnAppEvent(appEventId, _args);
}

// Refuses to overwrite, so a caller's pair can't silently replace an id or a member of the event.
void AppEventManager::AddArgument(const std::string& key, const AnalyticsValue& value) {
    if (_args.contains(key)) {
        throw std::invalid_argument(fmt::format("The report holds the key \"{}\" already", key));
    }
    _args[key] = value;
}

void AppEventManager::OnAppEvent(EAppEventId appEventId, const AnalyticsArgs& args) {
    for (const auto& dispatcher : _appEventDispatcherList) {
        DeliverReport(*dispatcher, dispatcher->Name(), appEventId, args);
    }
}

// The account is stored first so that this very report carries it. It stays stored even if Report
// throws on a duplicate key.
void AppEventManager::OnRegister(const std::optional<std::string>& accountId, const std::string& loginType,
                                 const std::optional<std::string>& country, Ext ext) {
    _accountId = accountId;
    Report(EAppEventId::OnRegister, {{"LoginType", loginType}, {"Country", country}}, ext);
}

void AppEventManager::OnLogin(const std::optional<std::string>& accountId, const std::string& loginType,
                              const std::optional<std::string>& country, Ext ext) {
    _accountId = accountId;
    Report(EAppEventId::OnLogin, {{"LoginType", loginType}, {"Country", country}}, ext);
}

// The account must be forgotten before reporting: this event passes AccountId as a member, and a
// remembered one would be added again and throw. The player is cleared too, so the report has no
// PlayerGbid, while the selected server is kept.
void AppEventManager::OnLogout(const std::optional<std::string>& accountId, Ext ext) {
    _accountId.reset();
    _playerGbid.reset();
    Report(EAppEventId::OnLogout, {{"AccountId", accountId}}, ext);
}

void AppEventManager::OnGameProgress(int bigKey, int subKey, int subValue, Ext ext) {
    Report(EAppEventId::OnGameProgress, {{"BigKey", bigKey}, {"SubKey", subKey}, {"SubValue", subValue}}, ext);
}

// Has no members of its own, so the report consists of the remembered ids and the caller's pairs.
void AppEventManager::OnRewardVideoAdPrepareSucc(Ext ext) {
    Report(EAppEventId::OnRewardVideoAdPrepareSucc, {}, ext);
}

void AppEventManager::OnRewardVideoAdPrepareFiled(int errorId, const std::string& desc, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdPrepareFailed, {{"ErrorId", errorId}, {"ErrorDesc", desc}}, ext);
}

void AppEventManager::OnRewardVideoAdButtonShowed(const std::string& from, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdButtonShowed, {{"From", from}}, ext);
}

void AppEventManager::OnRewardVideoAdButtonClicked(const std::string& from, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdButtonClicked, {{"From", from}}, ext);
}

void AppEventManager::OnRewardVideoAdOpened(const std::string& from, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdOpened, {{"From", from}}, ext);
}

void AppEventManager::OnRewardVideoAdClosed(const std::string& from, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdClosed, {{"From", from}}, ext);
}

void AppEventManager::OnRewardVideoAdError(const std::string& from, int errorId, const std::string& desc, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdError, {{"From", from}, {"ErrorId", errorId}, {"ErrorDesc", desc}}, ext);
}

void AppEventManager::OnRewardVideoAdClicked(const std::string& from, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdClicked, {{"From", from}}, ext);
}

void AppEventManager::OnRewardVideoAdRewarded(const std::string& from, int totalWatchedCount, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdRewarded, {{"From", from}, {"TotalWatchedCount", totalWatchedCount}}, ext);
}

void AppEventManager::OnRewardVideoAdPaied(const std::string& from, double revenue, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdPaied, {{"From", from}, {"Revenue", revenue}}, ext);
}

void AppEventManager::OnRewardVideoAdPaied001(double revenue, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdPaied001, {{"Revenue", revenue}}, ext);
}

void AppEventManager::OnRewardVideoAdTotalPaied(double revenue, Ext ext) {
    Report(EAppEventId::OnRewardVideoAdTotalPaied, {{"Revenue", revenue}}, ext);
}

// The caller's pairs are the whole content here. They must still avoid the remembered ids: a pair
// named "ServerId" throws once a server is selected.
void AppEventManager::OnCustomEvent(Ext ext) {
    Report(EAppEventId::OnCustomEvent, {}, ext);
}

}  // namespace Narvo::Client::SDK
