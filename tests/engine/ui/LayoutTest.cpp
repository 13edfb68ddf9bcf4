/*
 * Builds small pages from markup and compares where each box lands with figures worked out by
 * hand, on a screen 720 wide and 1280 high. Later tests change the scene and read the areas again,
 * mostly without running a frame, so the layout has to catch up when it is asked. The last ones
 * check which texts count as clipped and how rich text splits into styled runs.
 */
#include "WidgetsTest.h"
#include "engine/ui/drawing/RichText.h"

using namespace engine;

namespace {

using LayoutTest = WidgetsTest;

TEST_F(LayoutTest, RowsColumnsGridsAndAnchorsShareOutTheRoom) {
    Build(R"(<Column padding="20" gap="10">
        <Row h="100" gap="10"><Box name="fixed" size="60"/><Box name="one" grow="1" h="grow"/><Box name="two" grow="2" h="50%"/></Row>
        <Grid columns="3" gap="10 4"><Repeat count="4"><Box name="cell{i}" h="50"/></Repeat></Grid>
        <Box name="rest" h="grow"><Box name="corner" anchor="bottom-right" size="40" margin="5" y="10"/></Box>
        <Row name="fitted" w="fit" padding="5" gap="10"><Box size="30"/><Box w="50" h="20"/></Row>
    </Column>)");
    EXPECT_EQ(AreaOf("fixed"), (Box{{20, 40}, {80, 100}}));
    // The row is 680 wide inside the padding. Less the fixed 60 and two gaps of 10, 600 are left,
    // shared 1 to 2 as 200 and 400.
    EXPECT_EQ(AreaOf("one"), (Box{{90, 20}, {290, 120}}));
    EXPECT_EQ(AreaOf("two"), (Box{{300, 45}, {700, 95}}));
    EXPECT_EQ(AreaOf("cell3"), (Box{{480, 130}, {700, 180}}));
    // Three columns share 680 less two gaps of 10, so each is 220 wide. The fourth cell starts a
    // new row, 4 below the end of the first at 180.
    EXPECT_EQ(AreaOf("cell4"), (Box{{20, 184}, {240, 234}}));
    // The width is 30 + 50, a gap of 10 and twice the padding of 5: 100, centred in the column.
    EXPECT_EQ(AreaOf("fitted"), (Box{{310, 1220}, {410, 1260}}));
    // The box named rest ends at 1210. The margin of 5 and the upward shift of 10 put the corner's
    // lower edge at 1195.
    EXPECT_EQ(AreaOf("corner"), (Box{{655, 1155}, {695, 1195}}));
}

TEST_F(LayoutTest, FollowsTheSceneAtOnceAndKeepsOffsets) {
    Build(
        R"(<Column><Box name="a" h="100"/><Box name="kept" h="10" keep-room="true"/><Box name="b" h="100"/></Column>)");
    At("b").SetAnchoredPosition({0, -7});
    At("a").SetScale(3);
    At<SceneObject>("kept").SetActive(false);
    // 100 + 10 + 7: scaling a box does not change the room it takes, and the hidden one keeps its
    // room.
    EXPECT_EQ(AreaOf("b").Min.Y, 117);

    At<SceneObject>("a").SetActive(false);
    EXPECT_EQ(AreaOf("b").Min.Y, 17);
    EXPECT_EQ(At("a").Size(), (Vec2{720, 100}));

    At<SceneObject>("kept").SetAsLastSibling();
    // The kept room has moved below b, so just b's own offset of 7 is left.
    EXPECT_EQ(AreaOf("b").Min.Y, 7);

    At<SceneObject>("a").SetActive(true);
    At<SceneObject>("a").Destroy();
    Player.RunFrame();
    EXPECT_EQ(AreaOf("b").Min.Y, 7);
}

TEST_F(LayoutTest, PositionsConvertThroughScaledAndTurnedParents) {
    Build(
        R"(<Box><Box size="200" x="100" scale="2" rotation="90"><Box name="dot" size="10" anchor="right"/></Box></Box>)");
    EXPECT_EQ(At("dot").LocalPosition(), (Vec2{95, 0}));
    // 95 doubled is 190, which the quarter turn points upwards from the parent's place at x 100.
    EXPECT_LT((At("dot").WorldPosition() - Vec2{100, 190}).Length(), 0.01);
    At("dot").SetWorldPosition({0, 0});
    // The way back: 100 to the left of the parent, turned back to point up and halved, gives 50.
    EXPECT_LT((At("dot").LocalPosition() - Vec2{0, 50}).Length(), 0.01);
}

TEST_F(LayoutTest, ADialogGrowsWithItsTextUntilItsListHasToScroll) {
    Build(
        R"(<Dialog><Text name="text">Short</Text><ScrollView name="list"><Box name="rows" h="100"/></ScrollView></Dialog>)");
    const float oneLine = At("text").Height();
    EXPECT_EQ(At("list").Height(), 100);

    At<Text>("text").SetText("A sentence that is a good deal too long to stand on one line of this dialog");
    At("rows").SetHeight(5000);
    EXPECT_NEAR(At("text").Height(), 2 * oneLine, 1);
    EXPECT_TRUE(ScreenBox.Contains(AreaOf("list")));
    // The list cannot be taller than the screen's 1280, so at least 3720 of its 5000 must be
    // scrolled to.
    EXPECT_GT(At<ScrollView>("list").MaxOffset(), 3000);
}

TEST_F(LayoutTest, ATextIsClippedOnlyWhenSomeOfItCannotBeRead) {
    // What scrolling can bring into view does not count as clipped, while a box that clips does
    // hide its text for good.
    const std::pair<const char*, bool> cases[] = {
        {R"(<Text w="200" lines="1">Harbor Gulls</Text>)", false},
        {R"(<Text w="120" lines="1">Harbor Gulls</Text>)", false},  // shrinks
        {R"(<Text w="120" lines="1" shrink="false">Harbor Gulls</Text>)", true},
        {R"(<Text w="80" lines="1">Harbor Gulls</Text>)", true},
        {R"(<Text w="80">Harbor Gulls</Text>)", false},  // wraps
        {R"(<Text w="40">1234567890</Text>)", false},    // breaks inside the word
        {R"(<Text w="200" h="30">One\nTwo\nThree</Text>)", true},
        {R"(<Text anchor="right" x="30">Harbor Gulls</Text>)", true},
        {R"(<Box size="50" clip="true"><Text overflow="true">Harbor Gulls</Text></Box>)", true},
        {R"(<ScrollView h="15"><Text>Harbor Gulls</Text></ScrollView>)", false},
    };
    for (const auto& [xml, clipped] : cases) {
        auto& root = Build(fmt::format("<Column>{}</Column>", xml));
        const auto texts = Sight::Take().Texts;
        ASSERT_EQ(texts.size(), 1u) << xml;
        EXPECT_EQ(texts[0].Clipped, clipped) << xml;
        // Hidden so that the next case again finds exactly one text on the screen.
        root.SetActive(false);
    }
}

TEST(RichTextTest, GoodTagsStyleAndBadOnesShow) {
    const auto runs = ParseRichText(R"(a<b><color="#00FF00">b<size=30>c</size></color></b><color=#F00>d</color>)");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].Bold);
    // The run c lies inside three tags and takes the style of each.
    EXPECT_TRUE(runs[2].Bold && runs[2].Tint == Color::Green && runs[2].Size == 30);
    EXPECT_TRUE(!runs[3].Bold && runs[3].Tint == Color::Red && !runs[3].Size);

    for (const char* bad :
         {"1 < 2 > 0", "<b>open", "shut</b>", "<color=#GG0000>x</color>", "<size=big>x</size>", "<u>x</u>", "<><"}) {
        // A tag that is unknown, unpaired or has a bad value stays in the text as typed.
        EXPECT_EQ(WithoutTags(bad), bad);
    }
    // The closing b comes while i is still open: the b pair holds, and both i tags are left as
    // text.
    EXPECT_EQ(WithoutTags("<b><i>x</b></i>"), "<i>x</i>");
}

}  // namespace
