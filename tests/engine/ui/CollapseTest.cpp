/*
 * Draws a picture while its height shrinks towards nothing, then checks that the renderer still
 * draws it whole.
 */
#include "engine/desktop/Renderer.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

using namespace engine;
using CollapseTest = EngineTest;

TEST_F(CollapseTest, DrawingGoesOnAfterAPictureHasShrunkToAlmostNothing) {
    Renderer renderer({180, 320});
    auto& picture = Template::Parse(R"(<Image sprite="Sprites/WindowIcon"/>)").Instantiate<Image>(nullptr);
    const auto middle = [&] {
        renderer.Draw();
        // Row 160, column 90: the middle of the 180 by 320 picture.
        return renderer.Pixels()[160 * 180 + 90];
    };
    const auto whole = middle();
    // Halving from 0.01 gives twenty drawings, the last at about 2e-8.
    for (float scale = 0.01f; scale > 1e-8f; scale /= 2) {
        picture.GetRect().SetScale({1, scale});
        middle();
    }
    EXPECT_NE(middle(), whole);
    picture.GetRect().SetScale(1);
    EXPECT_EQ(middle(), whole);
}
