/*
 * Builds the common frame of modal question windows, whose footer buttons lead to the accept() and
 * quit() of the derived window.
 */
#include "framework/windows/dialog.h"

#include "framework/rules/messages.h"
#include "platform/tables/result_set.h"

namespace revoz {

Dialog::Dialog(const Opening& opening, const QString& caption, UsesData usesData)
    : Form(opening, caption, usesData),
      okButton(pictureButton("qzsure", app.pick(words::ok), [this] { accept(); }).named("Command1").primary()) {
    setModal(true);
    // Quit skips the leave test, so a wrong value in the current box does not hold the user here.
    cancelButton =
        &pictureButton("qzquit", app.pick(words::quit), [this] { quit(); }).named("Command2").skipsLeaveTest();
    setFooter(Beside{space(), okButton, *cancelButton});
}

std::optional<Text> Dialog::pickFrom(const QString& resultWindow, ResultSet rows) {
    return app.open(resultWindow, {.given = Listing{std::make_shared<ResultSet>(std::move(rows))}});
}

} // namespace revoz
