#pragma once

#include "platform/banded/document.h"
#include "platform/os/file_system.h"

namespace revoz::banded {

/// Pages `first` to `last`, from 1, with their fonts embedded. The file is written whole or not at all.
void writePdf(const Document& document, const Path& file, int first, int last,
              const std::function<void(int pagesDone)>& progress = {});

} // namespace revoz::banded
