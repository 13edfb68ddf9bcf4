#include "framework/client/settings/Settings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/storage/JsonMapping.h"

namespace Narvo {
namespace {

constexpr const char* FileName = "settings.json";

constexpr std::array LocalHosts{&Settings::ApiHost,       &Settings::AccountHost, &Settings::WalletHost,
                                &Settings::CollectorHost, &Settings::TickHost,    &Settings::LocationHost,
                                &Settings::LogUploadHost};

// All or nothing.
template <class Reader>
void Apply(Settings& settings, std::string_view origin, Reader readFile) {
    try {
        Settings changed = settings;
        if (const auto text = readFile()) Core::JsonMapping::Read(Core::JsonMapping::Parse(*text), changed);
        settings = std::move(changed);
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("{} in the {} is ignored: {}", FileName, origin, error.what()));
    }
}

}  // namespace

Settings& Settings::Current() {
    static auto& settings = *new Settings(Load());
    return settings;
}

Settings Settings::Load() {
    Settings settings;
    Apply(settings, "assets", [] { return engine::Resources::Load(FileName); });
    if (!engine::Application::HasDataFolder()) return settings;

    const std::string packedKey = settings.DesKey;
    Apply(settings, "data folder", [] { return engine::Files::Read(engine::Application::DataFolder() / FileName); });
    settings.DesKey = packedKey;
    return settings;
}

bool Settings::NamesAHost() const {
    return std::ranges::any_of(LocalHosts, [this](auto host) { return !(this->*host).empty(); });
}

void Settings::UseLocalServices(const std::string& baseUrl, std::string signKey) {
    for (const auto host : LocalHosts) this->*host = baseUrl;
    SignKey = std::move(signKey);
    UsesLocalServices = true;
    Client::ProjectConfig::SetConfig(Client::ProjectConfig::AppEventUrlKey, AppEventUrl());
}

}  // namespace Narvo
