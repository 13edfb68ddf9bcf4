#include "engine/ui/list/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Log.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/widgets/ScrollView.h"

namespace engine {
namespace {

// Less than this is no difference in height, and no part of a row in view.
constexpr float Slack = 0.01f;
// Measuring rows may bring more rows into view, which are measured in turn.
constexpr int MaxPasses = 8;

}  // namespace

RecyclingList::RecyclingList(std::initializer_list<const char*> templateNames) {
    std::map<std::string_view, const Template*> known;
    for (const char* name : templateNames) {
        if (!known.contains(name)) known[name] = &_templates.emplace_back(this, name);
        _kinds.push_back({known[name]});
    }
}

ScrollView& RecyclingList::View() const {
    return *GetObject().GetComponent<ScrollView>();
}

void RecyclingList::WhenStarted() {
    if (!_initialized) Initialize();
}

void RecyclingList::Initialize() {
    _padding = View().Content().GetArrangement().Padding;
    View().OnScrolled.Add({this, &RecyclingList::FollowScroll});
    _initialized = true;
    // Arranged before its first fill, which may ask which rows show.
    ItemsReplaced(0, 0, 0);
    WhenInitialized();
}

void RecyclingList::LateUpdate() {
    if (_initialized && GetRect().Height() != _viewportHeight) FollowScroll();
}

void RecyclingList::ScrollTo(int index) {
    if (!_initialized || ItemCount() == 0) return;
    StopMovement();
    _firstShown = std::clamp(index, 0, ItemCount() - 1);
    FollowScroll();
}

void RecyclingList::StopMovement() {
    View().StopMovement();
}

void RecyclingList::Refresh() {
    if (_initialized) Arrange(true);
}

bool RecyclingList::MakeSpareRow() {
    const float height = GetRect().Height();
    if (_initialized || height <= 0) return false;
    // A list of several kinds may begin with any, such as a heading, and hold any mix of them: each kind gets rows
    // enough to fill the list alone, and the first fill takes those it needs.
    for (std::size_t kind = 0; kind < _kinds.size(); ++kind) {
        // The first of a kind makes the row that measures it, and is kept spare.
        if (!_kinds[kind].Extent) {
            ExtentOfKind(kind);
            return true;
        }
        const auto filling = static_cast<std::size_t>(std::ceil(height / *_kinds[kind].Extent)) + 1;
        if (_kinds[kind].Spare.size() < filling) {
            Park(CreateRow(kind));
            return true;
        }
    }
    if (!FillsAhead()) return false;
    Initialize();
    DisplayList::ChangedAhead();
    return true;
}

float RecyclingList::DefaultItemSize() {
    return ExtentOfKind(0);
}

void RecyclingList::ItemsReplaced(int index, int removed, int added, std::optional<int> firstShown) {
    _extents.erase(_extents.begin() + index, _extents.begin() + index + removed);
    _extents.insert(_extents.begin() + index, added, std::nullopt);
    if (!_initialized) return;
    SumExtents();
    if (firstShown && ItemCount() > 0) {
        StopMovement();
        _firstShown = std::clamp(*firstShown, 0, ItemCount() - 1);
    }
    Arrange(true);
}

void RecyclingList::SumExtents() {
    _tops.assign(1, 0);
    for (int i = 0; i < ItemCount(); ++i) {
        if (!_extents[i]) _extents[i] = ExtentOfKind(KindOf(i));
        _tops.push_back(_tops.back() + *_extents[i]);
    }
}

void RecyclingList::Arrange(bool rebind) {
    if (std::exchange(_arranging, true)) return;
    Log::Guard([&] {
        _viewportHeight = GetRect().Height();
        for (int pass = 0; pass < MaxPasses; ++pass) {
            if (ShowRowsInView(rebind && pass == 0)) break;
            SumExtents();
        }
        // Either way the offset is clamped again, since the list may have become shorter.
        View().SetOffset(WantedOffset());
    });
    _firstShown.reset();
    _arranging = false;
}

float RecyclingList::WantedOffset() const {
    return _firstShown ? _tops.at(*_firstShown) : View().Offset();
}

// Returns whether every row had the height that was expected of it.
bool RecyclingList::ShowRowsInView(bool rebind) {
    const auto [first, end] = ItemsInView();
    const auto unbound = AssignRows(first, end, rebind);
    LeaveRoomAround(first, end);
    if (unbound.empty()) return true;

    for (const auto row : _visible) row->Root.SetAsLastSibling();
    for (const auto row : unbound) {
        row->Root.SetName("Item" + std::to_string(row->_itemIndex));
        Log::Guard([&] { Bind(*row); });
    }
    bool asExpected = true;
    for (const auto row : unbound) {
        const float extent = ExtentOf(*row);
        if (std::abs(extent - *std::exchange(_extents.at(row->_itemIndex), extent)) > Slack) asExpected = false;
    }
    return asExpected;
}

std::pair<int, int> RecyclingList::ItemsInView() const {
    const float length = _padding.Total(1) + _tops.back() - Gap();
    const float top = std::min(WantedOffset(), std::max(0.0f, length - _viewportHeight)) - _padding.Before.Y;
    const auto firstBelow = [this](float y) {
        return static_cast<int>(std::ranges::upper_bound(_tops, y) - _tops.begin());
    };
    const int first = std::clamp(firstBelow(top + Slack) - 1, 0, ItemCount());
    return {first, std::clamp(firstBelow(top + _viewportHeight - Slack), first, ItemCount())};
}

// Gives each of those items a row, and returns the rows that must be bound.
std::vector<Ptr<ListRow>> RecyclingList::AssignRows(int first, int end, bool rebind) {
    std::vector<Ptr<ListRow>> rows(end - first);
    std::vector<Ptr<ListRow>> leaving;
    for (const auto row : _visible) {
        const int index = row->_itemIndex;
        if (index >= first && index < end && row->_kind == KindOf(index)) {
            rows[index - first] = row;
        } else {
            leaving.push_back(row);
        }
    }

    std::vector<Ptr<ListRow>> unbound;
    for (int index = first; index < end; ++index) {
        auto& row = rows[index - first];
        if (row && !rebind) continue;
        if (!row) row = &TakeRow(KindOf(index), leaving);
        row->_itemIndex = index;
        unbound.push_back(row);
    }
    for (const auto row : leaving) Park(*row);
    _visible = std::move(rows);
    return unbound;
}

// The rows flow down the content as a plain column; its padding stands in for the items out of view.
void RecyclingList::LeaveRoomAround(int first, int end) {
    const float before = _padding.Before.Y + _tops[first];
    const float after = _padding.After.Y + _tops.back() - _tops[end];
    Rect& content = View().Content();
    const Insets& now = content.GetArrangement().Padding;
    if (now.Before.Y == before && now.After.Y == after) return;
    content.EditArrangement().Padding = {{_padding.Before.X, before}, {_padding.After.X, after}};
}

ListRow& RecyclingList::TakeRow(std::size_t kind, std::vector<Ptr<ListRow>>& leaving) {
    const auto reusable = std::ranges::find_if(leaving, [kind](const auto& row) { return row->_kind == kind; });
    if (reusable != leaving.end()) {
        ListRow& row = **reusable;
        leaving.erase(reusable);
        return row;
    }
    auto& spare = _kinds[kind].Spare;
    if (spare.empty()) Park(CreateRow(kind));
    ListRow& row = *spare.back();
    spare.pop_back();
    row.Root.SetParent(&View().Content().GetObject());
    row.Root.SetActive(true);
    return row;
}

ListRow& RecyclingList::CreateRow(std::size_t kind) {
    SceneObject& root = _kinds[kind].Source->InstantiateInactive(&View().Content().GetObject());
    ListRow& row = *_rows.emplace_back(MakeRow(kind, root));
    row._kind = kind;
    return row;
}

void RecyclingList::Park(ListRow& row) {
    if (!_parking) _parking = SceneObject::Create("Spare", &GetObject());
    row.Root.SetActive(false);
    row.Root.SetParent(_parking);
    _kinds[row._kind].Spare.push_back(&row);
}

float RecyclingList::Gap() const {
    return View().Content().GetArrangement().Gap.Y;
}

float RecyclingList::ExtentOf(const ListRow& row) const {
    const Rect& rect = Rect::Of(row.Root);
    return std::max(1.0f, rect.Height() + rect.GetPlacement().Margin.Total(1) + Gap());
}

float RecyclingList::ExtentOfKind(std::size_t kind) {
    if (!_kinds[kind].Extent) {
        ListRow& sample = CreateRow(kind);
        Rect::Of(sample.Root).EditPlacement().KeepsRoom = true;  // so that it is laid out though inactive
        _kinds[kind].Extent = ExtentOf(sample);
        Park(sample);
    }
    return *_kinds[kind].Extent;
}

}  // namespace engine
