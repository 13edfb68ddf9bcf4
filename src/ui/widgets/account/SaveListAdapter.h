#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"

// What the slot list knows of a career.
struct SaveModel {
    int recordId = 0;
    std::string name;
    int clubId = 0;
    std::string clubIcon;
    int position = 0;
    int age = 0;
    // Its file is there but can't be read, so only the id is known.
    bool damaged = false;
};

// A row of the slot list: a career or an empty slot.
struct SaveSlot {
    std::optional<SaveModel> model;
    bool selected = false;
};

// Shows a slot. A tap selects its career or, when it has none, leads to player creation.
class SaveItemViewsHolder : public engine::ListRow {
public:
    using Item = SaveSlot;

    explicit SaveItemViewsHolder(engine::SceneObject& root);
    void UpdateViews(const SaveSlot& slot);

private:
    void ShowCareer(const SaveModel& model);
    void SetSelected(bool selected);
    bool IsLocked() const;
    void OnClick();
    void OnReward();

    engine::Text& nameText = Child<engine::Text>("NameText");
    engine::Image& roleImage = Child<engine::Image>("RoleImage");
    engine::Text& ageText = Child<engine::Text>("AgeText");
    engine::SceneObject& plusImage = Child("PlusImage");
    engine::SceneObject& damagedImage = Child("DamagedImage");
    engine::SceneObject& selectedImage = Child("SelectedImage");
    engine::Image& background = OnRoot<engine::Image>();
    engine::Button& btn = OnRoot<engine::Button>();
    int recordId = 0;  // 0 for an empty slot
};

// The careers, the last played first; then the free slots, and one more that a tap unlocks.
class SaveListAdapter : public engine::ListAdapter<SaveItemViewsHolder> {
public:
    // Does nothing before the list has started, when it fills itself.
    void SetData();
    void SetSelected(int recordId);
    static SaveModel CreateModel(int recordId);

private:
    void WhenInitialized() override { SetData(); }

    int selectedId = 0;
};
