// The base of every screen (`stdforms`): its state, rights, controls and window.
//
// A form's constructor describes the screen as one nested expression, and nothing more is needed for it to work:
//
//     setContent(Section{"[票據明細]",
//         Line{key(checkin.checkno, "支票號碼").own().lookup("seekchkin"), date(checkin.datadate,
//         "收票日期").calendar()}, Line{amount(checkin.amount, "票面金額")}});
//
// A box is bound to the form's record when its field is one of the record's columns, declared in that table
// (`checkin.paybank`); a field of no table (`TextField("paybank", 20)`) or of another table is the panel's, even where
// the record has a column of that name. So a filter box keeps its binding when a table gains a field of its name. A
// record over a server table is declared from fields of no table, and those fields bind to it.
#pragma once

#include "framework/controls/button.h"
#include "framework/controls/grid.h"
#include "framework/controls/key_editor.h"
#include "framework/layout.h"
#include "framework/rules/form_state.h"
#include "framework/rules/panel.h"
#include "framework/workspace.h"

#include <QWidget>

class QEventLoop;

namespace revoz {

class FocusGate;
class TitleBar;

class Form : public QWidget {
public:
    /// Maintenance works on the data as a whole, and so must not count as being in it.
    enum class UsesData { Yes, No };

    Form(const Opening& opening, const QString& caption, UsesData usesData = UsesData::Yes);
    ~Form() override;

    Workspace& app;
    const Arguments arguments;

    // What the form is. Set these in the constructor.
    const QString& name() const { return name_; }
    /// Names the adjust script and the adjust window; forms can share one.
    QString internalName;
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption);
    void setModal(bool modal) { modal_ = modal; }
    bool isModal() const { return modal_; }
    /// 1 to 4: at that anchor of the desktop. Anything else: centred.
    int pXytype = 0;
    /// In character cells from the main window's corner.
    void placeAt(double row, double column) { cell_ = QPointF(column, row); }
    /// Few forms have one.
    void showCloseBox(std::function<void()> action);
    bool pSetbackcolor = true;
    /// False leaves out the adjust script and the log's entry row.
    bool adjustable = true;
    /// More entries for the right-click menu, each "prompt@script".
    QStringList pShortcuts;
    /// Properties of the form's own that its adjust script reads and sets as `ooKey.<name>`, in lower case. The form
    /// reads them after the script has run.
    std::map<QString, QString> scriptProperties;
    /// The controls to which F5 to F12 lead, by name.
    std::array<QString, 8> pfocus{"fgetkey1", "xbrowse1", "getkey1"};
    /// Pressed by F3, F4, Enter and Esc. None by default.
    Button *saveButton = nullptr, *undoButton = nullptr, *defaultButton = nullptr, *cancelButton = nullptr;

    // The parts of the window, top to bottom.
    void setToolBar(const Item& bar);
    void setContent(const Item& content);
    void setFooter(const Item& footer);

    // Boxes. A caption can be empty.
    TextEditor& text(const TextField& field, const QString& caption = {});
    TextEditor& password(const TextField& field, const QString& caption = {});
    KeyEditor& key(const TextField& field, const QString& caption = {});
    Editor& memo(const TextField& field, const QString& caption = {}, int lines = 3);
    Editor& date(const DateField& field, const QString& caption = {});
    /// With separators, at the amount decimals of the settings.
    Editor& amount(const NumberField& field, const QString& caption = {}, int pictureWidth = 14);
    /// Under a picture such as "99999.9999"; without one, as wide as the field.
    Editor& number(const NumberField& field, const QString& caption = {}, const QString& picture = {});
    Editor& spin(const NumberField& field, const QString& caption, int least, int most);
    /// For a flag, or for a number that is 1 when ticked.
    Editor& check(const AnyField& field, const QString& caption = {});
    /// The value is the option's number, from 1; 0 is none. Rows of `perRow` options; 0 puts all on one.
    Editor& options(const NumberField& field, const QString& caption, const QStringList& choices, int perRow = 0);
    /// The same as a drop-down list.
    Editor& choice(const NumberField& field, const QString& caption, const QStringList& choices);
    /// Takes typed text too. It lists codes with their names.
    Editor& combo(const TextField& field, const QString& caption, const std::vector<std::pair<Text, Text>>& entries);
    /// Lists a master table, in code order.
    Editor& combo(const TextField& field, const QString& caption, const TextField& code, const TextField& name);
    /// Shows something computed, afresh at each refresh.
    Editor& display(const TextField& as, const QString& caption, std::function<Text()> compute);
    /// Shows the name that a master table has for the code in `field`.
    Editor& nameOf(const TextField& field, const TextField& code, const TextField& name, const QString& caption = {});
    /// "從 ... 至 ..." (`pchoice_x`). A right click on a caption or on the end copies the start into the end.
    Editor& dateRange(const RangeFields<Date>& range, const QString& caption);
    /// The same with key fields (`pchoice_w`), starting at the first and the last code on file.
    KeyEditor& codeRange(const RangeFields<Text>& range, const QString& caption, const TextField& code,
                         const QString& lookup);
    /// The same over a column of a table on the server. A failed query says so and leaves the ends blank.
    KeyEditor& serverCodeRange(const RangeFields<Text>& range, const QString& caption, const QString& table,
                               const QString& column);

    /// In a caption, `\<` marks the access key.
    Button& button(const QString& caption, std::function<void()> action);
    Button& pictureButton(const QString& picture, const QString& tip, std::function<void()> action);
    Grid& grid(Cursor& rows, std::vector<GridColumn> columns);
    Item pages(const std::vector<std::pair<QString, Item>>& pages);
    /// Lets any widget take part in the tab order and in the leave tests.
    Control& custom(QWidget* widget);

    // Values, as last committed.
    template <class T>
    T get(const Field<T>& field) const {
        return valueOf(field).template as<T>();
    }
    template <class T>
    void set(const Field<T>& field, Given<T> value) {
        setValueOf(field, value);
    }
    template <class T>
    void set(const RangeFields<T>& range, Given<Range<T>> values) {
        set(range.from, values.from);
        set(range.to, values.to);
    }
    Value valueOf(const AnyField& field) const;
    /// Whether the field's box is bound to the record (above), or else to the panel.
    bool onRecord(const AnyField& field) const;
    void setValueOf(const AnyField& field, const Value& value);
    const Panel& panel() const { return panel_; }
    /// The least and the greatest stored value, for the start of a range.
    template <class T>
    Range<T> extent(const Field<T>& field) {
        return app.data.read([&](Reader& db) { return db.extent(field); });
    }

    FormState state() const { return pCondflag; }
    bool editing() const { return isEditing(pCondflag); }
    bool allows(Right right) const { return pUserright.allows(right); }

    /// By any of its names, in any letter case; null when there is none.
    Control* control(const QString& name) const;
    /// The box of a field, which must have one.
    Editor& editor(const AnyField& field) const;
    /// Puts the focus there without a leave test.
    void focus(Control& control);
    void focus(const AnyField& field) { focus(editor(field)); }
    /// Shows all values and states anew. Every button and hook is followed by one.
    void refresh();
    /// Closes the form; a modal one hands the answer to its opener, by returning from open() or through openThen().
    void finish(std::optional<Text> answer = std::nullopt);
    bool isOpen() const { return !finished_; }
    /// What the opener handed under the contract this form is opened through.
    template <class Given, class Answer>
    Given given(const Contract<Given, Answer>&) const {
        return arguments.given.template as<Given>(name());
    }
    /// A contract's answer of its own type, for an opener that asked through the contract; before finish().
    template <class Given, class Answer>
    void answer(const Contract<Given, Answer>&, Answer answer) const {
        if (arguments.reply)
            *arguments.reply = std::move(answer);
    }
    /// Opens this form's adjust window.
    void openAdjustWindow(AdjustmentOf given = {});
    /// A row of the change log; on the server's log when the program works on the server (`_xprgver` "SQL").
    void log(const QString& document, const QString& button) const { log(document, button, programOnServer()); }
    void log(const QString& document, const QString& button, bool onServer) const;
    bool programOnServer() const;

    // For the framework's own classes.
    static Form* around(QWidget* widget);
    FocusGate& gate() const { return *gate_; }
    template <class Kind, class... Given>
    Kind& make(Given&&... given) {
        auto* control = new Kind(*this, std::forward<Given>(given)...);
        adopt(control);
        return *control;
    }
    QWidget* shelf() const { return shelf_; }
    Button* buttonFor(const QKeyEvent& key) const;
    void showEditMenu(const QPoint& at, bool withShortcuts);
    /// Sees each key before the current control does.
    virtual bool handleKey(QKeyEvent& key);

protected:
    /// The cursor whose current row the boxes show. Call this before making them.
    void setRecord(Cursor& record);
    /// For the desktop: no title and no border. It fills the workspace's area, stays behind the other forms, and has
    /// the keyboard when none of them has. It does not count among the open forms.
    void becomeBackdrop();
    /// When the form has appeared; by default the focus goes to its first box.
    virtual void opened();
    /// A word beside the caption.
    virtual QString stateWord() const { return {}; }

    /// Dialogs and report forms stay in Edit, so that their boxes can be entered.
    FormState pCondflag = FormState::Edit;
    RightsString pUserright;

private:
    friend class Workspace;

    void adopt(Control* control);
    void prepare(QWidget* parent);
    void place(QWidget* over);
    void setActive(bool active);
    std::optional<Text> waitUntilClosed();
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    QString name_;
    DataUse use_;
    std::unique_ptr<FocusGate> gate_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<QString, int> kindCounts_;
    Cursor* record_ = nullptr;
    Cursor::Subscription recordChanges_;
    Panel panel_;

    TitleBar* title_;
    QWidget *shelf_, *toolBar_, *content_, *footer_;
    std::optional<QPointF> cell_;
    bool modal_ = false;
    bool backdrop_ = false;
    bool prepared_ = false;
    bool greeted_ = false;
    bool finished_ = false;
    std::optional<Text> answer_;
    QEventLoop* waiting_ = nullptr;
    std::function<void(std::optional<Text>)> answered_;
};

} // namespace revoz
