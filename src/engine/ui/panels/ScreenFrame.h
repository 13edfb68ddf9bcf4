#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/ui/panels/Screen.h"

namespace engine {

// Holds the screens in their layers, and makes each from "Panels/<id>" when it is first needed.
class ScreenFrame : public Component {
public:
    // Makes the screen without showing it. Null when its template's root is no screen; throws when there is no
    // template.
    Ptr<Screen> Register(const std::string& id);
    // Makes the screen in a later frame in which no screen shows, hides or moves, nor one of the two after a tap, and
    // then gives it to `made`; at once when it is made already. Making one takes a few milliseconds, which a frame that
    // shows a screen has not to spare. In such frames, when no screen is to be made, the screens made but not shown yet
    // make what they need ahead, a part a frame, those likely to show soon first.
    void RegisterLater(const std::string& id, std::function<void(Screen&)> made);
    // Makes the screen later, as above, and readies it for its showing with this record: for a screen that is sure to
    // show soon. A showing before it is made ends the wait.
    void ReadyLater(const std::string& id, const ScreenPropertiesPtr& properties = nullptr);
    // For a screen readied, or to be, that is not to show after all.
    void StopReadying(const std::string& id);
    // Null for a screen that has not been made.
    Ptr<Screen> Find(const std::string& id) const;
    // In the order made.
    const OrderedMap<std::string, Handle<Screen>>& Screens() const { return _screens; }
    // Bottom first, those still closing included.
    std::vector<std::string> IdsOnDisplay() const;
    // The ids of the screens that those on show, but `besides`, may open soon.
    std::vector<std::string> IdsPreparedOnShow(const Screen* besides = nullptr) const;

    // A window takes the place of the one in the foreground, which comes back afterwards. The toast does neither.
    void Show(const std::string& id, const ScreenPropertiesPtr& properties = nullptr);
    void Hide(const std::string& id);
    void HideAll();

private:
    struct Later {
        std::string Id;
        std::function<void(Screen&)> Made;
        bool Readies = false;
    };

    void WhenCreated() override;
    void LateUpdate() override;
    // Makes it, inactive, in its layer.
    Ptr<Screen> Make(const std::string& id);
    // The place of the screen to make a part ahead, of those that may: the first readied or that a screen on show may
    // open, as they are likely to show soon, or else the first made. Making a part leaves the places as they are.
    std::optional<std::size_t> NextToMakeAPart() const;
    void MakeLater(Later later);
    void ForgetReadying(const std::string& id);
    SceneObject& ObjectOf(ScreenLayer layer) const;
    void CoverWindowsWith(const Screen& window);
    void WindowHides(Screen& window);

    OrderedMap<std::string, Handle<Screen>> _screens;
    std::vector<Handle<Screen>> _coveredWindows;
    std::deque<Later> _later;
    // Those made that may still have parts to make ahead, in the order made.
    std::deque<Handle<Screen>> _makingAhead;
    // The frame in which a screen last showed, hid, moved or was made when it was needed.
    std::int64_t _changedAt = 0;
};

}  // namespace engine
