// Finished pages as a file that can be opened again: XML, which holds no expressions, or the same compressed.
#pragma once

#include "platform/banded/document.h"
#include "platform/os/file_system.h"

namespace revoz::banded {

// Both go by the extension: ".xml" is plain, and any other is compressed.
void saveDocument(const Document& document, const Path& file);
/// Throws FileDamaged.
Document loadDocument(const Path& file);

} // namespace revoz::banded
