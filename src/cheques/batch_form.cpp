#include "cheques/batch_form.h"

#include "framework/rules/record_logic.h"

namespace revoz {

BatchForm::BatchForm(const Opening& opening, const BatchScreen& screen)
    : Form(opening, screen.caption), step_(*screen.step), lines_(step_.lineShape()) {
    Button& loadButton = pictureButton("qzsure", "帶入資料", [this] { load(); }).named("loadbtn");
    setContent(Stack{Section{"", Line{Beside{screen.panel(*this), loadButton, space()}}},
                     grid(lines_, screen.columns(*this)).blankRows().rowsInSight(14)});
    setFooter(Beside{space(),
                     pictureButton("qzsave", "存檔", [this] { save(); }).named("savebtn").primary().enabledWhen([this] {
                         return loaded_;
                     }),
                     pictureButton("qzquit", "離開", [this] { finish(); }).named("exitbtn").skipsLeaveTest()});
}

Editor& BatchForm::processingDate(const QString& caption) {
    set(batch::date, app._xtoday);
    return date(batch::date, caption);
}

void BatchForm::load() {
    {
        const Progress progress(app.dialogs, "資料整理中,請稍後!");
        lines_.assign(loadCandidates(app.data, step_, panel()));
    }
    if (!lines_.empty()) {
        loaded_ = true;
        return;
    }
    app.msgbox("W無此期間資料");
    focus(batch::date);
}

void BatchForm::save() {
    loaded_ = false; // after a failure too: the cheques must be read afresh
    try {
        saveTicked(app.data, step_, lines_, panel());
    } catch (const FileError& error) {
        app.msgbox(withCause("S存檔不成功,請重存!", error));
        lines_.first();
        return;
    }
    if (app.msgbox("Y存檔完成,是否繼續") == Answer::Yes)
        lines_.clear();
    else
        finish();
}

} // namespace revoz
