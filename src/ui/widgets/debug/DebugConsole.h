#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/ui/Widgets.h"

// Shows the latest lines of the log over the game, behind a small button.
class DebugConsole : public engine::Widget {
public:
    static constexpr int MaxLines = 200;

private:
    using Line = std::pair<engine::LogType, std::string>;

    void WhenCreated() override;
    void WhenDestroyed() override;
    void Update() override;

    void OnLogLine(engine::LogType type, const std::string& message);
    void AddRow(const Line& line);
    void Clear();

    engine::Bound<engine::Button> toggleBtn{this, "toggleBtn"};
    engine::Bound<engine::Button> clearBtn{this, "clearBtn"};
    engine::Bound<engine::SceneObject> window{this, "window"};
    engine::Bound<engine::ScrollView> lines{this, "lines"};
    engine::BoundTemplate lineTemplate{this, "lineTemplate"};

    std::mutex _lock;
    std::deque<Line> _unseen;  // any thread may log
};
