#pragma once

#include "engine/ScreenProperties.h"

// Opens the country picker, scrolled to a row of the country-code table.
struct SelectCountryProperties : engine::ScreenProperties {
    int codeId;

    explicit SelectCountryProperties(int codeId = 0) : codeId(codeId) {}
};
