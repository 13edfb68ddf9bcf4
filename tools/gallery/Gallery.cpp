/*
 * Fills the gallery page with made-up content and connects its clicks. Open registers the two
 * component types and then instantiates the template, and WhenCreated draws the radar, adds the
 * dropdown's options and hooks up the buttons. GalleryList gives the list a plain run of indices,
 * from which ClubRow works out every cell, so no club is stored anywhere. Rows and page meet in
 * statusText, which a tapped row or the play button overwrites.
 */
#include "gallery/Gallery.h"

#include <array>
#include <numeric>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/ui/list/ListAdapter.h"
#include "engine/ui/templates/ComponentRegistry.h"

using namespace engine;

namespace {

constexpr std::array Towns{"Harbor", "Copper", "Summit", "Bay",  "Granite", "Prairie",
                           "Delta",  "Lake",   "Iron",   "Mill", "Mesa"};
constexpr std::array Mascots{"Gulls", "Miners", "Rams",  "Pilots", "Foxes",
                             "Owls",  "Herons", "Stags", "Otters", "Vipers"};
constexpr std::array BadgeColors{"cyan", "amber", "red", "blue", "light"};

// A made-up club for each place in the table.
struct ClubRow : ListRow {
    using Item = int;

    explicit ClubRow(SceneObject& root) : ListRow(root) {
        // The index is asked for at the tap and not here, so the message follows whatever item the
        // row holds by then.
        OnRoot<Button>().OnClick.Add({this, [this] {
                                          Root.GetComponentInParent<Gallery>()->statusText->SetText(
                                              fmt::format("Club {}", ItemIndex() + 1));
                                      }});
    }

    void UpdateViews(int index) const {
        // Wraps round a table of any length, for an index that is not negative: 12 gives Copper
        // (12 % 11 = 1), Rams (12 % 10 = 2) and red (12 % 5 = 2). With 11 towns and 10 mascots, a
        // name comes back after 110 rows.
        const auto pick = [index](const auto& choices) {
            return choices[static_cast<std::size_t>(index) % choices.size()];
        };
        OnRoot<Image>().SetAlpha(index % 2 == 0 ? 1 : 0);
        Child<Text>("Rank").SetNumber(index + 1);
        Child<Image>("Badge").SetColor(Theme::GetColor(pick(BadgeColors)));
        Child<Text>("Name").SetText(fmt::format("{} {}", pick(Towns), pick(Mascots)));
        Child<Text>("Name").SetColor(Theme::GetColor(index == 0 ? "green" : "white"));
        Child<Text>("G").SetNumber(Gallery::RowCount);
        // Wins and losses add up to RowCount: the first row has 1000 and 0, the last 1 and 999.
        Child<Text>("W").SetNumber(Gallery::RowCount - index);
        Child<Text>("L").SetNumber(index);
        Child<Text>("GB").SetNumber(index);
    }
};

class GalleryList : public ListAdapter<ClubRow> {
    void WhenInitialized() override {
        std::vector<int> places(Gallery::RowCount);
        std::iota(places.begin(), places.end(), 0);
        ResetItems(std::move(places));
    }
};

}  // namespace

Gallery& Gallery::Open() {
    ComponentRegistry::Register<Gallery, GalleryList>();
    return Template::Load("theme/Gallery").Instantiate<Gallery>(nullptr);
}

void Gallery::WhenCreated() {
    radar->DrawPolygon(6, {0.8f, 0.55f, 0.7f, 0.9f, 0.5f, 0.6f});
    for (const char* position : {"Shortstop", "Pitcher", "Catcher"}) positionChoice->AddOption({position});

    backBtn->OnClick.Add(&Application::Quit);
    helpBtn->OnClick.Add([this] { helpDialog->SetActive(true); });
    closeBtn->OnClick.Add([this] { helpDialog->SetActive(false); });
    playBtn->OnClick.Add([this] { statusText->SetText(fmt::format("Batter up, {}!", nameField->GetText())); });
}
