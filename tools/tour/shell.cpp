/*
 * Pictures the main window, a telephone call, the server console and the help, and gives the user
 * forms a user to show. The stops share one cashier, made by whichever runs first and kept in the
 * tour's Office. The scenes that build a main window put the shared area back, and the call scene
 * the marks too, since later screens use the same Office.
 */
#include "tour.h"

#include "framework/poll_timer.h"
#include "framework/windows/help_window.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "shell/main_window.h"
#include "shell/rules/user_rights.h"

#include <QScopedValueRollback>

namespace revoz {
namespace {

/// The sample company has no users. This one keeps the cheques, and may neither delete nor administer.
Text addCashier(Office& office) {
    const Text id = "cashier";
    if (office.all(usermark).empty()) {
        office.add(usermark, {usermark.blankRow()
                                  .set(usermark.logno, id)
                                  .set(usermark.logname, "林佳蓉")
                                  .set(usermark.deptno, "財務部")
                                  .set(usermark.logname2, "陳志明")
                                  .set(usermark.tel, "02-5550-0123")
                                  .set(usermark.rem, "出納")});
        ResultSet rights = rightsFor(rightsTemplate(office.app, office.app.forms.screens()));
        rights.editAll([&](Row& row) {
            // Menu columns below 8 stay usable: column 7 gives ok0 true, column 8 false. The two
            // rule functions work on the changed row, so they must follow these set() calls.
            row.set(useritem.ok0, row[useritem.menucol] < 8).set(useritem.ok4, false);
            followUsableFlag(row);
            completeRights(row, id);
        });
        office.add(useritem, rights.rows());
    }
    return id;
}

Arguments withCashier(Office& office) {
    return {.given = KeyToShow{addCashier(office)}};
}

const AddStop users("usermark", {withCashier});
const AddStop userLookup("seekuser",
                         {[](Office& office) { return Arguments{.given = LookupStart{addCashier(office)}}; }});
const AddStop rightsReport("pusermark", {withCashier});

const AddScene desktop("desktop", [](Office& office, const auto& photograph) {
    // Declared before the window and so destroyed after it: the area is put back once the window
    // is gone.
    const QScopedValueRollback ownArea(office.app.area);
    MainWindow window(office.app);
    window.show();
    window.beginWork();
    photograph(window);
});

/// A customer calling, as the telephony host reports it.
const AddScene callPanel("callpanel", [](Office& office, const auto& photograph) {
    const QScopedValueRollback ownArea(office.app.area);
    const Marks before = office.app.marks;
    office.app.marks.put(mark::callerId, '1');
    office.app.marks.put(mark::telephonyFolder, "host/");
    const TextField callid("callid", 20), telidno("telidno", 10), wstatus("wstatus", 1);
    const Shape calls{callid, telidno, wstatus};
    makeFolders(office.app.resolve("host"));
    FreeTable::create(office.app.resolve("host/fstatus.dbf"), calls,
                      {Row(calls).set(callid, "0255501100").set(wstatus, "1")});
    MainWindow window(office.app);
    window.show();
    window.beginWork();
    // One tick by hand instead of waiting for the interval. The cast to a reference throws if the
    // object is not a PollTimer.
    dynamic_cast<PollTimer&>(*office.app.activeForm()->findChild<QObject*>("calltimer")).tick();
    photograph(window);
    office.app.marks = before;
});

/// Console key J, at its password, with the server, database and user typed.
const AddScene serverTest("qztool_j", [](Office& office, const auto& photograph) {
    office.with("qztool", [&](Form& form) {
        // The empty third line answers the database prompt without a name, and no line end follows
        // the last entry, so the console stays at the password.
        type(form, "j\nsql.office.local\n\nfinance\nsecret");
        photograph(form);
    });
});

const AddScene guide("helpqz", [](Office& office, const auto& photograph) {
    showHelp(office.app, "CH19");
    photograph(*office.app.activeForm());
    office.app.closeAll();
});

} // namespace
} // namespace revoz
