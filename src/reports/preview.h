// The two previews. Both page, zoom and print; the preview window `qzpreview` also finds, converts and opens.
#pragma once

#include "framework/workspace.h"
#include "platform/banded/document.h"

namespace revoz {

void showPreview(Workspace& app, banded::Document document);
void qzpreview(Workspace& app, banded::Document document);

} // namespace revoz
