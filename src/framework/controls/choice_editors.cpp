/*
 * Shows a field's value as a tick, a set of options or a drop-down list, and turns the user's
 * choice back into a value. show() writes the widget and parse() reads the choice; noteChoice()
 * commits it at once, while text typed into a ComboEditor goes through noteTyping() and waits
 * until the box is left. Numbered choices count from 1, so 0 means that none is chosen. The
 * signals connected here come from the user alone, so show() sets off no commit.
 */
#include "framework/controls/choice_editors.h"

#include "framework/controls/text_editor.h"
#include "framework/look.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QtEvents>

namespace revoz {
namespace {

int widest(const QStringList& texts) {
    int bytes = 0;
    for (const QString& text : texts)
        bytes = std::max(bytes, big5::width(text));
    return bytes;
}

int numberOf(const Value& value) {
    return int(value.as<Decimal>().toInt());
}

/// An entry of a drop-down list, with its name in a second column.
class EntryPainter : public QStyledItemDelegate {
public:
    EntryPainter(QObject* parent, int codeWidth) : QStyledItemDelegate(parent), codeWidth_(codeWidth) {}

    // The name starts at codeWidth_, over the same row. Entries added without user data, as
    // ChoiceEditor does, leave that column empty.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->fillRect(option.rect, option.state & QStyle::State_Selected ? look::accentTint : QColor(Qt::white));
        painter->setPen(look::ink);
        painter->drawText(option.rect.adjusted(6, 0, 0, 0), Qt::AlignVCenter, index.data().toString());
        painter->setPen(look::muted);
        painter->drawText(option.rect.adjusted(codeWidth_, 0, 0, 0), Qt::AlignVCenter,
                          index.data(Qt::UserRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {codeWidth_, look::rowHeight};
    }

private:
    int codeWidth_;
};

} // namespace

CheckEditor::CheckEditor(Form& form, const AnyField& field, const QString& caption)
    : Editor(form, field, {}), box_(new QCheckBox(caption)) {
    setInput(box_, 0);
    // Must follow setInput(), which names the box after its label, and that is empty here.
    box_->setAccessibleName(caption);
    box_->setFixedHeight(look::boxHeight);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { noteChoice(); });
}

QString CheckEditor::caption() const {
    return box_->text();
}

void CheckEditor::setCaption(const QString& caption) {
    box_->setText(caption);
}

// The refresh comes first so that the tick turns over from the current value, which in a grid
// belongs to the cursor's current row. QCheckBox::toggle() emits no clicked signal, hence the call
// of noteChoice().
void CheckEditor::toggle() {
    refresh();
    box_->toggle();
    noteChoice();
}

// Up and Down are used up without changing the tick.
bool CheckEditor::keyPressed(QKeyEvent& key) {
    if (key.key() == Qt::Key_Space)
        toggle();
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
}

void CheckEditor::show(const Value& value) {
    box_->setChecked(isTicked(value));
}

// A flag field gets a bool, a number field 0 or 1; isTicked() accepts both forms.
Value CheckEditor::parse() const {
    return field().type == FieldType::Flag ? Value(box_->isChecked()) : Value(int(box_->isChecked()));
}

OptionsEditor::OptionsEditor(Form& form, const NumberField& field, const QString& caption, const QStringList& choices,
                             int perRow)
    : Editor(form, field, caption), choices_(choices) {
    auto* box = new QWidget;
    auto* table = new QGridLayout(box);
    table->setContentsMargins(0, 0, 0, 0);
    table->setHorizontalSpacing(look::gap);
    table->setVerticalSpacing(0);
    table->setAlignment(Qt::AlignVCenter); // a taller row leaves the options together, not spread over its height
    group_ = new QButtonGroup(box);
    group_->setExclusive(false); // so that none can be chosen
    // Without a positive perRow all options share one row. With 5 choices and perRow 2, the last
    // one (i = 4) lands in row 2, column 0, and has the id 5.
    const int across = perRow > 0 ? perRow : int(choices.size());
    for (int i = 0; i < choices.size(); ++i) {
        auto* option = new QRadioButton(choices[i]);
        option->setAutoExclusive(false);
        option->setFixedHeight(look::boxHeight);
        group_->addButton(option, i + 1);
        table->addWidget(option, i / across, i % across);
    }
    setInput(box, 0);
}

// QStringList::value() gives an empty text for an index out of range, so 0 and unknown numbers
// show nothing.
QString OptionsEditor::format(const Value& value) const {
    return choices_.value(numberOf(value) - 1);
}

// The widget set by setInput() is just the container, so the focus goes to the chosen option, or
// to the first when none is chosen.
QWidget* OptionsEditor::focusWidget() const {
    return group_->button(group_->button(chosen_) ? chosen_ : 1);
}

// The group is not exclusive, so each option is set or cleared here; a number without an option
// clears them all.
void OptionsEditor::show(const Value& value) {
    chosen_ = numberOf(value);
    for (QAbstractButton* option : group_->buttons())
        option->setChecked(group_->id(option) == chosen_);
}

// chosen_ is set first because both focusWidget() and parse() read it. The marks follow when the
// commit leads to show(); if the commit fails, show() restores the old number.
void OptionsEditor::choose(int number) {
    chosen_ = number;
    focusWidget()->setFocus();
    noteChoice();
}

// Going back is a step of count - 1. With 4 options, 4 and step 1 give (3 + 1 + 4) % 4 + 1 = 1,
// and 1 and step 3 give 7 % 4 + 1 = 4. At least one option must not be hidden, since the loop ends
// only there.
int OptionsEditor::shownAfter(int number, int step) const {
    const int count = int(choices_.size());
    do
        number = (number - 1 + step + count) % count + 1;
    while (group_->button(number)->isHidden());
    return number;
}

// With nothing chosen, now is 0: Right or Down starts at the first shown option, Left or Up steps
// back from 1 to the last shown. Text that is no number becomes digit 0 and matches no option.
bool OptionsEditor::keyPressed(QKeyEvent& key) {
    const int count = int(choices_.size()), now = group_->button(chosen_) ? chosen_ : 0;
    const int digit = foldFullWidth(key.text()).toInt();
    if (key.key() == Qt::Key_Right || key.key() == Qt::Key_Down)
        choose(shownAfter(now, 1));
    else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Up)
        choose(shownAfter(std::max(now, 1), count - 1));
    else if (key.key() == Qt::Key_Space)
        choose(std::max(now, 1));
    else if (digit >= 1 && digit <= count && !group_->button(digit)->isHidden())
        choose(digit);
    else
        return false;
    return true;
}

// A click between the options is used up but chooses nothing.
bool OptionsEditor::clicked(QWidget& widget, QMouseEvent&, bool) {
    if (auto* option = qobject_cast<QAbstractButton*>(&widget))
        choose(group_->id(option));
    return true;
}

DropDownEditor::DropDownEditor(Form& form, const AnyField& field, const QString& caption, int bytes)
    : Editor(form, field, caption), box_(new QComboBox) {
    // The box is two bytes wider than its text, while the list's second column starts at the width
    // of the text alone.
    setInput(box_, bytes + 2);
    box_->setMaxVisibleItems(14);
    box_->setItemDelegate(new EntryPainter(box_, look::widthFor(bytes)));
    QObject::connect(box_, &QComboBox::activated, box_, [this] { noteChoice(); });
}

// F2 belongs to the list here, in place of the picker or side button that Editor would run.
bool DropDownEditor::keyPressed(QKeyEvent& key) {
    if (key.key() == Qt::Key_F2)
        box_->showPopup();
    return key.key() == Qt::Key_F2;
}

ChoiceEditor::ChoiceEditor(Form& form, const NumberField& field, const QString& caption, const QStringList& choices)
    : DropDownEditor(form, field, caption, widest(choices) + 1) {
    box_->addItems(choices);
}

QString ChoiceEditor::format(const Value& value) const {
    return box_->itemText(numberOf(value) - 1);
}

// Index and number differ by one: 0 becomes index -1, which clears the box, and parse() turns -1
// back into 0.
void ChoiceEditor::show(const Value& value) {
    box_->setCurrentIndex(numberOf(value) - 1);
}

Value ChoiceEditor::parse() const {
    return box_->currentIndex() + 1;
}

ComboEditor::ComboEditor(Form& form, const TextField& field, const QString& caption,
                         const std::vector<std::pair<Text, Text>>& entries)
    : DropDownEditor(form, field, caption, field.width) {
    // Must come first: the completer and lineEdit() exist only for an editable combo box.
    box_->setEditable(true);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setCompleter(nullptr); // it would turn a typed code into a longer one
    int nameBytes = 0;
    for (const auto& [code, name] : entries) {
        box_->addItem(code.str(), name.str());
        nameBytes = std::max(nameBytes, name.width());
    }
    // The painter's size hint covers the code column alone, so the room for the names is added
    // here.
    box_->view()->setMinimumWidth(look::widthFor(field.width) + look::widthFor(nameBytes));
    QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, box_, [this] {
        // Cut before noteTyping(), so that the onType_ hook sees the text at its allowed length.
        limitBytes(*box_->lineEdit(), this->field().width);
        noteTyping();
    });
}

QString ComboEditor::typed() const {
    return box_->currentText().trimmed();
}

// The index goes first, because changing it rewrites the text. A code that is not in the list gets
// index -1 and still stands in the box as text.
void ComboEditor::show(const Value& value) {
    box_->setCurrentIndex(box_->findText(format(value)));
    box_->setEditText(format(value));
}

// Text that matches an entry exactly is kept as it is, full-width characters included; other text
// is folded.
Value ComboEditor::parse() const {
    return box_->findText(box_->currentText()) >= 0 ? box_->currentText() : foldFullWidth(box_->currentText());
}

void ComboEditor::setLive(bool live) {
    box_->lineEdit()->setReadOnly(!live);
}

void ComboEditor::selectAll() {
    box_->lineEdit()->selectAll();
}

} // namespace revoz
