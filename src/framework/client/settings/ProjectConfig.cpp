#include "framework/client/settings/ProjectConfig.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "framework/client/settings/JsonScalar.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/storage/JsonMapping.h"

namespace Narvo::Client {

using namespace Core::JsonMapping;

bool ProjectConfig::IsInternational() {
    const std::string channel = ChannelId().value_or("");
    return engine::Strings::Contains(channel, "google_play") || engine::Strings::Contains(channel, "oversea");
}

void ProjectConfig::SetConfigs(const engine::Json& jsonObject) {
    for (const auto& member : Expect(jsonObject, engine::Json::value_t::object).items()) {
        if (const auto scalar = ToScalar(member.value())) {
            std::visit([&](const auto& value) { SetConfig(member.key(), value); }, *scalar);
        } else {
            SetConfig(member.key(), member.value());
        }
    }
}

void ProjectConfig::FillProjectInfo(engine::Json& data) {
    data["ProductId"] = ToJson(ProductId());
    data["PublishId"] = ToJson(PublishId());
    data["PlatformId"] = ToJson(PlatformId());
    data["ChannelId"] = ToJson(ChannelId());
}

void LocalProjectConfigLoader::LoadProjectConfig() {
    // Hosts are named in the settings alone, so the collector's address comes from there.
    const Settings& settings = Settings::Current();
    if (!settings.CollectorHost.empty())
        ProjectConfig::SetConfig(ProjectConfig::AppEventUrlKey, settings.AppEventUrl());
    try {
        if (const auto text = engine::Resources::Load("ProjectConfig.json")) {
            ProjectConfig::SetConfigs(Core::JsonMapping::Parse(*text));
        }
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("LoadProjectConfig Catch Exception: {}", error.what()));
    }
}

}  // namespace Narvo::Client
