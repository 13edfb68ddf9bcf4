// Draws a template into a PNG, without the game, and tells what does not fit.
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/desktop/Renderer.h"
#include "engine/ui/EngineComponents.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/widgets/Text.h"

using namespace engine;

namespace {

constexpr const char* Usage = R"(Usage: dugout-preview TEMPLATE FILE.png [WxH] [+PATH] [-PATH]...
  TEMPLATE  a name under assets/, such as Panels/MainUI
  +PATH     shows that object first; -PATH hides it
)";

// Clipped texts come from a fresh capture of the display list, overfull boxes from the Rects under
// `root`. Boxes are converted from world to screen coordinates first: one from 10,20 to 130,60 is
// printed as "120x40 at 10,20".
void ReportMisfits(const SceneObject& root) {
    for (const auto& [text, clipped] : DisplayList::Capture().Texts()) {
        if (clipped) fmt::print("clipped: {} \"{}\"\n", text->GetObject().Path(), text->GetText());
    }
    for (const auto& rect : root.GetComponentsInChildren<Rect>()) {
        if (!rect->Overflows()) continue;
        const Box area = ScreenFromWorld.Apply(rect->WorldBounds());
        fmt::print("overfull: {} ({:.0f}x{:.0f} at {:.0f},{:.0f})\n", rect->GetObject().Path(), area.Size().X,
                   area.Size().Y, area.Min.X, area.Min.Y);
    }
}

void Preview(const std::vector<std::string>& arguments) {
    Renderer renderer;
    auto& root = Template::Load(arguments[0]).InstantiatePreview(nullptr);
    // The first two arguments are the template and the PNG. main asks for both, so the span may be
    // empty but never starts past the end.
    for (const auto& option : std::span(arguments).subspan(2)) {
        if (const auto size = PixelSize::Parse(option)) {
            renderer.Resize(*size);
        } else {
            // What does not parse as a size is a sign and a path: "+Title/Icon" shows the object
            // at Title/Icon.
            FindChild(root, option.substr(1)).SetActive(option.starts_with('+'));
        }
    }
    // The frames run after all options are applied, so that the drawing and the report see the
    // chosen size and objects.
    FrameLoop::RunFrames(2);
    renderer.Draw();
    renderer.SavePng(arguments[1]);
    ReportMisfits(root);
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    Clock::UseVirtual();
    Log::SetEcho(Log::Echo::Everything);
    RegisterEngineComponents();
    Log::Guard([&] { Preview({arguments + 1, arguments + count}); });
    // Misfits are only printed and do not count as logged failures, so they alone leave the exit
    // status at 0.
    return Log::FailureCount() == 0 ? 0 : 1;
}
