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

template <class T>
class TextRow : public ListRow {
public:
    using Item = T;
    explicit TextRow(SceneObject& root) : ListRow(root) { ++rowsMade; }
    void UpdateViews(const T& item) { _text.SetText(fmt::format("{}", item)); }

private:
    Text& _text = Child<Text>("Text");
};

class NumberList : public ListAdapter<TextRow<int>, TextRow<std::string>> {
public:
    NumberList() : ListAdapter("number", "title") {}
};

class ListAdapterTest : public EngineTest {
protected:
    ListAdapterTest() {
        ComponentRegistry::Register<NumberList>();
        list = Template::Parse(R"(<ScrollView class="NumberList" w="400" h="300" gap="10">
            <Template bind="number"><Row h="90"><Text name="Text"/></Row></Template>
            <Template bind="title"><Column min-h="40"><Text name="Text"/></Column></Template>
          </ScrollView>)")
                   .Instantiate<NumberList>(nullptr);
    }
    void Fill(int count) {
        std::vector<NumberList::Item> items;
        for (int i = 0; i < count; ++i) items.emplace_back(i);
        list->ResetItems(items);
        FrameLoop::RunFrames(1);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& text : list->GetObject().GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
    // How far below the list's top edge a visible row begins.
    float TopOf(std::size_t row) const {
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

TEST_F(ListAdapterTest, AThousandItemsScrollThroughAHandfulOfRows) {
    Fill(1000);
    for (int i = 0; i < 100; ++i) {
        Input::Scroll({360, 640}, 130.5f);
        FrameLoop::RunFrames(1);
    }
    EXPECT_THAT(Shown(), ElementsAre("130", "131", "132", "133"));
    EXPECT_NEAR(TopOf(0), -50, 0.1);
    EXPECT_LE(rowsMade, 5);

    list->ScrollTo(500);
    EXPECT_THAT(Shown(), ElementsAre("500", "501", "502"));
    list->ScrollTo(999);
    EXPECT_EQ(Shown().back(), "999");
    EXPECT_NEAR(TopOf(Shown().size() - 1), 210, 0.1);

    Fill(2);
    EXPECT_THAT(Shown(), ElementsAre("0", "1"));
    EXPECT_EQ(TopOf(0), 0);
    Fill(0);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(ListAdapterTest, InsertingAndRemovingMixesKindsAndHeights) {
    Fill(10);
    list->InsertItems(1, {"Short", "Three\nwhole\nlines"});
    EXPECT_THAT(Shown(), ElementsAre("0", "Short", "Three\nwhole\nlines", "1"));
    EXPECT_EQ(TopOf(2), 150);
    list->ScrollTo(4);
    EXPECT_EQ(Shown().front(), "2");
    EXPECT_NEAR(TopOf(0), 0, 0.1);

    list->ScrollTo(0);
    list->RemoveItems(0, 2);
    EXPECT_THAT(Shown(), ElementsAre("Three\nwhole\nlines", "1", "2", "3"));
    EXPECT_EQ(list->Visible<TextRow<int>>().front()->ItemIndex(), 1);
    EXPECT_THROW(list->RemoveItems(5, 6), std::out_of_range);
}

}  // namespace
