/*
 * Passes values and captions on to the graph and counts the taps on its button. The owner has to
 * call AddListener and RemoveListener, as the graph does not do so itself.
 */
#include "ui/widgets/common/PropertyGraph.h"

#include "engine/Clock.h"
#include "framework/client/PanelEvents.h"
#include "game/config/ScreenIds.h"

namespace {
constexpr int Axes = 6;
constexpr int TapsForDebugPanel = 21;
constexpr double LongestPauseSeconds = 10;
}  // namespace

void PropertyGraph::DrawPolygon(const std::vector<float>& values) {
    polygon->DrawPolygon(Axes, values);
}

void PropertyGraph::SetPropertyNames(const std::vector<std::string>& names) {
    // There must be a caption for each name; extra captions keep their text.
    for (std::size_t i = 0; i < names.size(); ++i) PropertyNameTexts.at(i)->SetText(names[i]);
}

void PropertyGraph::AddListener() {
    debugBtn->OnClick.Add({this, &PropertyGraph::OnDebug});
}

void PropertyGraph::RemoveListener() {
    debugBtn->OnClick.Remove({this, &PropertyGraph::OnDebug});
}

void PropertyGraph::OnDebug() {
    const double now = engine::Clock::Time();
    // A pause of exactly 10 seconds still counts. After a longer one this tap is the first of a
    // new run, whose 21st opens the panel.
    if (_debugBtnLastClickTime + LongestPauseSeconds < now) _debugBtnClickCnt = 0;
    _debugBtnLastClickTime = now;
    if (++_debugBtnClickCnt < TapsForDebugPanel) return;
    _debugBtnClickCnt = 0;
    OpenPanel(ScreenIds::DebugUI);
}
