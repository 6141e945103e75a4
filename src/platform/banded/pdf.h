#pragma once

#include "platform/banded/document.h"
#include "platform/os/file_system.h"

namespace revoz::banded {

/// With its fonts embedded. The file is written whole or not at all.
void writePdf(const Document& document, const Path& file, const PageProgress& progress = {});

} // namespace revoz::banded
