#pragma once

#include "engine/ScreenProperties.h"

// The page that the shop is asked to open on.
struct ShopProperties : engine::ScreenProperties {
    enum class Page { Diamond = 0, Medicine = 1 };

    Page shopPage = Page::Diamond;

    ShopProperties() = default;
    explicit ShopProperties(Page page) : shopPage(page) {}
};
