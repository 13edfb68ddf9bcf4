/*
 * Throws the error that Ptr and Handle raise when used empty.
 */
#include "engine/Handle.h"

#include <stdexcept>

#include "engine/TypeName.h"

namespace engine {

void ThrowMissing(const std::type_info& type) {
    throw std::logic_error("Used an empty " + FullTypeName(type));
}

}  // namespace engine
