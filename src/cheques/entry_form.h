// What the two forms in which cheques are entered have in common.
#pragma once

#include "framework/windows/record_form.h"

namespace revoz {

class EntryForm : public RecordForm {
protected:
    /// The names of the windows that the bars open. Without a print window there is no print button.
    struct Windows {
        QString query, browse, print;
    };

    EntryForm(const Opening& opening, const QString& caption, const TextField& number, const Order& order,
              const Windows& windows);

    // Boxes that both sides have.
    Editor& dueDate();
    Editor& companyCode();
    /// Out of town, crossed, not negotiable.
    Editor& marks();
    Line expectedCashing();
    /// A date box that offers today when it is entered empty.
    Editor& dateFromToday(const DateField& field, const QString& caption);

private:
    void add() override;
    void query() override;
    void expectCashing();

    QString queryWindow_;
};

} // namespace revoz
