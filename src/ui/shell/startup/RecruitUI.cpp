/*
 * Fills the support address into the notice and, on confirmation, opens a mail to it whose subject
 * names the product, version, platform and local time.
 */
#include "ui/shell/startup/RecruitUI.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/time/DateTime.h"
#include "game/config/Lang.h"

using namespace engine;

void RecruitUI::WhenCreated() {
    emailText->SetText(Lang::Get(LangID::ServiceEmail, {{"Email", Narvo::Settings::Current().SupportEmail}}));
}

void RecruitUI::AddListeners() {
    OnTap(closeBtn, [this] { Hide(); });
    OnTap(confirmBtn, {this, &RecruitUI::OnConfirm});
}

void RecruitUI::OnConfirm() {
    Hide();
    const auto& game = Application::Info();
    const std::string subject =
        game.ProductName + game.Version + game.Platform + Narvo::DateTime::LocalFromUnixMs(Clock::UnixMs()).ToString();
    // Escaping keeps spaces and signs such as & in the subject from breaking up the link.
    Application::OpenUrl("mailto:" + Narvo::Settings::Current().SupportEmail + "?subject=" + Http::Escape(subject));
}
