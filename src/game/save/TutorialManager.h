#pragma once

#include <optional>

#include "framework/core/Singleton.h"
#include "game/save/IRecord.h"
#include "game/save/ISaveObject.h"
#include "game/save/TutorialEnums.h"
#include "game/save/records/TutorialSaveData.h"

// Remembers which tutorial steps the player has finished in the open career.
class TutorialManager : public Singleton<TutorialManager>, public IRecord, public ISaveObject {
public:
    bool IsTutored(TutorialEnums::TutorialId step) const;
    // Marks the step as finished and asks for a save.
    void Save(TutorialEnums::TutorialId step);
    // Whether one of the two training tutorials is due now.
    bool Check(TutorialEnums::TutorialId step) const;
    void Clear();

    TutorialSaveData PackData() const;
    void LoadData(const std::optional<TutorialSaveData>& data);

    // A coach career keeps its steps in a file of their own.
    engine::Ptr<const SaveBase> GetSave() const override;
    engine::Task<bool> LoadData() override;
    void SaveData() override;
    void Save() override;

private:
    bool IsTrainTutorialDue() const;

    engine::OrderedMap<TutorialEnums::TutorialId, bool> _tutorial;
    std::optional<CoachTutorialSaveData> _save = CoachTutorialSaveData{};
};
