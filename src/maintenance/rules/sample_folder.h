// The folder `SMP`, from which "載入範例" loads the sample company.
#pragma once

#include "core/context.h"

namespace revoz {

/// The folder as the structure update's entry names it.
constexpr const char* sampleEntry = "SMP\\";

/// Writes the tables that are missing there, dated around today.
void layOutSampleFolder(const Context& context);

} // namespace revoz
