// Boxes of one line.
#pragma once

#include "framework/controls/editor.h"

class QLineEdit;

namespace revoz {

class LineEditor : public Editor {
public:
    QString typed() const override;
    bool usesKey(int key) const override;
    void left() override;

protected:
    LineEditor(Form& form, const AnyField& field, const QString& caption, int bytes);

    /// What is left of a text after the characters that cannot stand in this box are dropped or turned.
    virtual QString admit(const QString& text) const = 0;

    void show(const Value& value) override;
    void setLive(bool live) override;
    bool holdsText() const override { return true; }
    void selectAll() override;
    void moveCaretToEnd() override;

    QLineEdit* box_;
};

/// Takes as many Big5 bytes as its field has.
class TextEditor : public LineEditor {
public:
    TextEditor(Form& form, const TextField& field, const QString& caption);

    /// "9" takes a digit and "X" anything; other characters are put in by themselves, and stored: "9999-XXX".
    TextEditor& mask(const QString& mask);
    TextEditor& secret();

protected:
    QString admit(const QString& text) const override;
    Value parse() const override;

private:
    QString mask_;
};

/// Cuts what was just typed so that the box's text fits so many bytes.
void limitBytes(QLineEdit& box, int bytes);

} // namespace revoz
