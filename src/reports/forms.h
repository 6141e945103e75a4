#pragma once

#include "framework/workspace.h"

namespace revoz {

class Button;

void registerReportForms(FormRegistry& forms);

/// A button (`udfbtn`) whose click runs the script named after it: `<name>_click.prg`.
Button& udfbtn(Form& form, const QString& name, const QString& caption = "Command1");
/// Puts a launcher for the program on the user's desktop.
void genlnk(Context& context, const QString& name, const QString& target, const QString& icon,
            const QString& workingFolder);

} // namespace revoz
