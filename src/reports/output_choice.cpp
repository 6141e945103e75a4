#include "reports/output_choice.h"

#include "framework/workspace.h"
#include "reports/messages.h"
#include "reports/printing.h"

namespace revoz {

Item pchoice_p(Form& form, const NumberField& devset, std::function<void()> go) {
    Editor& choice =
        form.options(devset, form.app.pick(words::outputKind),
                     {form.app.pick(words::toPrinter), form.app.pick(words::toScreen), form.app.pick(words::toFile)});
    form.set(devset, Decimal(2));
    Button& ok = form.button(
        form.app.pick(words::outputGo), go ? std::move(go) : [] {});
    ok.addName("goprnbtn");
    Button& setUp = form.button(form.app.pick(words::outputSetUp), [&form] {
        Workspace& app = form.app;
        app.marks.isOn(mark::ownPageSetup) ? void(setprinter(app)) : choosePrinter(app);
    });
    setUp.addName("prnsetbtn");
    Button& end = form.button(form.app.pick(words::outputEnd), [&form] { form.finish(); });
    end.addName("exitbtn");
    return Section{"", Line{choice}, Line{ok, setUp, end}};
}

} // namespace revoz
