/*
 * Holds the one installed host and falls back on an idle one whose methods do nothing, so
 * Current() has a host to return even before Install.
 */
#include "game/panels/ScreenHost.h"

namespace {

std::unique_ptr<ScreenHost> installed;

}  // namespace

ScreenHost& ScreenHost::Current() {
    static ScreenHost idle;
    return installed ? *installed : idle;
}

void ScreenHost::Install(std::unique_ptr<ScreenHost> host) {
    // Destroys the previous host, so a reference kept from Current() must not outlive this call.
    installed = std::move(host);
}

void ScreenHost::OpenPanel(const std::string&, engine::ScreenPropertiesPtr) {}

bool ScreenHost::IsPanelShown(const std::string&) const {
    return false;
}

void ScreenHost::ReadyPanel(const std::string&, engine::ScreenPropertiesPtr) {}

void ScreenHost::ForgetReadiedPanel(const std::string&) {}

void ScreenHost::ShowSpinnerText(const std::string&) {}

void ScreenHost::PlaySound(const std::string&) {}

void ScreenHost::StartBgm() {}

void ScreenHost::StopBgm() {}
