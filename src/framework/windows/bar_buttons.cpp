/*
 * Builds the standard buttons of a form's bar, so that name, picture, wording, needed right and
 * the state they work in are the same wherever they are used. The form supplies only the action;
 * makeBarButton sets up the face, and each function then chains its own conditions onto the button
 * it gets back. Save and undo work while editing, the other record buttons while browsing. The
 * help group and the mail button are built directly on the form instead.
 */
#include "framework/windows/bar_buttons.h"

#include "framework/windows/calendar_window.h"
#include "framework/windows/help_window.h"

namespace revoz {

using Action = std::function<void()>;

// Caption and tip go through the app's pick once, when the button is made. The reference returned
// is to the form's button, so callers can go on setting it.
Button& makeBarButton(Form& form, const BarFace& face, Action action) {
    return form.button(form.app.pick(face.caption), std::move(action))
        .named(face.name)
        .picture(face.picture)
        .tip(form.app.pick(face.tip));
}

Button& barbutton::add(Form& form, Action action) {
    const BarFace face{"newbtn", "qzadd", words::barAdd, words::barAddTip};
    return makeBarButton(form, face, std::move(action)).needs(Right::Add).whileBrowsing();
}

Button& barbutton::query(Form& form, Action action) {
    const BarFace face{"seabtn", "qzlocate", words::barQuery, words::barQueryTip};
    return makeBarButton(form, face, std::move(action)).needs(Right::Query).whileBrowsing();
}

Button& barbutton::edit(Form& form, Action action) {
    const BarFace face{"editbtn", "qzedit", words::barEdit, words::barEditTip};
    return makeBarButton(form, face, std::move(action)).needs(Right::Edit).whileBrowsing();
}

Button& barbutton::remove(Form& form, Action action) {
    const BarFace face{"delbtn", "qzdelete", words::barDelete, words::barDeleteTip};
    return makeBarButton(form, face, std::move(action)).needs(Right::Delete).whileBrowsing();
}

// Needs no right, unlike the other browsing buttons here: whoever could open the form can close
// it.
Button& barbutton::leave(Form& form, Action action) {
    const BarFace face{"closebtn", "qzclose", words::barClose, words::barCloseTip};
    return makeBarButton(form, face, std::move(action)).whileBrowsing();
}

Button& barbutton::save(Form& form, Action action) {
    const BarFace face{"savebtn", "qzsave", words::barSave, words::barSaveTip};
    return makeBarButton(form, face, std::move(action)).whileEditing();
}

Button& barbutton::undo(Form& form, Action action) {
    const BarFace face{"abortbtn", "qzundo", words::barUndo, words::barUndoTip};
    // Skips the leave test so that input which would not pass it can still be given up.
    return makeBarButton(form, face, std::move(action)).whileEditing().skipsLeaveTest();
}

Button& barbutton::print(Form& form, Action action) {
    const BarFace face{"prnbtn", "qzprint", words::barPrint, words::barPrintTip};
    return makeBarButton(form, face, std::move(action)).needs(Right::Print).whileBrowsing();
}

// Takes no action from the caller, as it opens the form's own adjust window. Whether it is hidden
// is read from the app's marks once, while the bar is built.
Button& barbutton::adjust(Form& form) {
    const BarFace face{"showbtn", "qzsource", words::barAdjust, words::barAdjustTip};
    return makeBarButton(form, face, [&form] { form.openAdjustWindow(); })
        .needs(Right::Adjust)
        .hidden(form.app.marks.hidesAdjust());
}

Item fhelp(Form& form, const QString& ptopic) {
    Workspace& app = form.app;
    // These are for help while typing, so they neither test nor drop what stands in the box.
    const auto aid = [&](const char* name, const char* picture, const char* caption, const char* tip,
                         Action action) -> Button& {
        return form.button(caption, std::move(action)).named(name).picture(picture).tip(tip).leavesFocusAlone();
    };
    // Holds its own copy of the topic, because the click comes long after this function has
    // returned. With an empty topic the button is still there but does nothing.
    const auto help = [&app, ptopic] {
        if (!ptopic.isEmpty())
            showHelp(app, ptopic);
    };
    return Bar{aid("cacul", "qzcalculator", "計算\\<X", "計算機", [&app] { app.desktop.startCalculator(); }),
               aid("qzhelp", "qzhelp", "說明\\<Z", "操作說明", help),
               aid("cale", "qzcalendar", "日曆\\<Y", "萬年曆", [&app] { showCalendar(app, {}); })};
}

Button& msmail(Form& form, std::function<Mail()> compose) {
    Workspace& app = form.app;
    // The mail is composed anew at each click, so it carries what the form holds at that moment
    // and not what it held when the button was made.
    const auto send = [&app, compose] {
        Mail mail = compose();
        mail.recipient = mail.recipient.trimmed();
        mail.subject = mail.subject.trimmed();
        try {
            app.desktop.composeMail(mail);
        } catch (const Error& error) {
            // Leaves here, so that a mail that failed is not also reported as sent.
            return void(app.say({MessageKind::Warning, error.what()}));
        }
        app.say(msg::mailSent);
    };
    return form.button(app.pick(words::mail), send).picture("qzemail");
}

} // namespace revoz
