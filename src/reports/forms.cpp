#include "reports/forms.h"

#include "core/script_library.h"
#include "framework/adjust_script.h"
#include "framework/windows/dialog.h"
#include "platform/banded/layout_file.h"
#include "platform/os/paths.h"
#include "reports/adjust/adjust_windows.h"
#include "reports/messages.h"

namespace revoz {
namespace {

/// `allrptset`: takes the stored printer setup out of every layout.
class ResetLayouts : public Dialog {
public:
    explicit ResetLayouts(const Opening& opening) : Dialog(opening, "報表整批重置處理", UsesData::No) {
        cancelButton->picture("qzclose2").tip("離開");
        setContent(Section{"", Line{note("系統需在專用模式下方可使用本功能，請確認無使用者使用")}});
    }

private:
    void accept() override {
        QStringList skipped;
        reset(".frx", msg::resettingLayouts, skipped);
        reset(".lbx", msg::resettingLabels, skipped);
        if (!skipped.isEmpty())
            app.say(msg::notReset, skipped.join('\n'));
        app.say(msg::resetDone);
    }

    void reset(const char* extension, const Message& wait, QStringList& skipped) {
        const Path folder = app.resolve("RPT");
        int count = 0;
        for (const std::string& name : fileSystem().list(folder)) {
            if (!equalNoCase(Path(name).extension().string(), extension))
                continue;
            app.say(wait, QString("%1").arg(++count, 10));
            try {
                if (banded::Layout layout = banded::loadLayout(folder / name);
                    std::exchange(layout.printer, {}) != banded::PrinterSetup())
                    banded::saveLayout(layout, folder / name);
            } catch (const FileError&) {
                skipped << name.c_str();
            }
        }
    }
};

} // namespace

void registerReportForms(FormRegistry& forms) {
    forms.add<ResetLayouts>({"allrptset", opened});
    registerAdjustWindows(forms);
}

Button& udfbtn(Form& form, const QString& name, const QString& caption) {
    const auto click = [&form, program = name.trimmed() + "_click"] {
        try {
            runFormScript(form, readScript(form.app.find(program + ".prg").value_or(Path())), program);
        } catch (const Error&) {
            form.app.say(msg::programMissing, program);
        }
    };
    return form.button(caption, click).named(name);
}

void genlnk(Context& context, const QString& name, const QString& target, const QString& icon,
            const QString& workingFolder) {
    context.desktop.createShortcut({name.trimmed(), context.pick(words::shortcutDescription), context.resolve(target),
                                    context.resolve(icon), context.resolve(workingFolder)});
}

} // namespace revoz
