// `usermark`: who may sign in, and what each may do. With its lookup window and its report.
#include "shell/forms.h"

#include "framework/windows/pick_window.h"
#include "framework/windows/record_form.h"
#include "reports/report_form.h"
#include "schema/ck.h"
#include "shell/messages.h"
#include "shell/rules/passwords.h"
#include "shell/rules/user_rights.h"

namespace revoz {
namespace {

/// No field of the record, which gets only its verifier.
const TextField newPassword("password", passwordLength);

// Edits a user's record together with the rights rows that belong to it. Adding and editing bring
// the rows into line with the template, and mayBeSaved completes rows and password just before
// they are stored. The typed password lives in a box of its own and is blanked whenever the form
// turns to another task, so it cannot pass to the next user.
class UserForm : public RecordForm {
public:
    explicit UserForm(const Opening& opening)
        : RecordForm(opening, "系統權限設定", usermark.logno, usermark_v),
          rights_(app.data, useritem_v, [this] { return record[usermark.logno]; }) {
        // Makes the rights the record's lines; the function given to rights_ above ties them to
        // the record's user id.
        logic.addLines(rights_);
        logic.force = Force::No; // a right that was just withdrawn must not come back unseen
        setWindows("seekuser", {}, "pusermark");
        barButton("showbtn").hidden();
        setContent(Stack{person(), rightsGrid()});
    }

private:
    Item person() {
        return Section{"",
                       Line{key(usermark.logno, "使用識別碼").own().lookup("seekuser"),
                            password(newPassword, "使用者密碼").tip("修改時留白,即保留原密碼"),
                            text(usermark.logname, "名    稱"), text(usermark.deptno, "部    門")},
                       Line{text(usermark.logname2, "一級主管"), text(usermark.logname3, "二級主管"),
                            text(usermark.logname4, "三級主管"), text(usermark.logname5, "四級主管")},
                       Line{text(usermark.tel, "連絡電話"),
                            text(usermark.address, "地      址")
                                .beside(text(usermark.telidno, "分機號碼").hidden(!app.marks.isOn(mark::callerId)))},
                       Line{memo(usermark.rem, "備    註", 2)}};
    }

    Item rightsGrid() {
        std::vector<GridColumn> columns{{useritem.funno, "代 號"}, {useritem.funname, "功 能 名 稱"}};
        for (const RightsFlag& flag : rightsFlags())
            columns.push_back(GridColumn(check(flag.field, flag.caption)).wide(4));
        // Column 2 is the first flag, ok0, behind the code and the name. A column put in before it
        // would hang this handler on the wrong box.
        columns[2].editor->onChange([this] { rights_.edit(followUsableFlag); });
        columns.emplace_back(useritem.rem, "特  別  說  明");
        return grid(rights_, columns).rowsInSight(13);
    }

    // The template is fetched first: if that fails, the form has not yet begun a new record. A new
    // user starts with all rights in every function, as no earlier rows are given.
    void add() override {
        const Progress wait(app.dialogs, "功能表整理中,請稍待!");
        const ResultSet functions = rightsTemplate(app, app.forms.screens());
        forgetPassword();
        RecordForm::add();
        rights_.assign(rightsFor(functions));
    }

    void edit() override {
        forgetPassword();
        RecordForm::edit();
        // The base class may decline to begin editing; the rights must then stay untouched.
        if (!editing())
            return;
        app.say(msg::checkingFunctions);
        const ResultSet functions = rightsTemplate(app, app.forms.screens());
        const bool current = followsTemplate(rights_, functions);
        // The present rows serve as the earlier ones, so functions that kept their name keep their
        // flags and new ones come with all rights. The change is made in the form's rows and the
        // message tells the user of it.
        if (!current)
            rights_.assign(rightsFor(functions, rights_));
        app.say(current ? msg::functionsCurrent : msg::functionsChanged);
    }

    // Prepares what is stored, in a fixed order: the id is trimmed and checked first, because
    // completeRights copies it into each row. False keeps the form open with the cursor on the id.
    bool mayBeSaved() override {
        const bool adding = state() == FormState::Add;
        // Only when adding: an existing id is the key under which the record and its rows are
        // already stored.
        if (adding) // the login drops leading blanks
            set(usermark.logno, get(usermark.logno).trimmed());
        if (get(usermark.logno).empty()) {
            app.say(msg::userCodeBlank);
            focus(usermark.logno);
            return false;
        }
        app.say(msg::checkingPasswords);
        rights_.editAll([this](Row& row) { completeRights(row, get(usermark.logno)); });
        // When editing, an empty box leaves the stored password alone. A new record gets a
        // verifier in any case, even for an empty password, so the field is never left without
        // one.
        if (adding || !get(newPassword).empty())
            set(usermark.logid, passwordVerifier(get(newPassword)));
        app.say(msg::checkedSaving);
        return true;
    }

    bool continues(bool added) override {
        // Takes away the waiting message that mayBeSaved left standing.
        app.dialogs.clearWait();
        return RecordForm::continues(added);
    }

    void save() override {
        RecordForm::save();
        // If the form is still editing after the save, the typed password stays for another try.
        if (!editing())
            forgetPassword();
    }

    void undo() override {
        forgetPassword();
        RecordForm::undo();
    }

    void query() override {
        // Closing the lookup without a choice gives nothing, and the record on view stays.
        if (const auto id = app.open("seekuser"))
            logic.show(*id);
    }

    // Blanking matters beyond looks: mayBeSaved takes any text in this box as a new password.
    void forgetPassword() { set(newPassword, {}); }

    // The rights rows of the user on view, as edited in the grid.
    ViewBuffer rights_;
};

// Prints one user's rights. The id is handed over by the form that opens the report and cannot be
// changed here.
class RightsReport : public ReportForm {
public:
    explicit RightsReport(const Opening& opening) : ReportForm(opening, "系統權限設定資料列印") {
        setModal(true);
        setContent(Section{"", Line{text(usermark.logno, "使用識別碼").readOnly()}});
        set(usermark.logno, arguments.given.as<KeyToShow>(name()).key);
    }

    std::vector<Report> reports() override {
        const Text id = get(usermark.logno);
        // User and rights are read in one call, so both come from the same state of the data. An
        // id without a record prints with blank particulars instead of failing.
        return unlessEmpty(app.data.read([&](Reader& db) {
            const Row user = db.find(usermark.logno, id).value_or(usermark.blankRow());
            return Report{"rpumark",
                          storedRights(db, id),
                          {{"cLogno", id},
                           {"cLogname", user[usermark.logname]},
                           {"cDeptno", user[usermark.deptno]},
                           {"cAddress", user[usermark.address]},
                           {"cTel", user[usermark.tel]},
                           {"cLogname2", user[usermark.logname2]},
                           {"cLogname3", user[usermark.logname3]},
                           {"cLogname4", user[usermark.logname4]},
                           {"cLogname5", user[usermark.logname5]},
                           {"cRem", user[usermark.rem]}}};
        }));
    }
};

} // namespace

void registerUserForms(FormRegistry& forms) {
    // Only this form has a bar in the menu. The report and the lookup are opened by the names that
    // UserForm passes to setWindows.
    forms.add<UserForm>({"usermark", bar("系統密碼設定", {8, 3})});
    forms.add<RightsReport>({"pusermark", opened});
    forms.add<LookupWindow>(
        {"seekuser", opened}, &usermark_sv,
        PickList{"業務選擇視窗", usermark.logno, {{usermark.logno, "識別碼"}, {usermark.logname, "名稱"}}});
}

} // namespace revoz
