#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ScreenProperties.h"
#include "engine/Signal.h"
#include "engine/ui/Widget.h"
#include "engine/ui/templates/Fields.h"

namespace engine {

class Transition;

// From the bottom up. Within a layer the screen shown last is on top. The last two hold windows, the others panels.
enum class ScreenLayer { Tab, Navigation, Popup, Tutorial, Confirmation, Spinner, Window, Toast };

void ParseValue(std::string_view text, ScreenLayer& layer);

// A panel or a window: the root of a template in Panels/. It is made once, inactive, and then only shown and hidden.
class Screen : public Widget {
public:
    const std::string& ScreenId() const { return GetObject().Name(); }
    ScreenLayer Layer() const { return _layer; }
    bool IsWindow() const { return Layer() >= ScreenLayer::Window; }
    // From its showing until its hiding begins.
    bool IsVisible() const { return _state == State::Opening || _state == State::Open; }
    // In its opening or closing transition.
    bool IsMoving() const { return _state == State::Opening || _state == State::Closing; }

    // Without a record it keeps the last one. A record of the wrong type is logged, and nothing is shown.
    void Show(const ScreenPropertiesPtr& properties = nullptr);
    void Hide(bool animate = true);
    // While it is hidden, makes a part of what showing it will need, and tells whether more is left. The frame asks
    // for a part a frame while the screens stand still.
    bool MakePartAhead() { return !IsVisible() && MakeAhead(); }
    // While it is hidden, shows what it can tell already of its next showing, with the record it will be shown with,
    // and has its pictures and texts drawn ahead until then: for a screen that is sure to show soon, such as one of a
    // chain. Without a record it keeps the last one; with one of the wrong type it is left as it is, and the failure
    // logged. A screen still closing is left as it is too, as its last record is still shown.
    void ReadyForShowing(const ScreenPropertiesPtr& properties = nullptr);
    // For a screen readied that is not to show after all: it is no longer drawn ahead, unless a screen that shows
    // prepares it.
    void StopReadying();
    // Readied for its showing, until it shows or is no longer to show.
    bool IsReadied() const { return _readied; }
    // The ids of the screens that it may open soon, whose pictures are drawn ahead while it shows.
    std::vector<std::string> PreparedIds() const;
    // Whether it may make a part ahead now, which a screen whose parts need what is still loading may not.
    bool CanMakePartAhead() const { return CanMakeAhead(); }

    // Both fire without a transition too, and the first also when a visible screen is shown again.
    Signal<> InTransitionFinished;
    Signal<> OutTransitionFinished;
    // As soon as it is no longer visible.
    Signal<> HidingBegan;

protected:
    // Once for each visible period. What is added through Listen needs no removing.
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    // At every showing. A hidden screen's object is still inactive then, so no routine can start.
    virtual void OnPropertiesSet() {}
    // After the closing transition has started.
    virtual void WhileHiding() {}
    // Makes a part of what showing the screen will need, in a frame with time to spare, and returns whether more is
    // left. By default a row for one of its lists, until each has spare rows of each kind that fill it, and then the
    // first fill of a list that is filled ahead.
    virtual bool MakeAhead();
    // Whether it may make a part ahead now, a spare row included. True by default.
    virtual bool CanMakeAhead() const { return true; }
    // Sets, while the screen is hidden, what it can tell already of its next showing from its record, for that to be
    // drawn ahead; it must not act as a showing does, with sounds or by opening screens, and must leave the game as it
    // is: no draws on its chances, no changes to its records. Nothing by default, which draws what it showed last.
    virtual void ShowAhead() {}

    void WhenDestroyed() override;

    // Listens until the screen is hidden. The signal must belong to the screen or to something inside it.
    template <class... Args>
    void Listen(Signal<Args...>& signal, std::type_identity_t<Listener<Args...>> listener) {
        signal.Add(listener);
        UntilHidden([&signal, listener] { signal.Remove(listener); });
    }
    // Runs `undo` when the screen is next hidden.
    void UntilHidden(std::function<void()> undo) { _undoWhenHidden.push_back(std::move(undo)); }

    // Returns false for a record of another type.
    virtual bool TakeProperties(const ScreenPropertiesPtr&) { return true; }
    virtual const std::type_info& PropertiesType() const { return typeid(ScreenProperties); }

private:
    enum class State { Hidden, Opening, Open, Closing };

    void Open();
    void PrepareOnce();
    Ptr<Transition> FindOrAddTransition(const std::string& name);
    void Run(Transition* transition, void (Screen::*finish)());
    void FinishOpening();
    void FinishClosing();
    void StopListening();
    // Lists, or takes off, the screens that this one prepares.
    void DrawAhead(bool listed);
    bool IsPreparedByOneShown() const;
    // Takes the record, or logs why not. Null keeps the last one.
    bool TakeRecord(const ScreenPropertiesPtr& properties);

    Setting<ScreenLayer> _layer{this, "layer", ScreenLayer::Popup};
    Setting<std::string> _inName{this, "transition"};
    Setting<std::string> _outName{this, "outTransition"};
    // The ids of screens that this one may open soon, whose pictures are drawn ahead while it shows.
    Setting<std::string> _prepares{this, "prepares"};
    // Lets taps through to the screens beneath, as tabs, the navigation bar and the toast always do.
    Setting<bool> _passesTaps{this, "passesTaps", false};

    State _state = State::Hidden;
    bool _prepared = false;
    // Readied for its showing, and drawn ahead until then.
    bool _readied = false;
    int _run = 0;  // tells the callback of the latest transition from stale ones
    Handle<Transition> _in;
    Handle<Transition> _out;
    std::vector<std::function<void()>> _undoWhenHidden;
};

// A screen that is opened with a record of type P.
template <class P, class Base = Screen>
class ScreenWith : public Base {
protected:
    ScreenWith() {
        if constexpr (std::is_default_constructible_v<P>) Keep(std::make_shared<P>());
    }

    // The record of the latest showing that had one; before that P's default, if it has one.
    Ptr<P> Properties;

    void Keep(std::shared_ptr<P> record) {
        _record = std::move(record);
        Properties = _record;
    }

private:
    bool TakeProperties(const ScreenPropertiesPtr& properties) final {
        const auto record = std::dynamic_pointer_cast<P>(properties);
        if (record) Keep(record);
        return record != nullptr;
    }
    const std::type_info& PropertiesType() const final { return typeid(P); }

    std::shared_ptr<P> _record;
};

}  // namespace engine
