#pragma once

#include <functional>
#include <optional>

#include "engine/Task.h"
#include "game/config/LangID.h"

// The way into a career, new or stored. Behind the spinner it loads the tables of the data version and awaits `open`.
// The spinner goes on every outcome; a failure logs the career out and shows a toast, by default `failureText`.
class CareerOpening {
public:
    using Step = std::function<engine::Task<>()>;

    // Does nothing while an earlier opening runs.
    void Start(int version, Step open, LangID failureText);

private:
    std::optional<engine::Task<>> _running;
};
