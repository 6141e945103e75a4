// One column of a grid. Unless it is made from an editor, it is plain data and can stand in a window's description.
#pragma once

#include "core/context.h"

namespace revoz {

class Editor;

struct GridColumn {
    using Compute = std::function<Value(const Row&)>;

    /// Shows a field.
    GridColumn(const AnyField& field, QString caption);
    /// Shows something worked out from the row, in so many bytes. It must not read the database.
    GridColumn(QString caption, int width, Compute compute);
    /// Edited in this box, under its caption.
    GridColumn(Editor& editor);

    /// With separators, at the amount decimals of the settings.
    static GridColumn amount(const NumberField& field, QString caption);
    /// The name that a master table has for the code in `field`.
    static GridColumn nameOf(const TextField& field, const TextField& code, const TextField& name, QString caption);
    /// The nth word for the number n, from 1; nothing for any other number.
    static GridColumn word(const NumberField& field, QString caption, const QStringList& words);
    /// A button in each row, pressed by a click or the space bar while editing. It acts on the current row.
    static GridColumn button(QString caption, const Text& face, std::function<void()> action);
    /// A number shown as a tick (ticked when 1). A click or the space bar while editing runs the action on the current
    /// row, and the tick stays as it is.
    static GridColumn tick(const NumberField& field, QString caption, std::function<void()> action);

    GridColumn& wide(int bytes) {
        width = bytes;
        return *this;
    }

    /// For a column of ticks: a word beside each of them.
    GridColumn& labelled(const QString& word) {
        tickLabel = word;
        return wide(big5::width(word) + 4);
    }

    /// Reads what the column needs before rows can be shown.
    void prepare(Context& context);
    QString text(const Context& context, const Row& row) const;

    QString caption;
    QString tickLabel;
    int width = 0; ///< in bytes of text
    std::optional<AnyField> field;
    Compute value;
    bool isAmount = false;
    bool showsTick = false;
    Editor* editor = nullptr;
    std::function<void()> action;

private:
    std::function<Compute(Context&)> load_;
};

} // namespace revoz
