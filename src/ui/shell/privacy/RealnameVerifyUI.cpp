/*
 * Sends the typed name and number over the event bus and waits there for a result. Empty input is
 * answered with the same result event, so OnResult handles every outcome.
 */
#include "ui/shell/privacy/RealnameVerifyUI.h"

#include "engine/Application.h"
#include "services/game-layer/compliance/SDKAntiAddiction.h"

using Event = Narvo::SDK::SDKAntiAddiction::Event;
using Result = Narvo::SDK::SDKAntiAddiction::RealnameVerifyErrorCode;

void RealnameVerifyUI::AddListeners() {
    OnTap(confirmBtn, {this, &RealnameVerifyUI::OnConfirm}, NoSound);
    OnTap(cancelBtn, {this, &RealnameVerifyUI::OnCancel}, NoSound);
    OnEvent(Event::RealnameVerifyResult, {this, &RealnameVerifyUI::OnResult});
}

void RealnameVerifyUI::OnPropertiesSet() {
    // Clears the error that an earlier attempt may have left.
    errorText->SetActive(false);
}

void RealnameVerifyUI::OnConfirm() {
    auto& bus = Narvo::EventManager::Instance();
    const std::string name = nameText->GetText();
    const std::string number = idText->GetText();
    if (name.empty() || number.empty()) return bus.Dispatch(Event::RealnameVerifyResult, Result::InputInvalid);
    bus.Dispatch(Event::RealnameVerify, name, number);
}

void RealnameVerifyUI::OnResult(const Narvo::EventArgs& args) {
    // Any code but Succ shows the same error and leaves the panel open for another try.
    if (args.Get<int>(0) == Result::Succ) return Hide();
    errorText->SetActive(true);
}

void RealnameVerifyUI::OnCancel() {
    Hide();
    engine::Application::Quit();
}
