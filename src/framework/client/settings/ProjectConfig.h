#pragma once

#include <optional>
#include <string>

#include "engine/JsonFwd.h"
#include "framework/core/storage/MemCache.h"

namespace Narvo::Client {

// The ids, versions and SDK keys of this build, for any thread. A value is a bool, an int, a double, a std::string or
// an engine::Json; reading it as another type throws std::bad_any_cast.
class ProjectConfig {
public:
    static constexpr const char* AppEventUrlKey = "narvo_app_event_url";
    static constexpr const char* AssetDownloadUrlKey = "asset_download_url";

    static int GameId() { return GetConfig("game_id", 0); }
    static std::optional<std::string> ProductId() { return FindConfig<std::string>("product_id"); }
    static std::optional<std::string> PublishId() { return FindConfig<std::string>("publish_id"); }
    static std::optional<std::string> PlatformId() { return FindConfig<std::string>("platform_id"); }
    static std::optional<std::string> ChannelId() { return FindConfig<std::string>("channel_id"); }
    static std::optional<std::string> MajorVersion() { return FindConfig<std::string>("major_version"); }
    static std::optional<std::string> MinorVersion() { return FindConfig<std::string>("minor_version"); }
    static std::optional<std::string> Version() { return FindConfig<std::string>("version"); }
    static int BundleCode() { return GetConfig("bundle_code", 0); }
    static bool IsInternational();

    template <class T>
    static std::optional<T> FindConfig(const std::string& configName) {
        return _cache.FindValue<T>(configName);
    }
    template <class T>
    static T GetConfig(const std::string& configName, T defaultValue) {
        return _cache.GetValue<T>(configName, std::move(defaultValue));
    }
    template <class T>
    static void SetConfig(const std::string& configName, T config) {
        _cache.SetValue(configName, std::move(config));
    }
    // Stores every member; throws when the value is not an object.
    static void SetConfigs(const engine::Json& jsonObject);
    static void FillProjectInfo(engine::Json& data);

private:
    static inline Core::MemCache _cache;
};

namespace LocalProjectConfigLoader {

// Reads the resource "ProjectConfig.json", if there is one.
void LoadProjectConfig();

}  // namespace LocalProjectConfigLoader
}  // namespace Narvo::Client
