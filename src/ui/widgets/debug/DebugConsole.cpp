/*
 * Log lines arrive on whichever thread logs and wait in a queue under a lock; the frame update
 * moves them into rows of the scroll view. While the window is hidden the queue keeps filling,
 * holding the newest 200, and the first update after opening shows them. The sink added on
 * creation is removed again on destruction.
 */
#include "ui/widgets/debug/DebugConsole.h"

#include "engine/Strings.h"

using namespace engine;

namespace {

constexpr std::size_t LongestLine = 400;

const char* ColorOf(LogType type) {
    return type == LogType::Log ? "white" : type == LogType::Warning ? "amber" : "red";
}

}  // namespace

void DebugConsole::WhenCreated() {
    Log::AddSink({this, &DebugConsole::OnLogLine});
    toggleBtn->OnClick.Add({this, [this] { window->SetActive(!window->IsActiveSelf()); }});
    clearBtn->OnClick.Add({this, &DebugConsole::Clear});
}

void DebugConsole::WhenDestroyed() {
    Log::RemoveSink({this, &DebugConsole::OnLogLine});
}

void DebugConsole::OnLogLine(LogType type, const std::string& message) {
    const std::scoped_lock hold(_lock);
    // The cut counts bytes and may split a UTF-8 character, one more reason for the re-encoding in
    // AddRow.
    _unseen.emplace_back(type, message.substr(0, LongestLine));
    if (_unseen.size() > MaxLines) _unseen.pop_front();
}

void DebugConsole::Update() {
    if (!window->IsActiveSelf()) return;
    std::unique_lock hold(_lock);
    // Taken out whole so that rows are built without the lock: logging threads need not wait, and
    // a log call made while building a row cannot lock the mutex twice.
    const auto arrived = std::exchange(_unseen, {});
    hold.unlock();
    if (arrived.empty()) return;

    // Read before the new rows move the end. A reader who has scrolled up is left there.
    const bool wasAtEnd = lines->Offset() >= lines->MaxOffset() - 1;
    for (const Line& line : arrived) AddRow(line);
    const SceneObject& rows = lines->Content().GetObject();
    // With 205 rows, the oldest five, 0 to 4, go.
    for (int i = 0; i < rows.ChildCount() - MaxLines; ++i) {
        rows.Child(i).SetActive(false);  // so that it takes no room for the rest of this frame
        rows.Child(i).Destroy();
    }
    if (wasAtEnd) lines->SetOffset(lines->MaxOffset());
}

void DebugConsole::AddRow(const Line& line) {
    auto& text = lineTemplate.Instantiate<Text>(&lines->Content().GetObject());
    text.SetText(Strings::Encode(Strings::Decode(line.second)));  // a log line need not be UTF-8
    text.SetColor(Theme::GetColor(ColorOf(line.first)));
}

void DebugConsole::Clear() {
    for (const auto& row : lines->Content().GetObject().Children()) row->Destroy();
}
