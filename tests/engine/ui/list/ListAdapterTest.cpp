/*
 * Fills scrolling lists and checks which rows show, where they lie, and how few are made and bound
 * for it. A list names its row classes and a template for each; an item's type decides which row
 * shows it, and UpdateViews puts the item into that row. Items may be given before a list starts,
 * but it takes a frame to start it, except where it is filled ahead. TextRow counts rows made and
 * bound in two globals shared by the lists.
 */
#include "engine/ui/list/ListAdapter.h"

#include <gmock/gmock.h>

#include "engine/FrameLoop.h"
#include "engine/desktop/Renderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/templates/ComponentRegistry.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

int rowsMade = 0;
int rowsBound = 0;

template <class T>
class TextRow : public ListRow {
public:
    using Item = T;
    explicit TextRow(SceneObject& root) : ListRow(root) { ++rowsMade; }
    void UpdateViews(const T& item) {
        ++rowsBound;
        _text.SetText(fmt::format("{}", item));
    }

private:
    // Looked up once, as the row is made and after the base has its root. The templates here
    // therefore name their text element "Text".
    Text& _text = Child<Text>("Text");
};

class NumberList : public ListAdapter<TextRow<int>, TextRow<std::string>> {
public:
    // The names follow the order of the row classes: number is the template for int, title the one
    // for strings.
    NumberList() : ListAdapter("number", "title") {}

    // Where it opens, as the screens' lists do when they start.
    std::optional<int> openAt;
    // The rows that showed when it started: some lists choose where to open from them.
    int shownAtStart = -1;

private:
    void WhenInitialized() override {
        // Read before ScrollTo, which changes what is visible.
        shownAtStart = VisibleItemsCount();
        if (openAt) ScrollTo(*openAt);
    }
};

class OneKindList : public ListAdapter<TextRow<int>> {
public:
    OneKindList() : ListAdapter("number") {}
};

// Its items are known before it shows, so it is filled while hidden, once its spare rows are made.
class FilledAheadList : public ListAdapter<TextRow<int>> {
public:
    FilledAheadList() : ListAdapter("number") {}
    int fills = 0;

private:
    void WhenInitialized() override {
        ++fills;
        ResetItems({7, 8, 9, 10, 11});
    }
    bool FillsAhead() const override { return true; }
};

class ListAdapterTest : public EngineTest {
protected:
    ListAdapterTest() {
        ComponentRegistry::Register<NumberList, OneKindList, FilledAheadList>();
        list = MakeList();
    }
    // The expected positions rest on these sizes: a number takes 90 and a gap of 10, so 100 a row;
    // a one-line title takes 40 and 10, so 50. The view is 300 high.
    static NumberList& MakeList() {
        return Template::Parse(R"(<ScrollView class="NumberList" w="400" h="300" gap="10">
            <Template bind="number"><Row h="90"><Text name="Text"/></Row></Template>
            <Template bind="title"><Column min-h="40"><Text name="Text"/></Column></Template>
          </ScrollView>)")
            .Instantiate<NumberList>(nullptr);
    }
    static std::vector<NumberList::Item> Numbers(int count) {
        std::vector<NumberList::Item> items;
        for (int i = 0; i < count; ++i) items.emplace_back(i);
        return items;
    }
    // The frame is what starts the list the first time; later fills find it started.
    void Fill(int count) {
        list->ResetItems(Numbers(count));
        FrameLoop::RunFrames(1);
    }
    // Spare rows must not appear here: in the test of rows made ahead, this list has eleven and
    // shows four.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& text : list->GetObject().GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
    // How far below the list's top edge a visible row begins.
    float TopOf(std::size_t row) const {
        // World Y grows upwards, so the row's top is taken from the list's. A row that begins
        // above the edge gives a negative result.
        return list->GetRect().WorldBounds().Max.Y - Rect::Of(list->VisibleRows().at(row)->Root).WorldBounds().Max.Y;
    }

    Renderer renderer;
    Handle<NumberList> list;
};

TEST_F(ListAdapterTest, ItemsGivenBeforeTheStartShowAfterIt) {
    list->ResetItems({1, "Title"});
    EXPECT_FALSE(list->IsInitialized());
    EXPECT_THAT(Shown(), ElementsAre());
    FrameLoop::RunFrames(1);
    EXPECT_THAT(Shown(), ElementsAre("1", "Title"));
}

// Rows made ahead, before the list starts, are those its first fill takes: of each kind, as many as fill its height
// alone, and one more.
TEST_F(ListAdapterTest, RowsMadeAheadAreThoseTheFirstFillTakes) {
    auto& numbers = Template::Parse(R"(<ScrollView class="OneKindList" w="400" h="300" gap="10">
            <Template bind="number"><Row h="90"><Text name="Text"/></Row></Template></ScrollView>)")
                        .Instantiate<OneKindList>(nullptr);
    // Other lists' rows are in the count too, so only the rise from here is compared.
    const int before = rowsMade;
    int calls = 0;
    while (numbers.MakeSpareRow()) ASSERT_LT(++calls, 10);
    // Three rows of 100 fill the 300, and one more makes four.
    EXPECT_EQ(rowsMade - before, 4);
    // Numbers of 100 and titles of 50 a row: 4 and 7.
    calls = 0;
    while (list->MakeSpareRow()) ASSERT_LT(++calls, 20);
    EXPECT_EQ(rowsMade - before, 4 + 11);

    numbers.ResetItems({0, 1, 2, 3, 4, 5});
    list->ResetItems({"Title", 1, 2, "Title", 3, 4});
    FrameLoop::RunFrames(1);
    EXPECT_EQ(numbers.VisibleItemsCount(), 3);
    // The rows begin at 0, 50, 150 and 250; the next would begin at 300, just out of view.
    EXPECT_THAT(Shown(), ElementsAre("Title", "1", "2", "Title"));
    EXPECT_EQ(rowsMade - before, 4 + 11);
    EXPECT_FALSE(numbers.MakeSpareRow()) << "started";
    EXPECT_FALSE(list->MakeSpareRow()) << "started";
}

// A list whose items are known ahead makes its first fill while it is hidden, after its spare rows, and only once.
TEST_F(ListAdapterTest, AListFilledAheadShowsItsRowsBeforeItStarts) {
    auto& ahead = Template::Parse(R"(<ScrollView class="FilledAheadList" w="400" h="300" gap="10" active="false">
            <Template bind="number"><Row h="90"><Text name="Text"/></Row></Template></ScrollView>)")
                      .Instantiate<FilledAheadList>(nullptr);
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& row : ahead.VisibleRows())
            texts.push_back(row->Root.GetComponentInChildren<Text>()->GetText());
        return texts;
    };
    const int before = rowsMade;
    int calls = 0;
    while (ahead.MakeSpareRow()) ASSERT_LT(++calls, 10);
    // The calls that make the spare rows also bring on the first fill, although the object is
    // still inactive.
    EXPECT_TRUE(ahead.IsInitialized());
    EXPECT_EQ(ahead.fills, 1);
    EXPECT_THAT(shown(), ElementsAre("7", "8", "9"));
    EXPECT_EQ(rowsMade - before, 4);

    // Now the list really starts, and must neither fill again nor make another row.
    ahead.GetObject().SetActive(true);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(ahead.fills, 1);
    EXPECT_THAT(shown(), ElementsAre("7", "8", "9"));
    EXPECT_EQ(rowsMade - before, 4);
    EXPECT_FALSE(ahead.MakeSpareRow());
}

TEST_F(ListAdapterTest, AThousandItemsScrollThroughAHandfulOfRows) {
    Fill(1000);
    for (int i = 0; i < 100; ++i) {
        Input::Scroll({360, 640}, 130.5f);
        FrameLoop::RunFrames(1);
    }
    // A hundred steps of 130.5 come to 13050. Row 130 begins at 13000, so it stands 50 above the
    // edge, and row 133 is the last to begin inside the view.
    EXPECT_THAT(Shown(), ElementsAre("130", "131", "132", "133"));
    EXPECT_NEAR(TopOf(0), -50, 0.1);
    EXPECT_LE(rowsMade, 5);

    list->ScrollTo(500);
    EXPECT_THAT(Shown(), ElementsAre("500", "501", "502"));
    list->ScrollTo(999);
    EXPECT_EQ(Shown().back(), "999");
    // The last item cannot reach the top: scrolling stops with its lower edge on the view's, at
    // 300 - 90 = 210.
    EXPECT_NEAR(TopOf(Shown().size() - 1), 210, 0.1);

    Fill(2);
    EXPECT_THAT(Shown(), ElementsAre("0", "1"));
    // The offset left from the end of a thousand items must not survive a fill with two.
    EXPECT_EQ(TopOf(0), 0);
    Fill(0);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(ListAdapterTest, InsertingAndRemovingMixesKindsAndHeights) {
    Fill(10);
    list->InsertItems(1, {"Short", "Three\nwhole\nlines"});
    EXPECT_THAT(Shown(), ElementsAre("0", "Short", "Three\nwhole\nlines", "1"));
    // The number takes 100 and "Short" 50, so the third row begins at 150.
    EXPECT_EQ(TopOf(2), 150);
    list->ScrollTo(4);
    // The two insertions moved the number 2 from index 2 to index 4.
    EXPECT_EQ(Shown().front(), "2");
    EXPECT_NEAR(TopOf(0), 0, 0.1);

    list->ScrollTo(0);
    list->RemoveItems(0, 2);
    EXPECT_THAT(Shown(), ElementsAre("Three\nwhole\nlines", "1", "2", "3"));
    // Rows kept on show must learn their new index: this item stood at 3 before two were removed
    // ahead of it.
    EXPECT_EQ(list->Visible<TextRow<int>>().front()->ItemIndex(), 1);
    // The second argument is a count: ten items are left, and six from index 5 would need eleven.
    EXPECT_THROW(list->RemoveItems(5, 6), std::out_of_range);
}

// Opening a list at an item shows what scrolling there after the fill shows, but binds only the rows shown there.
TEST_F(ListAdapterTest, AListOpensAtAnItemWithoutBindingTheRowsAboveIt) {
    auto items = Numbers(1000);
    // A first item whose height differs from the numbers' shifts all that follow, so positions
    // cannot come from the index alone.
    items.insert(items.begin(), "Three\nwhole\nlines");
    Fill(0);
    // With 1001 items, 999 is too near the end to reach the top, so the stop at the end is
    // compared too.
    for (const int target : {500, 999, 0}) {
        list->ResetItems(items);
        list->ScrollTo(target);
        const auto scrolled = Shown();
        const float top = TopOf(0);
        // Moves away from the target, so that the refill cannot pass by merely keeping the old
        // offset.
        list->ScrollTo(target == 0 ? 10 : 0);

        rowsBound = 0;
        list->ResetItems(items, target);
        EXPECT_EQ(Shown(), scrolled) << target;
        EXPECT_NEAR(TopOf(0), top, 0.1) << target;
        // Only the rows on show were bound, once each, since the counter was cleared.
        EXPECT_EQ(rowsBound, list->VisibleItemsCount()) << target;
    }

    list->GetObject().SetActive(false);
    auto& later = MakeList();
    later.ResetItems(items);
    later.openAt = 500;
    FrameLoop::RunFrames(1);
    EXPECT_GT(later.shownAtStart, 0) << "the items given before the start show as it starts";
    EXPECT_EQ(later.VisibleRows().front()->ItemIndex(), 500);
}

}  // namespace
