/*
 * Turns what the display list holds at one moment into a Sight: the panels of the screen frame,
 * the texts, rich ones without their tags, and for each button a point where a tap would land on
 * it. Take captures the list once, so that texts, targets and hit tests agree with each other.
 * Texts and buttons number their equal paths separately and in list order, so "#2" means the same
 * widget only while that order stays.
 */
#include "drive/Sight.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "engine/ui/Input.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/drawing/RichText.h"
#include "engine/ui/panels/ScreenFrame.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Text.h"

using namespace engine;

namespace {

// Gives each widget a path that no other has.
class PathMaker {
public:
    std::string PathOf(const Widget& widget) {
        const SceneObject* object = &widget.GetObject();
        std::string path = object->Name().empty() ? TypeName(typeid(widget)) : object->Name();
        // The climb ends at the object that holds the Screen, whose own name is still put in
        // front, or at the root. Objects without a name are passed over.
        while (!object->GetComponent<Screen>() && (object = object->Parent())) {
            if (!object->Name().empty()) path = object->Name() + "/" + path;
        }
        const int count = ++_uses[path];
        return count == 1 ? path : fmt::format("{}#{}", path, count);
    }

private:
    std::map<std::string, int> _uses;
};

// The middle if that is free, else a point that nothing covers.
std::optional<Vec2> FindOpening(const DisplayList& list, const DisplayList::Target& target) {
    // Shares of the visible box, tried row by row from the middle: a box of 200 by 100 is tried at
    // (100, 50), (60, 50), (140, 50) and so on, 49 points at most.
    constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    const Vec2 size = target.Visible.Size();
    for (const float down : Shares) {
        for (const float across : Shares) {
            const Vec2 point = target.Visible.Min + Vec2{size.X * across, size.Y * down};
            if (list.HitAt(point).Responder == target.Responder) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Sight Sight::Take() {
    Sight sight;
    if (const auto frame = Scene::FindComponent<ScreenFrame>()) sight.Panels = frame->IdsOnDisplay();

    const auto list = DisplayList::Capture();
    PathMaker textPaths;
    for (const auto& [text, clipped] : list.Texts()) {
        const auto& content = text->GetText();
        sight.Texts.push_back(
            {textPaths.PathOf(*text), text->GetStyle().Rich ? WithoutTags(content) : content, clipped});
    }

    PathMaker buttonPaths;
    for (const auto& target : list.Targets()) {
        // While input is suspended no button is listed, though the texts still are.
        if (!target.Responder || Input::IsSuspended()) continue;
        // The path is made only once an opening is found, so a covered button uses up no number.
        if (const auto point = FindOpening(list, target))
            sight.Buttons.push_back({buttonPaths.PathOf(*target.Responder), *point});
    }
    return sight;
}
