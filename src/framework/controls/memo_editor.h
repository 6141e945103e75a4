// A box of several lines (`textget`). It can be scrolled in every state.
#pragma once

#include "framework/controls/editor.h"

class QPlainTextEdit;

namespace revoz {

class MemoEditor : public Editor {
public:
    MemoEditor(Form& form, const TextField& field, const QString& caption, int lines);

    QString kindName() const override { return "textget"; }
    QString typed() const override;
    bool takesEnter() const override { return true; }
    bool scrolls() const override { return true; }

private:
    void show(const Value& value) override;
    Value parse() const override;
    void setLive(bool live) override;
    bool holdsText() const override { return true; }
    void moveCaretToEnd() override;

    QPlainTextEdit* box_;
};

} // namespace revoz
