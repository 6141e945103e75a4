// A workstation in a fresh installation, with every form, a fixed clock and a scripted user.
#pragma once

#include "framework/form.h"
#include "schema/databases.h"
#include "support/stand_ins.h"
#include "support/temp_folder.h"

namespace revoz {

class Office {
public:
    static inline const Date today{2025, 3, 15};

    /// In a temporary folder; or in a given one, such as another Office's, to be a second workstation there. A host
    /// that the register's forms run inside adds its own databases beside the register's.
    explicit Office(const Path& folder = {}, const std::vector<const Database*>& hostDatabases = {});
    ~Office();

    void loadSample();
    void add(const Table& table, const std::vector<Row>& rows);
    /// The stored rows.
    std::vector<Row> all(const Table& table);
    /// One field of them.
    template <class T>
    std::vector<T> all(const Field<T>& field) {
        std::vector<T> values;
        for (const Row& row : all(*field.table))
            values.push_back(row[field]);
        return values;
    }

    /// Opens a form, and runs `work` while it is up, modal or not. A form that is still open then is closed.
    std::optional<Text> with(const QString& name, Arguments arguments, const std::function<void(Form&)>& work);
    std::optional<Text> with(const QString& name, const std::function<void(Form&)>& work) {
        return with(name, {}, work);
    }
    /// Opens a modeless form and leaves it open.
    Form& open(const QString& name, Arguments arguments = {});
    /// Runs `work` when a modal form of this name is next opened. It must close the form, or else it is quit.
    /// A modal form that nobody expects is quit at once, and noted as a message.
    void whenOpens(const QString& name, std::function<void(Form&)> work);
    /// The texts of the message boxes since the last call.
    QStringList said() { return dialogs.said(); }

private:
    class Watcher;

    TempFolder temporary_;
    QWidget window_;

public:
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    Workspace app;

private:
    std::unique_ptr<Watcher> watcher_;
};

// Real key events, sent where the keyboard's focus is in the form.
/// ASCII as key presses, with "\t" and "\n" for Tab and Enter; anything else through the input method.
void type(Form& form, const QString& text);
void press(Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// An access key.
void alt(Form& form, char letter);
/// Clicks a control by its name.
void click(Form& form, const QString& control, Qt::MouseButton button = Qt::LeftButton);
/// Clicks at the middle of a cell of the form's detail grid.
void clickCell(Form& form, int row, int column);
/// Clicks into a cell of the detail grid, and types over what is there.
void retype(Form& form, int row, int column, const QString& text);
/// Clicks into a field's box, and types over what is there.
void fill(Form& form, const AnyField& field, const QString& text);
/// Whether the box of this field, or the control of this name, has the focus.
bool hasFocus(Form& form, const QString& control);

} // namespace revoz
