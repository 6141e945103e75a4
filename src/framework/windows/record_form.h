// The frame of every record editor: the record bar (`cmdmenu`) above, the navigation bar (`fpointer`) and the help
// bar below. A member describes its boxes, and overrides those actions in which it differs.
#pragma once

#include "framework/form.h"
#include "framework/rules/record_logic.h"

namespace revoz {

class RecordForm : public Form {
public:
    /// On a table, in this order.
    RecordForm(const Opening& opening, const QString& caption, const TextField& key, const Order& order = {});
    /// On the head view of a document; see RecordLogic::addLines.
    RecordForm(const Opening& opening, const QString& caption, const TextField& key, const View& view);

protected:
    // The bars' actions. "Continue? Yes" runs add() or edit() again.
    virtual void add();
    virtual void edit();
    /// False refuses the save and keeps the input; it says why itself. It can also complete the record.
    virtual bool mayBeSaved() { return true; }
    virtual void save();
    /// Asks, after a save, whether to go on.
    virtual bool continues(bool /*added*/) { return logic.wantsToContinue(); }
    virtual void remove();
    virtual void undo();
    /// By default: open the window, and go to the key it answers, or else to the first record.
    virtual void query();
    /// Open the browse window, and go to the row it hands back; a cancelled browse, or a blank key, moves nothing.
    virtual void browse();
    virtual void print();
    virtual void leave();

    /// A button without its window is hidden, unless the form shows it itself.
    void setWindows(const QString& query, const QString& browse, const QString& print = {});
    Button& barButton(const QString& name) const { return dynamic_cast<Button&>(*control(name)); }
    /// Goes to the row of a browse window's answer, when it chose one.
    void showChosen(const std::optional<Text>& key);
    /// Puts more at the right end of the record bar.
    void extendBar(const Item& item);

    TableCursor record;
    RecordLogic logic;
    const TextField keyField;

private:
    void buildBars();
    void focusKey();
    QString stateWord() const override;

    QWidget* bar_ = nullptr;
    QString queryWindow_, browseWindow_, printWindow_;
};

/// What the buttons of the record bar and the navigation bar do.
struct RecordBarActions {
    std::function<void()> add, query, edit, remove, leave, save, undo, print;
    std::function<void()> first, previous, next, last, browse;
    std::function<bool()> mayMoveBack, mayMoveOn;
};
/// Puts the record bar above the form and the navigation and help bars below. Gives the record bar, which forms can
/// extend.
QWidget* buildRecordBars(Form& form, const RecordBarActions& actions);

/// "瀏覽中", "新增中" or "修改中".
QString wordFor(const Context& context, FormState state);

} // namespace revoz
