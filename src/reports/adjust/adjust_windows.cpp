/*
 * Builds the windows in which a user picks what to adjust for a form, and opens the choice: a
 * report layout in the designer, a screen script or export program in the script editor. The two
 * form lists drive both the registration of a `scr_` window for each name and the laying out of
 * the starting scripts. Membership in `reportForms` decides what a window offers and how accept
 * reads it. Scripts have to be laid out beforehand, because a window edits only a script that
 * exists and otherwise says that it is missing.
 */
#include "reports/adjust/adjust_windows.h"

#include "core/shipped_files.h"
#include "framework/windows/dialog.h"
#include "platform/os/files.h"
#include "reports/adjust/script_editor.h"
#include "reports/designer/designer.h"
#include "reports/messages.h"
#include "reports/report_form.h"

#include <QLabel>
#include <QRadioButton>

namespace revoz {
namespace {

// `item` numbers the choices from 1: layout, screen script, export program. `variant` picks a
// layout, or for `registry` one of two scripts.
const NumberField item("opkey1", 1), variant("opkey2", 1);
const QString screenItem = "欄位名稱調整(Screen)";
const QString desktopName = "revoz_ck86";

const QStringList entryForms{"ctm",     "sup",     "items",      "company",  "tbank",  "account",
                             "phrase",  "curtype", "checkin",    "checkout", "bankio", "pcashio",
                             "svevent", "wkmsg",   "wkregistry", "registry"};
const QStringList reportForms{"pctm",      "psup",      "pitems",   "pckin",    "pdckin",  "pckage",   "pckintr",
                              "pdckindis", "pbackckin", "pckinax",  "pchksign", "pckout",  "pckoage",  "pdckout",
                              "pdogrant",  "pcheckout", "pacclist", "pbalance", "padjust", "ppcashio", "pmonlist",
                              "pacccash",  "pusermark", "psvevent", "pdaymsg",  "pdwkmsg"};

/// A report form's layouts, with the captions to choose them by.
std::pair<QStringList, QStringList> layoutsOf(const QString& form) {
    // The first list holds layout names and the second their captions, in the same order: `pctm`
    // gives `rpctm` for the first caption and `rpctm1` for the second.
    if (form == "pctm" || form == "psup")
        return {{'r' + form, 'r' + form + '1'}, {"一般", "地址"}};
    if (form == "pchksign")
        return {{"rpchksign2", "rpchksign3"}, {"一般", "2張"}};
    // Without captions the window draws no choice of layout; `variant` stays at 1 and picks this
    // single entry.
    return {{form == "pusermark" ? "rpumark" : 'r' + form}, {}};
}

QString scriptOf(const QString& form) {
    return "prg\\scr_" + form + ".prg";
}

class AdjustWindow : public Dialog {
public:
    AdjustWindow(const Opening& opening, const QString& served)
        : Dialog(opening,
                 reportForms.contains(served)               ? "調整處理視窗"
                 : served == "items" || served == "curtype" ? "調整畫面"
                                                            : "調整視窗",
                 UsesData::No),
          served_(served) {
        pSetbackcolor = false;
        const bool report = reportForms.contains(served);
        Editor& items = options(item, {},
                                report ? QStringList{"報表格式調整(Report)", screenItem, "匯出程式調整(Export)"}
                                       : QStringList{screenItem, screenItem},
                                1);
        // `pusermark` gets no screen script from layOutAdjustScripts, so the second choice is
        // hidden.
        if (served == "pusermark")
            items.widget()->findChildren<QRadioButton*>()[1]->hide();
        auto* picture = new QLabel;
        picture->setPixmap(app.icon("qzsetprg").pixmap(QSize(56, 56), devicePixelRatio()));
        picture->setMargin(16);
        std::vector<Item> sections{Section{"調  整  項  目", Line{items, picture}}};
        if (served == "registry")
            sections.push_back(Section{"報表格式", Line{options(variant, {}, {"掛號", "瀏覽"})}});
        else if (const QStringList choices = layoutsOf(served).second; !choices.isEmpty())
            sections.push_back(Section{"", Line{options(variant, {}, choices)}});
        setContent(Stack(sections));
        set(item, 1);
        set(variant, 1);
    }

private:
    void accept() override {
        // An entry form goes to its screen script whichever button is chosen, so its choice isn't
        // read.
        const int chosen = reportForms.contains(served_) ? panel().option(item) : 2;
        if (chosen == 1)
            design(layoutsOf(served_).first[panel().option(variant) - 1]);
        else if (chosen == 3)
            edit("prg\\ex_" + exportScript() + ".prg", msg::exportScriptMissing);
        else
            edit(scriptOf(served_ == "registry" && get(variant) == 1 ? "newsvevent" : served_),
                 msg::screenScriptMissing);
    }

    void edit(const QString& written, const Message& whenMissing) {
        if (isFile(app.resolve(written)))
            editAndCompile(app, written, app.fill(msg::pressToCompile));
        else
            app.say(whenMissing, written);
    }

    /// The designer shows its result with what the report form behind this window selects.
    void design(const QString& layout) {
        // The pointer is null when no open form has this name or the one found is no ReportForm;
        // the designer then gets an empty list of reports.
        const auto behind = std::ranges::find(app.openForms(), served_, &Form::name);
        auto* form = behind == app.openForms().end() ? nullptr : dynamic_cast<ReportForm*>(*behind);
        Designer(app, app.resolve("rpt\\" + layout + ".frx"), [form] {
            return form ? form->reports() : std::vector<Report>();
        }).exec();
    }

    // The opening arguments may name another program; a blank name falls back to the served form,
    // so `pckin` edits `prg\ex_pckin.prg`.
    QString exportScript() const {
        const QString handed = arguments.given.as<AdjustmentOf>(name()).exportScript.trimmed();
        return handed.isEmpty() ? served_ : handed;
    }

    QString served_;
};

} // namespace

void registerAdjustWindows(FormRegistry& forms) {
    for (const QString& served : entryForms + reportForms)
        forms.add<AdjustWindow>({"scr_" + served, opened}, served);
}

void layOutAdjustScripts(const Context& context) {
    const QByteArray model = asset("scripts/adjust_template.prg");
    for (const QString& served : entryForms + reportForms + QStringList{"newsvevent", desktopName}) {
        // Replacing works in place, so each form gets its own copy and the model keeps its
        // `{form}` mark.
        if (served != "pusermark")
            layOutFile(context, scriptOf(served), QByteArray(model).replace("{form}", served.toLatin1()));
    }
}

void editDesktopScript(Workspace& app) {
    const QString written = "prg\\Scr_" + desktopName + ".prg";
    // A missing file opens no editor. The second message comes only when the script is still
    // faulty after editAndCompile has offered its second round.
    if (!isFile(app.resolve(written)))
        app.say(msg::desktopScriptMissing, written);
    else if (!editAndCompile(app, written, app.fill(msg::compileScript, written)))
        app.say(msg::scriptFaulty, written);
}

} // namespace revoz
