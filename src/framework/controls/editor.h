// A box for one field, on a form or in a column of a grid.
//
// The stored value, the cursor's buffer and the widget are separate. What is typed reaches the buffer when the box is
// left, and only if something was typed: a box that is merely passed through changes no byte.
#pragma once

#include "framework/controls/control.h"
#include "framework/layout.h"
#include "platform/tables/cursor.h"

class QBoxLayout;
class QLabel;

namespace revoz {

class Button;

class Editor : public Control {
public:
    // These describe the box. Those of a special kind, such as KeyEditor::in, come first in a chain.
    Editor& named(const QString& name);
    /// As wide as so many bytes of text, instead of as its field.
    Editor& width(int bytes);
    /// Shows its value and never takes the focus.
    Editor& readOnly();
    Editor& hidden(bool hidden = true);
    Editor& enabledWhen(std::function<bool()> condition);
    Editor& tip(const QString& text);
    /// A name box, a unit, a second box.
    Editor& beside(const Item& item);
    /// A small button right next to the box; F2 presses it too.
    Editor& with(Button& button);
    /// A button for the calendar, which writes the picked day into this date box.
    Editor& calendar();
    /// A double click, or F2, appends a stock phrase.
    Editor& phrases();
    /// A double click picks a picture file, or opens a spreadsheet file; the box holds the path.
    Editor& photo();
    Editor& spreadsheet();
    /// Where the settings ask for it, the Chinese keyboard layout is active in this box.
    Editor& pimemode7();

    /// Enter and leave hooks fire whether or not anything changed.
    Editor& onEnter(std::function<void()> hook);
    Editor& onLeave(std::function<void()> hook);
    /// Runs on leaving, with the value committed; false keeps the focus here. It says why itself.
    Editor& test(std::function<bool()> passes);
    /// After the user has changed the value.
    Editor& onChange(std::function<void()> hook);
    /// After each keystroke; see typed().
    Editor& onType(std::function<void()> hook);
    /// A double click, or F2.
    Editor& onPick(std::function<void()> action);
    Editor& onRightClick(std::function<void()> action);
    Editor& onCaptionRightClick(std::function<void()> action);

    const AnyField& field() const { return field_; }
    /// The small button beside the box that F2 presses, if any.
    Button* sideButton() const { return sideButton_; }
    /// As last committed.
    virtual Value value() const;
    void setValue(const Value& value);
    /// What stands in the box now, trimmed.
    virtual QString typed() const { return format(value()); }
    /// Writes what was typed to the field. Throws Error when it is no value for it.
    void commit();
    /// Takes the focus, with the caret behind the text, so that typing goes on from there.
    void focusAtEnd();

    // For grids.
    void becomeCell(Control& grid, Cursor& rows);
    bool inGrid() const { return grid_ != nullptr; }
    virtual QString format(const Value& value) const;
    /// In bytes of text.
    int displayWidth() const { return bytes_; }
    /// Whether the box uses this arrow key itself.
    virtual bool usesKey(int /*key*/) const { return false; }

    QString kindName() const override { return "getkey"; }
    QString caption() const override;
    void setCaption(const QString& caption) override;
    QWidget* frame() const override { return frame_; }
    QWidget* captionWidget() const override;
    bool enterable() const override;
    Control* outermost() override { return grid_ ? grid_ : this; }
    void entered(Arrival arrival) override;
    bool leave() override;
    void left() override;
    void discard() override;
    void refresh() override;
    bool keyPressed(QKeyEvent& key) override;
    bool clicked(QWidget& widget, QMouseEvent& mouse, bool arriving) override;
    bool rightClicked() override;

protected:
    Editor(Form& form, const AnyField& field, const QString& caption);

    /// Call once from the constructor. A width of 0 leaves the widget its own.
    void setInput(QWidget* input, int bytes);
    /// Call when the user has typed.
    void noteTyping();
    /// Call when the user has chosen: the value is committed at once.
    void noteChoice();
    /// Whether the state lets the box be entered.
    virtual bool live() const;

    virtual void show(const Value& value) = 0;
    /// Throws Error.
    virtual Value parse() const = 0;
    virtual void setLive(bool /*live*/) {}
    /// Whether there is text to select, cut and paste.
    virtual bool holdsText() const { return false; }
    virtual void selectAll() {}
    virtual void moveCaretToEnd() {}
    /// The kind's own leave test.
    virtual bool accepts() { return true; }

    /// What a double click does.
    std::function<void()> picker_;

private:
    class Caption;

    std::optional<Text> pathFromBoxOrUser();
    void switchKeyboard(bool chinese) const;

    AnyField field_;
    Caption* label_;
    QWidget* frame_;
    QBoxLayout* row_;
    Control* grid_ = nullptr;
    Cursor* rows_ = nullptr;
    Button* sideButton_ = nullptr;
    int bytes_ = 0;
    bool readOnly_ = false;
    bool chineseKeyboard_ = false;
    bool typing_ = false; ///< the widget holds something that is not committed
    std::optional<Value> shown_;
    std::vector<std::function<bool()>> tests_;
    std::function<void()> onEnter_, onLeave_, onChange_, onType_, onRightClick_;
};

} // namespace revoz
