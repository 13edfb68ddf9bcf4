#include "ui/shell/startup/AppOpenAdUI.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/core/text/StringUtils.h"
#include "framework/core/time/DateTime.h"

using namespace engine;
using Narvo::Core::StringUtils::ToText;

namespace {

void Trace(std::string_view what, std::string_view detail) {
    Log::Info("=============> AppOpenAdUI {} {}", what, detail);
}

void Trace(std::string_view what) {
    Trace(what, Narvo::DateTime::LocalFromUnixMs(Clock::UnixMs()).ToString("HH:mm:ss:fff"));
}

}  // namespace

void AppOpenAdUI::WhenCreated() {
    Trace("created");
}

void AppOpenAdUI::WhenStarted() {
    Trace("started");
    Show();
    StartRoutine(ShortWait());
    _waitRoutine = StartRoutine(LongWait());
}

void AppOpenAdUI::AddListeners() {
    Trace("AddListeners");
}

Routine AppOpenAdUI::ShortWait() {
    co_await WaitForRealSeconds{2};
    if (!_isLoadingScene && !_isOpenAdvShowed) GoToLoading();
}

Routine AppOpenAdUI::LongWait() {
    co_await WaitForRealSeconds{10};
    _waitRoutine = {};
    if (!_isLoadingScene) GoToLoading();
}

void AppOpenAdUI::GoToLoading() {
    Trace(_waitRoutine ? "_waitRoutine not null" : "_waitRoutine null");
    std::exchange(_waitRoutine, {}).Stop();
    if (std::exchange(_isLoadingScene, true)) return;
    Trace("GoToLoading");
    Hide(false);
    SetActive(false);  // also before the cover has started, when it does not yet count as visible
}

void AppOpenAdUI::OnAppOpenAdShowError(const Narvo::EventArgs&) {
    Trace("OnAppOpenAdShowError");
    GoToLoading();
}

void AppOpenAdUI::OnAppOpenAdIsReady(const Narvo::EventArgs&) {
    Trace("OnAppOpenAdIsReady");
    Trace("_isOpenAdvShowed", ToText(_isOpenAdvShowed));
    Trace("_isLoadingScene", ToText(_isLoadingScene));
}
