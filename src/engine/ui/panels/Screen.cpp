/*
 * Takes a screen through its states: Show leads from Hidden through Opening to Open, and Hide
 * through Closing back to Hidden. Both hand their transition to Run, which calls the finishing
 * method when the transition ends, or at once without one. Hooks and listeners called on the way
 * may show or hide the screen again, so the state is checked anew after some of them. Apart from
 * that, screens can be readied and drawn ahead while still hidden.
 */
#include "engine/ui/panels/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/TypeName.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/list/RecyclingList.h"
#include "engine/ui/panels/ScreenFrame.h"
#include "engine/ui/panels/Transition.h"
#include "engine/ui/templates/ComponentRegistry.h"

namespace engine {

void ParseValue(std::string_view text, ScreenLayer& layer) {
    using enum ScreenLayer;
    layer = ParseChoice<ScreenLayer>(text, {{"tab", Tab},
                                            {"navigation", Navigation},
                                            {"popup", Popup},
                                            {"tutorial", Tutorial},
                                            {"confirmation", Confirmation},
                                            {"spinner", Spinner},
                                            {"window", Window},
                                            {"toast", Toast}});
}

void Screen::Show(const ScreenPropertiesPtr& properties) {
    // Finishing a close runs its listeners, which must still see the old record.
    if (_state == State::Closing) {
        if (_out) _out->Interrupt();
        FinishClosing();
    }
    // A record of the wrong type stops the showing here: an open screen stays as it was, and one
    // that was closing is now hidden.
    if (!TakeRecord(properties)) return;
    if (_state == State::Opening && _in) _in->Interrupt();
    GetObject().SetAsLastSibling();
    const bool wasVisible = IsVisible();
    OnPropertiesSet();
    if (!wasVisible) {
        // Checked again because OnPropertiesSet may have hidden the screen. One that is still
        // visible skips its transition and counts as open at once.
        Open();
    } else if (IsVisible()) {
        FinishOpening();
    }
}

void Screen::Open() {
    PrepareOnce();
    _state = State::Opening;
    SetActive(true);
    StopReadying();
    DrawAhead(true);
    Log::Guard([this] { AddListeners(); });
    // A listener may already have hidden the screen or shown it again, and then the transition
    // must not start.
    if (_state == State::Opening) Run(_in, &Screen::FinishOpening);
}

void Screen::Hide(bool animate) {
    if (!IsVisible()) return;
    if (_state == State::Opening && _in) _in->Interrupt();
    _state = State::Closing;
    DrawAhead(false);
    StopListening();
    HidingBegan();
    // Without a transition FinishClosing runs within this call, so WhileHiding may find the screen
    // already hidden.
    Run(animate ? _out : nullptr, &Screen::FinishClosing);
    WhileHiding();
}

void Screen::WhenDestroyed() {
    if (!IsVisible()) return;
    _state = State::Hidden;
    // Its widgets may be gone already, and their listeners with them.
    _undoWhenHidden.clear();
    RemoveListeners();
}

void Screen::PrepareOnce() {
    if (std::exchange(_prepared, true)) return;
    // Relies on the order of the layers: those from Popup upwards block input, except Toast.
    const bool modal = Layer() >= ScreenLayer::Popup && Layer() != ScreenLayer::Toast;
    if (modal && !_passesTaps) GetRect().BlocksInput = true;
    // Must come before the search for _out, which passes over _in: if both have the same name,
    // each still gets a component of its own.
    _in = FindOrAddTransition(_inName);
    _out = FindOrAddTransition(_outName);
    if (_out) _out->UseForClosing();
}

Ptr<Transition> Screen::FindOrAddTransition(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& component : GetObject().Components()) {
        auto* transition = dynamic_cast<Transition*>(component.get());
        if (transition && transition != _in && TypeName(typeid(*transition)) == name) return transition;
    }
    // The cast to a reference throws if the name belongs to a component that isn't a Transition.
    return &dynamic_cast<Transition&>(ComponentRegistry::AddTo(GetObject(), name));
}

void Screen::Run(Transition* transition, void (Screen::*finish)()) {
    // Each run takes a new number, and finishing takes another. If this run is 5, FinishOpening
    // makes it 6, so a late or second call that still holds 5 does nothing.
    const auto finishUnlessStale = [self = Handle(this), run = ++_run, finish] {
        if (self && self->_run == run) (self.Get()->*finish)();
    };
    // A transition that fails must not leave its screen half open.
    if (!transition || !Log::Guard([&] { transition->Animate(GetRect(), finishUnlessStale); })) finishUnlessStale();
}

void Screen::FinishOpening() {
    ++_run;
    _state = State::Open;
    InTransitionFinished();
}

void Screen::FinishClosing() {
    ++_run;
    _state = State::Hidden;
    SetActive(false);
    OutTransitionFinished();
}

void Screen::DrawAhead(bool listed) {
    if (_prepares->empty()) return;
    const auto frame = GetObject().GetComponentInParent<ScreenFrame>();
    if (!frame) return;
    for (const auto& id : PreparedIds()) {
        // Hiding only looks up screens that exist already, and makes none just to stop drawing
        // them.
        if (!listed) {
            // One readied for its showing stays drawn ahead for that.
            if (const auto screen = frame->Find(id); screen && !screen->_readied)
                DisplayList::StopDrawingAhead(screen->GetRect());
            continue;
        }
        // Made later, as this frame has a screen to show already.
        frame->RegisterLater(id, [self = Handle(this)](Screen& screen) {
            // The other screen may be made much later, when this one is hidden or gone.
            if (self && self->IsVisible()) DisplayList::DrawAhead(screen.GetRect());
        });
    }
}

// Only a hidden screen is readied, and it stays Hidden; Open later ends the readying.
void Screen::ReadyForShowing(const ScreenPropertiesPtr& properties) {
    if (_state != State::Hidden || !TakeRecord(properties)) return;
    Log::Guard([this] { ShowAhead(); });
    _readied = true;
    DisplayList::DrawAhead(GetRect());
}

void Screen::StopReadying() {
    // Does nothing unless the screen was readied. Drawing ahead goes on if a shown screen still
    // prepares this one.
    if (std::exchange(_readied, false) && !IsPreparedByOneShown()) DisplayList::StopDrawingAhead(GetRect());
}

std::vector<std::string> Screen::PreparedIds() const {
    return Strings::SplitNonEmpty(*_prepares, ' ');
}

bool Screen::IsPreparedByOneShown() const {
    const auto frame = GetObject().GetComponentInParent<ScreenFrame>();
    if (!frame) return false;
    const auto prepared = frame->IdsPreparedOnShow(this);
    return std::ranges::find(prepared, ScreenId()) != prepared.end();
}

bool Screen::TakeRecord(const ScreenPropertiesPtr& properties) {
    // No properties is no error: the screen keeps the record it has.
    if (!properties || TakeProperties(properties)) return true;
    const ScreenProperties& given = *properties;
    Log::Failure(fmt::format("{} takes {}, not {}", ScreenId(), TypeName(PropertiesType()), TypeName(typeid(given))));
    return false;
}

// Makes at most one step of progress per call, so that the work can be spread out; false means
// that no list wanted anything more.
bool Screen::MakeAhead() {
    for (const auto& list : GetObject().GetComponentsInChildren<RecyclingList>(true)) {
        if (list->MakeSpareRow()) return true;
    }
    return false;
}

void Screen::StopListening() {
    // The list is emptied before the first undo runs, so one added meanwhile can't disturb the
    // loop.
    for (const auto& undo : std::exchange(_undoWhenHidden, {})) undo();
    Log::Guard([this] { RemoveListeners(); });
}

}  // namespace engine
