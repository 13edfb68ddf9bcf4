#pragma once

#include "engine/ui/templates/TemplateNode.h"

namespace engine {

// Resolves styles, pieces, <Repeat> and `if`, leaving only elements that can be built.
TemplateNode ExpandTemplate(TemplateNode root);

}  // namespace engine
