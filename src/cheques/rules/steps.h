// The steps of a cheque's life.
#pragma once

#include "cheques/rules/batch_step.h"

namespace revoz {

/// Cashing: open cheques that have fallen due by the processing date become cashed.
extern const BatchStep ckcashin, ckcashou;

} // namespace revoz
