/*
 * Offers one method for each kind of app event and keeps the player's identity between calls. The
 * select, register and login methods fill that identity, logout clears part of it, and later
 * reports pick it up. Privately, control runs from Report through AddArgument to OnAppEvent.
 * Before Initialize there are no dispatchers, so a report reaches nobody, though the identity is
 * still updated.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"
#include "services/module-layer/Factories.h"
#include "services/module-layer/analytics/AppEventDispatcher.h"

namespace Narvo::Client::SDK {

// The module layer's analytics hub. Each report gains the account, server and player, and goes to every dispatcher.
class AppEventManager : public IModule, public ModuleSingleton<AppEventManager> {
public:
    // The caller's own pairs. A key that the report holds already makes it throw, and nothing is sent.
    using Ext = const AnalyticsArgs&;

    // Static, so factories can be registered before the module itself exists.
    static void AddAppEventDispatcherFactory(std::shared_ptr<IAppEventDispatherFactory> factory);

    engine::Task<bool> Initialize();

    // Takes effect from the next report on and sends nothing itself. Passing 0 removes the server
    // from later reports.
    void OnSelectServer(int serverId) { _serverId = serverId; }
    // An empty optional removes the player from later reports.
    void OnSelectPlayer(std::optional<std::string> gbid) { _playerGbid = std::move(gbid); }

    void OnRegister(const std::optional<std::string>& accountId, const std::string& loginType,
                    const std::optional<std::string>& country, Ext ext = {});
    void OnLogin(const std::optional<std::string>& accountId, const std::string& loginType,
                 const std::optional<std::string>& country, Ext ext = {});
    // The account is passed in because the remembered one is dropped before the report is built.
    void OnLogout(const std::optional<std::string>& accountId, Ext ext = {});
    void OnGameProgress(int bigKey, int subKey, int subValue, Ext ext = {});
    void OnRewardVideoAdPrepareSucc(Ext ext = {});
    void OnRewardVideoAdPrepareFiled(int errorId, const std::string& desc, Ext ext = {});
    void OnRewardVideoAdButtonShowed(const std::string& from, Ext ext = {});
    void OnRewardVideoAdButtonClicked(const std::string& from, Ext ext = {});
    void OnRewardVideoAdOpened(const std::string& from, Ext ext = {});
    void OnRewardVideoAdClosed(const std::string& from, Ext ext = {});
    void OnRewardVideoAdError(const std::string& from, int errorId, const std::string& desc, Ext ext = {});
    void OnRewardVideoAdClicked(const std::string& from, Ext ext = {});
    void OnRewardVideoAdRewarded(const std::string& from, int totalWatchedCount, Ext ext = {});
    void OnRewardVideoAdPaied(const std::string& from, double revenue, Ext ext = {});
    void OnRewardVideoAdPaied001(double revenue, Ext ext = {});
    void OnRewardVideoAdTotalPaied(double revenue, Ext ext = {});
    void OnCustomEvent(Ext ext = {});

private:
    void Report(EAppEventId appEventId, const AnalyticsArgs& members, Ext ext);
    void AddArgument(const std::string& key, const AnalyticsValue& value);
    void OnAppEvent(EAppEventId appEventId, const AnalyticsArgs& args);

    // Shared by the class and kept after Initialize, which reads it in the order of registration.
    // Dispatchers receive reports in that same order.
    static inline std::vector<std::shared_ptr<IAppEventDispatherFactory>> _factories;

    std::vector<std::shared_ptr<AppEventDispatcher>> _appEventDispatcherList;
    // Set by OnRegister and OnLogin, and cleared by OnLogout. Empty means that reports get no
    // AccountId from here.
    std::optional<std::string> _accountId;
    std::optional<std::string> _playerGbid;
    int _serverId = 0;
    // Holds the report being built. Report overwrites it at the start, so nothing carries over
    // from the previous event, even one that threw halfway.
    AnalyticsArgs _args;
};

}  // namespace Narvo::Client::SDK
