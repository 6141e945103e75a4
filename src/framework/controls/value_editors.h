// Boxes for numbers and dates, and the box that only shows.
#pragma once

#include "framework/controls/text_editor.h"
#include "platform/values/picture.h"

namespace revoz {

/// An exact number under a picture. More decimals than the picture has are rounded; too many digits are refused.
class NumberEditor : public LineEditor {
public:
    NumberEditor(Form& form, const NumberField& field, const QString& caption, Picture picture);

    QString format(const Value& value) const override { return picture_.format(value.as<Decimal>()); }

protected:
    QString admit(const QString& text) const override;
    Value parse() const override;

private:
    Picture picture_;
};

/// A whole number between two limits, which the arrow keys and two small arrows step.
class SpinEditor : public NumberEditor {
public:
    SpinEditor(Form& form, const NumberField& field, const QString& caption, int least, int most);

    QString kindName() const override { return "spin"; }
    bool keyPressed(QKeyEvent& key) override;
    bool clicked(QWidget& widget, QMouseEvent& mouse, bool arriving) override;

private:
    Value parse() const override;
    void stepBy(int step);

    Range<Decimal> limits_;
};

class DateEditor : public LineEditor {
public:
    DateEditor(Form& form, const DateField& field, const QString& caption) : LineEditor(form, field, caption, 10) {}

    /// A key that takes every digit out of the box, such as a space or a letter over the whole date, does nothing:
    /// only Delete and Backspace empty a date.
    bool keyPressed(QKeyEvent& key) override;

private:
    QString admit(const QString& text) const override;
    Value parse() const override;
};

class DisplayEditor : public TextEditor {
public:
    DisplayEditor(Form& form, const TextField& as, const QString& caption, std::function<Text()> compute);

    QString kindName() const override { return {}; }
    Value value() const override { return compute_(); }

private:
    std::function<Text()> compute_;
};

} // namespace revoz
