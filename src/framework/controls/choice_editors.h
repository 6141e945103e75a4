// Boxes in which the user chooses. A choice is committed at once. A value that is none of the choices shows as
// nothing chosen, and stays as it is until the user chooses.
#pragma once

#include "framework/controls/editor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace revoz {

class CheckEditor : public Editor {
public:
    CheckEditor(Form& form, const AnyField& field, const QString& caption);

    static bool isTicked(const Value& value) { return value == Value(true) || value == Value(1); }
    void toggle();

    QString kindName() const override { return "chkbox"; }
    QString caption() const override;
    void setCaption(const QString& caption) override;
    bool keyPressed(QKeyEvent& key) override;

private:
    void show(const Value& value) override;
    Value parse() const override;

    QCheckBox* box_;
};

class OptionsEditor : public Editor {
public:
    OptionsEditor(Form& form, const NumberField& field, const QString& caption, const QStringList& choices, int perRow);

    QString kindName() const override { return "opkey"; }
    QString format(const Value& value) const override;
    QWidget* focusWidget() const override;
    bool usesKey(int key) const override { return key == Qt::Key_Left || key == Qt::Key_Right; }
    bool keyPressed(QKeyEvent& key) override;
    bool clicked(QWidget& widget, QMouseEvent& mouse, bool arriving) override;

private:
    void show(const Value& value) override;
    Value parse() const override { return chosen_; }
    void choose(int number);
    /// So many options on, going round, and past those that are hidden.
    int shownAfter(int number, int step) const;

    QStringList choices_;
    QButtonGroup* group_;
    int chosen_ = 0;
};

/// What the two drop-down boxes share: F2 opens the list.
class DropDownEditor : public Editor {
public:
    QString kindName() const override { return "combo"; }
    bool keyPressed(QKeyEvent& key) override;

protected:
    DropDownEditor(Form& form, const AnyField& field, const QString& caption, int bytes);

    QComboBox* box_;
};

class ChoiceEditor : public DropDownEditor {
public:
    ChoiceEditor(Form& form, const NumberField& field, const QString& caption, const QStringList& choices);

    QString format(const Value& value) const override;

private:
    void show(const Value& value) override;
    Value parse() const override;
};

class ComboEditor : public DropDownEditor {
public:
    ComboEditor(Form& form, const TextField& field, const QString& caption,
                const std::vector<std::pair<Text, Text>>& entries);

    QString typed() const override;

private:
    void show(const Value& value) override;
    Value parse() const override;
    void setLive(bool live) override;
    bool holdsText() const override { return true; }
    void selectAll() override;
};

} // namespace revoz
