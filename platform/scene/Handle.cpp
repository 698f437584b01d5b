/*
 * Throws the error for using an empty handle, naming its type.
 */
#include "platform/scene/Handle.h"

#include <fmt/format.h>

#include <stdexcept>

void ThrowEmptyHandle(std::string_view typeName) {
    throw std::logic_error(fmt::format("A reference to a {} is empty", typeName));
}
