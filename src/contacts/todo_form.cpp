// `wkmsg`: the to-do items, one at a time.
#include "contacts/contracts.h"
#include "contacts/forms.h"
#include "contacts/numbered_form.h"
#include "contacts/rules/messages.h"

namespace revoz {
namespace {

class TodoForm : public NumberedForm {
public:
    explicit TodoForm(const Opening& opening)
        : NumberedForm(opening, {"待辦事項建立系統",
                                 todoItems,
                                 "wkmsgsfmt",
                                 "lookwkmsgbrs",
                                 {},
                                 msg::todoDateBlank,
                                 msg::todoDateBlankAtSave}) {
        setContent(todoScreen(*this, {numberBox("待辦單號", "seekwkmsg"), dateBox("建檔日期"),
                                      timeBox(*this, wkmsg.tradetime, "建檔時間")}));
        if (given(todoForm).toAdd)
            setModal(true);
    }

private:
    /// Opened to add one item, it starts on a new one.
    void opened() override {
        NumberedForm::opened();
        if (given(todoForm).toAdd)
            add();
    }
};

} // namespace

void registerTodoForm(FormRegistry& forms) {
    forms.add<TodoForm>({"wkmsg", bar("待辦事項建立系統", {7, 16}, MenuBar::Kind::Form, mark::todo)});
}

} // namespace revoz
