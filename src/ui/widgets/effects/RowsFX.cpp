/*
 * Collects rows, sorts them and queues a tween for each, with input suspended until the sequence
 * is killed.
 */
#include "ui/widgets/effects/RowsFX.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "engine/ui/widgets/ScrollView.h"

using namespace engine;

std::vector<Rect*> RowsFX::Rows() const {
    const auto view = GetObject().GetComponent<ScrollView>();
    return (view ? view->Content() : GetRect()).Children();
}

std::vector<Rect*> RowsFX::TopFirst(std::vector<Rect*> rows) {
    std::ranges::stable_sort(rows, std::greater(), [](const Rect* row) { return row->WorldPosition().Y; });
    return rows;
}

void RowsFX::Run(const std::vector<Rect*>& rows, const std::function<Tween(Rect&)>& bringIn) {
    // An empty list leaves the flag unset, so a later call that finds rows still runs.
    if (_shown || rows.empty()) return;
    _shown = true;
    Finish();
    _sequence = Sequence(*this);
    Input::Suspend();
    _sequence.OnKill(Input::Resume);
    // `bringIn` is called for all rows right here; only the tweens are staggered. With a gap of
    // 0.05, row 3 starts at 0.15 s.
    for (std::size_t i = 0; i < rows.size(); ++i) _sequence.Insert(gap * static_cast<float>(i), bringIn(*rows[i]));
}
