/*
 * Builds small templates holding an Animator or a particle burst, runs the frame loop for a set
 * time, and reads the icon's position or the items drawn. Make registers the engine's components
 * before it parses, so that the templates can use them.
 */
#include "engine/ui/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/FrameLoop.h"
#include "engine/ui/EngineComponents.h"
#include "engine/ui/drawing/DisplayList.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    static SceneObject& Make(std::string_view xml) {
        RegisterEngineComponents();
        return Template::Parse(xml).Instantiate(nullptr);
    }
};

TEST_F(AnimatorTest, AStateWaitsPlaysHoldsAndGoesBackToRest) {
    auto& animator = *Make(R"(<Box><Box name="Icon" x="7"/><Animator initial="Idle">
        <State name="Idle"/>
        <State name="Show" seconds="1"><Track target="Icon" x="100 0 20" ease="Linear"/></State>
        <State name="Blink" seconds="1" next="Idle"><Track target="Icon" x="50"/></State>
      </Animator></Box>)")
                          .GetComponent<Animator>();
    const auto x = [&] { return animator.Child<Rect>("Icon").AnchoredPosition().X; };
    // A negative start is a wait: after 0.4 s the state has not begun, yet its first key, 100,
    // already shows.
    animator.Play("Show", -0.5f);
    FrameLoop::RunFor(0.4);
    EXPECT_EQ(x(), 100);
    FrameLoop::RunFor(0.35);
    // At 0.75 s the state is 0.25 s old. Its three keys span one second, so this is halfway from
    // 100 to 0.
    EXPECT_NEAR(x(), 50, 0.1);
    FrameLoop::RunFor(2);
    EXPECT_EQ(x(), 20);
    animator.SetBool("Show", false);
    // Idle has no track, so the icon returns to the x its template gave it.
    EXPECT_EQ(x(), 7);

    animator.Play("Blink");
    FrameLoop::RunFor(1.1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(x(), 7);
    EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, AMistakeNamesItsLine) {
    const auto make = [] {
        Make("<Box><Animator><State name='A'>\n<Track scale='1 2' at='0'/></State></Animator></Box>");
    };
    EXPECT_THAT(make, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("template:2")));
}

TEST_F(AnimatorTest, ABurstIsDrawnAndEnds) {
    Make(R"(<Box><ParticleBurst count="5" seconds="1" tints="amber"/></Box>)");
    FrameLoop::RunFor(0.5);
    EXPECT_EQ(DisplayList::Capture().Items().size(), 5u);
    // In all 1.2 s, past the burst's one second.
    FrameLoop::RunFor(0.7);
    EXPECT_EQ(DisplayList::Capture().Items().size(), 0u);
}

}  // namespace
