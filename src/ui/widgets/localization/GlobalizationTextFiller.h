#pragma once

#include "engine/ui/Widget.h"

namespace Narvo::Globalization {

// Translates the text of its object once, when that is created.
class GlobalizationTextFiller : public engine::Widget {
private:
    void WhenCreated() override;
};

}  // namespace Narvo::Globalization
