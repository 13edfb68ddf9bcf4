#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/list/ListRow.h"
#include "engine/ui/templates/Fields.h"

namespace engine {

class ScrollView;

// Fills the vertical scroll view on its object with only the rows that are in view, and reuses those that leave it.
// Screens derive from ListAdapter, which adds the items.
class RecyclingList : public Widget {
public:
    // False until its object has run for the first time, or it has been filled ahead. Items given before that are
    // shown then.
    bool IsInitialized() const { return _initialized; }
    int ItemCount() const { return static_cast<int>(_extents.size()); }

    // Top first.
    const std::vector<Ptr<ListRow>>& VisibleRows() const { return _visible; }
    int VisibleItemsCount() const { return static_cast<int>(_visible.size()); }

    // Stops moving, and brings the item to the top as far as the list's length allows.
    void ScrollTo(int index);
    void StopMovement();
    // Binds the rows in view again.
    void Refresh();
    // Before its first fill, makes a spare row, which a fill then takes as one it made; tells whether more are wanted,
    // until the spare rows of each kind fill the list's height. For a list laid out before it shows. A list whose
    // items are known before it shows then makes its first fill too, for its rows to be drawn ahead.
    bool MakeSpareRow();

    ScrollView& View() const;
    // From the top of one row of the first kind to the top of the next.
    float DefaultItemSize();

protected:
    // The names under which the template binds each kind's row template; kinds may share one.
    explicit RecyclingList(std::initializer_list<const char*> templateNames);

    // Once, when the list has started, or while it is hidden for one filled ahead: the place for its first fill.
    virtual void WhenInitialized() {}
    // Whether its first fill may be made while the list is hidden, before it starts: its items are the same whenever
    // it is made, or it is filled again as it shows. Such a fill must also do without what it shows, which a hidden
    // list may outlive, such as a career.
    virtual bool FillsAhead() const { return false; }

    // `removed` items at `index` have given way to `added` new ones. With `firstShown` the list then stops and shows
    // that item at the top as ScrollTo does, but binds only the rows that show there.
    void ItemsReplaced(int index, int removed, int added, std::optional<int> firstShown = std::nullopt);

    virtual std::size_t KindOf(int index) const = 0;
    virtual std::unique_ptr<ListRow> MakeRow(std::size_t kind, SceneObject& root) = 0;
    virtual void Bind(ListRow& row) = 0;

private:
    struct Kind {
        Ptr<const Template> Source;
        std::optional<float> Extent;  // of a new row
        std::vector<Ptr<ListRow>> Spare;
    };

    void WhenStarted() final;
    void LateUpdate() final;
    void Initialize();

    void FollowScroll() { Arrange(false); }
    void Arrange(bool rebind);
    float WantedOffset() const;
    void SumExtents();
    bool ShowRowsInView(bool rebind);
    std::pair<int, int> ItemsInView() const;
    std::vector<Ptr<ListRow>> AssignRows(int first, int end, bool rebind);
    void LeaveRoomAround(int first, int end);
    ListRow& TakeRow(std::size_t kind, std::vector<Ptr<ListRow>>& leaving);
    ListRow& CreateRow(std::size_t kind);
    void Park(ListRow& row);
    float Gap() const;
    float ExtentOf(const ListRow& row) const;
    float ExtentOfKind(std::size_t kind);

    std::deque<BoundTemplate> _templates;
    std::vector<Kind> _kinds;
    std::vector<std::unique_ptr<ListRow>> _rows;
    std::vector<Ptr<ListRow>> _visible;
    Handle<SceneObject> _parking;

    // An item's extent is its row's height with its margins and one gap. Until its row is measured, it is its kind's.
    std::vector<std::optional<float>> _extents;
    std::vector<float> _tops;  // of every item, and of the end
    Insets _padding;           // as the template gave it
    float _viewportHeight = 0;
    // The item that the arrangement under way brings to the top.
    std::optional<int> _firstShown;
    bool _initialized = false;
    bool _arranging = false;
};

}  // namespace engine
