#pragma once

#include <functional>
#include <vector>

#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"

// The base of the effects that bring rows in one after another, once each time their object is enabled. The rows are
// the object's children, or those of its scroll view's content. Nothing takes input during a run.
class RowsFX : public engine::Widget {
protected:
    explicit RowsFX(float defaultShowTime) : showTime(this, "showTime", defaultShowTime) {}

    void WhenDisabled() override { _shown = false; }
    void WhenDestroyed() override { _sequence.Kill(); }

    bool HasShown() const { return _shown; }
    // In the order of the children.
    std::vector<engine::Rect*> Rows() const;
    static std::vector<engine::Rect*> TopFirst(std::vector<engine::Rect*> rows);

    // Starts each row's tween a gap after that of the row before.
    void Run(const std::vector<engine::Rect*>& rows, const std::function<engine::Tween(engine::Rect&)>& bringIn);
    // Ends a run with every row in its place.
    void Finish() { _sequence.Complete(); }

    engine::Setting<float> showTime;

private:
    engine::Setting<float> gap{this, "gap", 0.05f};

    engine::Sequence _sequence;
    bool _shown = false;
};
