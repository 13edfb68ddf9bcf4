/*
 * Keeps one event option and, on a tap, passes its id to GameEventManager and then runs the
 * callback, if there is one.
 */
#include "ui/screens/matchday/OptionBtn.h"

#include "game/career/events/GameEventManager.h"

void OptionBtn::SetData(int configId, const std::string& desc, std::function<void()> callback) {
    cb = std::move(callback);
    _configId = configId;
    btnText->SetText(desc);
}

void OptionBtn::WhenEnabled() {
    btn->OnClick.Add({this, &OptionBtn::OnClick});
}

void OptionBtn::WhenDisabled() {
    // Skips the removal when no button is bound.
    if (btn) btn->OnClick.Remove({this, &OptionBtn::OnClick});
}

void OptionBtn::OnClick() {
    GameEventManager::Instance().ChooseUserGameEvent(_configId);
    if (cb) cb();
}
