/*
 * Builds widgets from XML templates and checks how elements are bound to a component's fields, how
 * pieces expand, and how mistakes are reported. Scoreboard declares the fields, and the fixture
 * registers it so that a template can name it as a class. The tests either parse and instantiate a
 * template themselves or go through Build, which also runs a frame.
 */
#include <gmock/gmock.h>

#include "WidgetsTest.h"
#include "engine/ui/templates/ComponentRegistry.h"
#include "engine/ui/templates/TemplateNode.h"

using namespace engine;

namespace {

struct Scoreboard : Widget {
    Bound<Text> title{this, "title"};
    Bound<SceneObject> extra{this, "extra", Need::Optional};
    BoundList<Text> innings{this, "innings", Need::Optional};
    BoundTemplate row{this, "row", Need::Optional};
    Setting<float> delay{this, "delay", 1};
    Setting<Color> tint{this, "tint"};
    // Copied while the creation hook runs, so a title bound any later would leave it wrong.
    std::string TitleAtCreation;

    void WhenCreated() override { TitleAtCreation = title->GetText(); }
};

class TemplateTest : public WidgetsTest {
protected:
    TemplateTest() { ComponentRegistry::Register<Scoreboard>(); }
};

TEST_F(TemplateTest, FieldsAreBoundBeforeCreationEvenWhenInactive) {
    // A bind goes to the nearest enclosing class, so Inner's title is no second title for the
    // outer board. The outer board reaches it by path instead, through extra.
    auto& root = Template::Parse(R"(<Panel class="Scoreboard" delay="0.25" tint="amber/50" extra="Inner/title">
        <Box name="Inner" class="Scoreboard"><Row><Text bind="title">Inner</Text></Row></Box>
        <Text bind="title">Outer</Text>
        <Repeat count="3" from="7"><Text bind="innings">{i} of {Count}</Text></Repeat>
        <Template bind="row"><Row class="Scoreboard" h="52"><Text bind="title">Row</Text></Row></Template>
    </Panel>)")
                     .InstantiateInactive(nullptr);
    const auto& board = *root.GetComponent<Scoreboard>();
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(board.TitleAtCreation, "Outer");
    EXPECT_EQ(board.extra->GetComponent<Text>()->GetText(), "Inner");
    ASSERT_EQ(board.innings.size(), 3u);
    // Three repeats from 7 give i the values 7, 8 and 9. No argument is called Count, so those
    // braces stay as written.
    EXPECT_EQ(board.innings[2]->GetText(), "9 of {Count}");
    EXPECT_EQ(*board.delay, 0.25f);
    EXPECT_EQ(*board.tint, Color::FromRgb(0xFFB627, 0.5f));
    // The height is read from the template's h before a row has been made from it.
    EXPECT_EQ(board.row.Size().Y, 52);
    EXPECT_EQ(board.row.Instantiate<Scoreboard>(&root).TitleAtCreation, "Row");
}

TEST_F(TemplateTest, PiecesTakeArgumentsSlotsAndStyles) {
    // The piece's own note and size are defaults that a use may override, and h replaces the 10 of
    // its root Column. A child without a slot goes to the unnamed one, after Rule.
    Build(R"(<Column>
        <Piece name="Side" note="" size="20">
            <Column h="10"><Text name="Note" if="{note}" size="{size}">{note}</Text><Slot name="top"/><Box name="Rule"/><Slot/></Column>
        </Piece>
        <Side name="Home" note="Gulls" h="300"><Box name="Last"/><Box name="First" slot="top"/></Side>
        <Side name="Away"/>
        <Text name="Styled" style="heading caption" color="cyan"/>
    </Column>)");
    std::vector<std::string> names;
    for (const auto& child : At<SceneObject>("Home").Children()) names.push_back(child->Name());
    EXPECT_THAT(names, testing::ElementsAre("Note", "First", "Rule", "Last"));
    EXPECT_EQ(At("Home").Height(), 300);
    // With the default empty note the if drops the text, and unfilled slots leave nothing, so only
    // Rule remains.
    EXPECT_EQ(At<SceneObject>("Away").ChildCount(), 1);

    const auto& styled = At<Text>("Styled");
    EXPECT_EQ(styled.GetStyle().Face, Theme::GetFont("display"));
    EXPECT_EQ(styled.FontSize(), 20);
    EXPECT_EQ(styled.GetColor(), Theme::GetColor("cyan"));
}

TEST_F(TemplateTest, AMistakeNamesFileLineAndFieldAndLeavesNothingOnScreen) {
    // Each pair is a faulty element and how its message begins after the position. The last is not
    // well-formed XML, so only its position is checked.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Box class="Scoreboard"/>)", "nothing binds title of Scoreboard"},
        {R"(<Box class="Scoreboard"><Image bind="title"/></Box>)", "field title: the element has no Text"},
        {R"(<Box class="Scoreboard"><Text bind="title"/><Text bind="title"/></Box>)", "field title: it is bound twice"},
        {R"(<Text class="Scoreboard" bind="title" delay="soon"/>)", "field delay: \"soon\" is not a number"},
        {R"(<Dialog close="closeBtn"/>)", "field closeBtn: no enclosing class"},
        {R"(<Box class="Nobody"/>)", "the class Nobody is not registered"},
        {R"(<Box widht="3"/>)", "<Box> has no attribute or field \"widht\""},
        {R"(<Text color="mauve"/>)", "color: the theme has no colour"},
        {R"(<Text style="loud"/>)", "the theme has no style"},
        {R"(<Piece name="Loop"><Loop/></Piece><Loop/>)", "a piece seems to contain itself"},
        {R"(<Bux/>)", "<Bux> is no element"},
        {R"(<Box w=3/>)", ""},
    };
    for (const auto& [xml, message] : cases) {
        // The faulty element lands on the third line, hence the 3 expected below. Copying xml by
        // name is needed because C++17 lambdas cannot capture a structured binding.
        const auto build = [&, xml = xml] { Build(fmt::format("<Panel>\n<Text>Seen</Text>\n{}</Panel>", xml)); };
        EXPECT_THAT(build,
                    testing::ThrowsMessage<TemplateError>(testing::StartsWith(fmt::format("test.xml:3: {}", message))));
        // Seen stands before the mistake, so a tree left half built would show it here.
        EXPECT_TRUE(Sight::Take().Texts.empty());
    }
}

}  // namespace
