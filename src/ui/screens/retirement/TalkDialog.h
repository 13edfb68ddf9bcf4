#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tween.h"

namespace UI::Components {

// Types pages into one text, one after another, with a pause between them.
class TalkDialog : public engine::Widget {
public:
    using Callback = std::function<void()>;

    // Drops whatever it was telling. `duration` is the time for ten letters; the callback, which may be empty, runs
    // when the last page is typed. Returns the typing of the first page.
    engine::Tween ShowText(const std::vector<std::string>& pages, float duration, Callback completeCb = {});

private:
    void WhenDisabled() override { Stop(); }

    void Stop();
    void DoText();
    void FinishPage();
    void SetTypingSound(bool on);

    engine::Bound<engine::Text> ContentText{this, "ContentText"};

    std::deque<std::string> _contentList;  // the first is being typed
    float _duration = 0;
    Callback _completeCb;
    engine::Tween _step;  // the typing, or the pause after it
    bool _sounding = false;
};

}  // namespace UI::Components
