// The preview window's conversions, and their dialog `frmoptions`.
#pragma once

#include "framework/workspace.h"
#include "platform/banded/document.h"

namespace revoz {

struct Conversion {
    QString code; ///< also the file's extension
    int listPosition;
    QString tip;
    QString hint;
    QString englishHint;
};

const std::vector<Conversion>& conversions();
/// Asks for a file name and pages, and writes the file. One of that name is overwritten.
void convert(Workspace& app, const Conversion& conversion, const banded::Document& document);

} // namespace revoz
