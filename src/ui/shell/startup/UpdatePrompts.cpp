#include "ui/shell/startup/UpdatePrompts.h"

namespace {

// The action is a copy, since it may replace the prompt's record.
void HideAndRun(engine::Screen& prompt, std::function<void()> action) {
    prompt.Hide();
    if (action) action();
}

}  // namespace

void AskUpdateUI::AddListeners() {
    const auto cancel = [this] { HideAndRun(*this, Properties->cancelAction); };
    OnTap(confirmBtn, [this] { HideAndRun(*this, Properties->confirmAction); });
    OnTap(cancelBtn, cancel);
    OnTap(closeBtn, cancel);
}

void ForceUpdateUI::AddListeners() {
    OnTap(updateBtn, [this] { HideAndRun(*this, Properties->action); });
}
