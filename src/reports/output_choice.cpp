#include "reports/output_choice.h"

#include "framework/workspace.h"
#include "reports/printing.h"

namespace revoz {

Item pchoice_p(Form& form, const NumberField& devset, std::function<void()> go) {
    Editor& choice = form.options(
        devset, form.app.pick("輸出方式", "Output"),
        {form.app.pick("印表機", "Printer"), form.app.pick("螢光幕", "Screen"), form.app.pick("檔  案", "File")});
    form.set(devset, Decimal(2));
    Button& ok = form.button(
        form.app.pick("確 定", "OK"), go ? std::move(go) : [] {});
    ok.addName("goprnbtn");
    Button& setUp = form.button(form.app.pick("設 定", "Setup"), [&form] {
        Workspace& app = form.app;
        app.marks.isOn(mark::ownPageSetup) ? void(setprinter(app)) : choosePrinter(app);
    });
    setUp.addName("prnsetbtn");
    Button& end = form.button(form.app.pick("結 束", "Exit"), [&form] { form.finish(); });
    end.addName("exitbtn");
    return Section{"", Line{choice}, Line{ok, setUp, end}};
}

} // namespace revoz
