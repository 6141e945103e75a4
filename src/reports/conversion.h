// The preview window's conversions, and their dialog `frmoptions`.
#pragma once

#include "framework/workspace.h"
#include "platform/banded/document.h"

namespace revoz {

struct Conversion {
    QString code; ///< also the file's extension
    int listPosition;
    QString tip;
    Wording hint;
    const char* program = nullptr; ///< the program the file is for, in place of the hint's %1

    QString hintIn(const Context& context) const {
        const QString text = context.pick(hint);
        return program ? text.arg(QString::fromUtf8(program)) : text;
    }
};

const std::vector<Conversion>& conversions();
/// Asks for a file name and pages, and writes the file. One of that name is overwritten.
void convert(Workspace& app, const Conversion& conversion, const banded::Document& document);

} // namespace revoz
