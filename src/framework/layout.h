// How a form's controls are arranged. There are no pixel positions, and the tab order is the order of writing.
#pragma once

#include "framework/controls/control.h"

namespace revoz {

/// Anything that can be placed: a control with its caption, a plain widget, or one of the arrangements below.
class Item {
public:
    Item(Control& control) : caption_(control.captionWidget()), body_(control.frame()) {}
    Item(QWidget* widget) : body_(widget) {}
    /// Anything under a caption of its own, which lines up with those of the boxes.
    Item(QWidget* caption, const Item& body) : caption_(caption), body_(body.whole()) {}

    QWidget* caption() const { return caption_; }
    QWidget* body() const { return body_; }
    /// Caption and body side by side.
    QWidget* whole() const;

protected:
    Item() = default;

    QWidget* caption_ = nullptr;
    QWidget* body_ = nullptr;
};

/// Text that belongs to no box.
Item note(const QString& text);
/// Takes up the spare room of a Beside or a Stack; in a Line, it leaves its place empty.
Item space();
/// An upright rule between groups of buttons.
Item divider();

/// Boxes side by side. Within a section, the nth boxes of all lines stand in one column, and the last box of a
/// short line takes the room that is left.
struct Line {
    Line(std::initializer_list<Item> items) : cells(items) {}
    explicit Line(std::vector<Item> items) : cells(std::move(items)) {}
    std::vector<Item> cells;
};

/// A card of lines. The title can be empty.
struct Section : Item {
    Section(const QString& title, const std::vector<Line>& lines);
    template <std::same_as<Line>... Lines>
    Section(const QString& title, const Lines&... lines) : Section(title, std::vector<Line>{lines...}) {}
};

/// One below the other.
struct Stack : Item {
    Stack(std::initializer_list<Item> items) : Stack(std::vector<Item>(items)) {}
    explicit Stack(const std::vector<Item>& items);
};

/// One beside the other.
struct Beside : Item {
    Beside(std::initializer_list<Item> items) : Beside(std::vector<Item>(items)) {}
    explicit Beside(const std::vector<Item>& items);
};

/// Rows of sections whose edges line up.
struct Cards : Item {
    Cards(std::initializer_list<Line> rows);
};

/// A row of flat buttons, close together.
struct Bar : Item {
    Bar(std::initializer_list<Item> items) : Bar(std::vector<Item>(items)) {}
    explicit Bar(const std::vector<Item>& items);
};

std::vector<Control*> controlsInReadingOrder(QWidget* root);

} // namespace revoz
