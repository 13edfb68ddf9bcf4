#pragma once

// All that the class of a screen usually needs.
#include "engine/ui/Theme.h"
#include "engine/ui/templates/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Polygon.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
