// Finished pages as files of other kinds. Each file is written whole or not at all.
#pragma once

#include "platform/banded/document.h"
#include "platform/os/file_system.h"

namespace revoz::banded {

/// One sheet, with the page heading once and no page footers.
void writeWorkbook(const Document& document, const Path& file, DateStyle dateStyle);
void writeRichText(const Document& document, const Path& file);
void writeHtml(const Document& document, const Path& file);
void writePlainText(const Document& document, const Path& file);
void writeJpeg(const Document& document, const Page& page, const Path& file);

/// Pages `first` to `last`, from 1, as a document of their own; the range is clipped to the pages there are.
Document excerpt(const Document& document, int first, int last);

} // namespace revoz::banded
