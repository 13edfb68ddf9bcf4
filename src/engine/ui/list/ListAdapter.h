#pragma once

#include <array>
#include <concepts>
#include <stdexcept>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/ui/list/RecyclingList.h"

namespace engine {

// A recycling list with its items. Each of `Rows` is a ListRow that presents an `Item` type of its own; with several
// kinds, the list's item is the variant of them all and picks its row by its type.
template <class... Rows>
class ListAdapter : public RecyclingList {
    static constexpr bool HasOneKind = sizeof...(Rows) == 1;
    template <std::size_t Kind>
    using RowOf = std::tuple_element_t<Kind, std::tuple<Rows...>>;

public:
    using Item = std::conditional_t<HasOneKind, typename RowOf<0>::Item, std::variant<typename Rows::Item...>>;

    const std::vector<Item>& Data() const { return _data; }
    // For a change in place; Refresh shows it.
    Item& ItemAt(int index) { return _data.at(static_cast<std::size_t>(index)); }

    // All three keep the scroll position as far as they can. Given `firstShown`, ResetItems instead opens the list at
    // that item as ScrollTo does, which is cheaper than the two calls.
    void ResetItems(std::vector<Item> items, std::optional<int> firstShown = std::nullopt) {
        const int before = ItemCount();
        _data = std::move(items);
        ItemsReplaced(0, before, static_cast<int>(_data.size()), firstShown);
    }
    void InsertItems(int index, const std::vector<Item>& items) {
        CheckRange(index, 0);
        _data.insert(_data.begin() + index, items.begin(), items.end());
        ItemsReplaced(index, 0, static_cast<int>(items.size()));
    }
    void RemoveItems(int index, int count) {
        CheckRange(index, count);
        _data.erase(_data.begin() + index, _data.begin() + index + count);
        ItemsReplaced(index, count, 0);
    }

    // The visible rows that are a `Row`, top first.
    template <class Row>
    std::vector<Ptr<Row>> Visible() const {
        std::vector<Ptr<Row>> rows;
        for (const auto visible : VisibleRows()) {
            if (auto* row = dynamic_cast<Row*>(visible.Get())) rows.push_back(row);
        }
        return rows;
    }

protected:
    // With one kind of row, the template binds it as "rowTemplate".
    ListAdapter()
        requires HasOneKind
        : RecyclingList({"rowTemplate"}) {}
    // One literal name for each kind of row.
    template <std::same_as<const char*>... Names>
        requires(sizeof...(Names) == sizeof...(Rows))
    explicit ListAdapter(Names... templateNames) : RecyclingList({templateNames...}) {}

private:
    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || count > ItemCount() - index) throw std::out_of_range("No such items in the list");
    }

    std::size_t KindOf([[maybe_unused]] int index) const final {
        if constexpr (HasOneKind) {
            return 0;
        } else {
            return _data.at(static_cast<std::size_t>(index)).index();
        }
    }

    template <class Row>
    static std::unique_ptr<ListRow> Make(SceneObject& root) {
        return std::make_unique<Row>(root);
    }
    std::unique_ptr<ListRow> MakeRow(std::size_t kind, SceneObject& root) final {
        return std::array{&Make<Rows>...}.at(kind)(root);
    }

    template <class Row>
    static void Present(ListRow& row, Item& item) {
        if constexpr (HasOneKind) {
            static_cast<Row&>(row).UpdateViews(item);
        } else {
            static_cast<Row&>(row).UpdateViews(std::get<typename Row::Item>(item));
        }
    }
    void Bind(ListRow& row) final {
        std::array{&Present<Rows>...}.at(KindOf(row.ItemIndex()))(row, ItemAt(row.ItemIndex()));
    }

    std::vector<Item> _data;
};

}  // namespace engine
