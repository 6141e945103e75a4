// A small window that asks for one code. OK answers what its box holds, which can be blank.
#pragma once

#include "framework/windows/dialog.h"

namespace revoz {

struct CodeQuestion {
    QString caption;
    QString label;
    /// With a table's own field, the code must be on file there.
    TextField code;
    QString lookup;
};

class CodeWindow : public Dialog {
public:
    CodeWindow(const Opening& opening, const CodeQuestion& question);

private:
    void accept() override { finish(get(code_)); }

    TextField code_;
};

} // namespace revoz
