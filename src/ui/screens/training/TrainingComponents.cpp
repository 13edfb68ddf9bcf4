/*
 * Registers the training classes with the component registry in one call. Row and button classes
 * are listed beside the screens, since a template can hold them too: TrainUI makes each TrainItem
 * from one.
 */
#include "ui/screens/training/TrainingComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/training/PersonalTrainerUI.h"
#include "ui/screens/training/SkillCompleteDoubleUI.h"
#include "ui/screens/training/SkillCompleteUI.h"
#include "ui/screens/training/SkillSpeedUpUI.h"
#include "ui/screens/training/SkillTrainUI.h"
#include "ui/screens/training/TrainAnimationController.h"
#include "ui/screens/training/TrainItem.h"
#include "ui/screens/training/TrainUI.h"

// A new training component needs its header above and its class in this list.
void RegisterTrainingComponents() {
    engine::ComponentRegistry::Register<PersonalTrainerBtn, PersonalTrainerUI, SkillCompleteDoubleUI, SkillCompleteUI,
                                        SkillSpeedUpUI, SkillTrainListAdapter, SkillTrainUI, TrainAnimationController,
                                        TrainItem, TrainUI>();
}
