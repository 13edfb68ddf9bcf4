#pragma once

#include "engine/ui/list/ListRow.h"
#include "ui/widgets/effects/RowsFX.h"

// Flips rows in like cards.
class ReverseFX : public RowsFX {
public:
    ReverseFX() : RowsFX(0.5f) {}

    void Show();
    // The given rows of a list, in their order.
    template <class Row>
    void ShowNew(const std::vector<engine::Ptr<Row>>& rows) {
        std::vector<engine::Rect*> rects;
        for (const auto row : rows) rects.push_back(&engine::Rect::Of(row->Root));
        Flip(rects);
    }

private:
    void WhenDisabled() override;
    void Flip(const std::vector<engine::Rect*>& rows);
};
