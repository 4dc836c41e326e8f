/*
 * Builds both enumerations from their .def lists, so a name's value is its place in its list.
 */
#pragma once

#include "runtime/ids.hpp"

namespace mossbay {

enum class Kind : std::uint16_t {
#define KIND(name) name,
#include "names/kinds.def"
#undef KIND
};

enum class Var : std::uint8_t {
#define VARIABLE(name) name,
#include "names/variables.def"
#undef VARIABLE
};

}  // namespace mossbay
