/*
 * Asks for one code in a key box, tied to a table only when the field belongs to one.
 */
#include "framework/windows/code_window.h"

namespace revoz {

CodeWindow::CodeWindow(const Opening& opening, const CodeQuestion& question)
    : Dialog(opening, question.caption), code_(question.code) {
    KeyEditor& box = key(code_, question.label).lookup(question.lookup);
    if (code_.table)
        box.in(code_);
    setContent(Section{"", Line{box}});
}

} // namespace revoz
