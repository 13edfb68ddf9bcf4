/*
 * Registers the shared effect widgets in one call. ShitfFXTigger and TechStatisticsItemFX have no
 * header of their own here: they come with ShiftFX and HalftimeFX. RowsFX is left out, being a
 * base with a protected constructor.
 */
#include "ui/widgets/effects/EffectComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/effects/BreathFX.h"
#include "ui/widgets/effects/CrownTrigger.h"
#include "ui/widgets/effects/DialogFX.h"
#include "ui/widgets/effects/FadeInFX.h"
#include "ui/widgets/effects/HalftimeFX.h"
#include "ui/widgets/effects/NameChangeFX.h"
#include "ui/widgets/effects/RedPointTrigger.h"
#include "ui/widgets/effects/ReverseFX.h"
#include "ui/widgets/effects/ShiftFX.h"
#include "ui/widgets/effects/SpeakFX.h"
#include "ui/widgets/effects/TextFX.h"
#include "ui/widgets/effects/TrottingHorseLamp.h"

void RegisterEffectComponents() {
    // A new effect has to join this list before a template can name it.
    engine::ComponentRegistry::Register<CrownTrigger, DialogFX, NameChangeFX, BreathFX, FadeInFX, HalftimeFX,
                                        RedPointTrigger, ReverseFX, ShiftFX, ShitfFXTigger, SpeakFX,
                                        TechStatisticsItemFX, TextFX, TrottingHorseLamp>();
}
