// A box for a code (`fgetkey`): one that must be on file, or a new record's own, which must not.
#pragma once

#include "framework/controls/text_editor.h"

namespace revoz {

class KeyEditor : public TextEditor {
public:
    KeyEditor(Form& form, const TextField& field, const QString& caption);

    /// The code must be blank or stand in this field of a table. Without this, any code passes.
    KeyEditor& in(const TextField& code);
    /// The code must stand in this column of a table on the server (`pSqlview`), in rows that meet the condition when
    /// there is one. The typed code travels as a parameter.
    KeyEditor& onServer(const QString& table, const QString& column, const QString& psqlwhere = {});
    /// The record's own key: entered only while adding, and refused when it is on file.
    KeyEditor& own();
    /// The window that F2 or a double click opens at the typed code.
    KeyEditor& lookup(const QString& window, int row = 5, int column = 20);
    /// Lets a code that is not on file pass when this says so.
    KeyEditor& pexitcond(std::function<bool(const Text&)> accepts);
    /// As in grids and ranges (`bgetkey`): leading blanks are dropped, and with the query test of the settings the
    /// beginning of a code passes.
    KeyEditor& bare();
    /// Only a whole stored code passes, whatever the settings say.
    KeyEditor& whole();
    /// Typed letters become capitals, whatever the settings say.
    KeyEditor& upperCase();

    QString kindName() const override { return "fgetkey"; }

private:
    QString admit(const QString& text) const override;
    bool live() const override;
    bool accepts() override;
    void entered(Arrival arrival) override;
    bool isBare() const { return bare_ || inGrid(); }
    bool onFile(const Text& code) const;

    /// Nothing when the server cannot be reached.
    std::optional<bool> onServerFile(const Text& code) const;

    std::optional<TextField> code_;
    struct ServerColumn {
        QString table, column, psqlwhere;
    };
    std::optional<ServerColumn> server_;
    std::function<bool(const Text&)> pexitcond_;
    std::optional<Text> picked_; ///< needs no test while it stays in the box
    bool own_ = false;
    bool bare_ = false;
    bool whole_ = false;
    bool upperCase_ = false;
};

} // namespace revoz
