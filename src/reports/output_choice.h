// `pchoice_p`: where a report goes (printer, screen or file), with buttons to go, to set up the printer and to end.
#pragma once

#include "framework/form.h"

namespace revoz {

/// `devset` is 1 printer, 2 screen (the start) or 3 file. 確 定 does what the form gives it.
Item pchoice_p(Form& form, const NumberField& devset, std::function<void()> go = {});

} // namespace revoz
