// The script by which an office adapts a form: `prg\Scr_<internal name>.prg`, run each time the form opens.
//
// It sees the form as `ooKey`. Controls are found by name in any letter case: a box by its field, a button by its
// short name, and each kind also by count (`fgetkey1`, `getkey2`, `xbrowse1`).
//
//     ooKey.caption = "客戶";
//     ooKey.ctmname.caption = "公司全名";
//     ooKey.xbrowse1.column2.caption = "交易日";
//
// A control has caption, visible, enabled, value, forecolor, backcolor, left, top, width and height. A colour is
// "#rrggbb" or rgb(red, green, blue); places and sizes are pixels.
#pragma once

#include <QString>

namespace revoz {

class Form;

/// A missing script is no error. A faulty one is reported; what it changed before its fault stays.
void runAdjustScript(Form& form);
/// Runs any script with the form as `ooKey`. Throws ScriptError.
void runFormScript(Form& form, const QString& source, const QString& fileName);

} // namespace revoz
