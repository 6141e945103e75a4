// The makers of a form's controls.
#include "framework/form.h"

#include "core/lookups.h"
#include "core/server_access.h"
#include "framework/controls/choice_editors.h"
#include "framework/controls/memo_editor.h"
#include "framework/controls/pages.h"
#include "framework/controls/value_editors.h"
#include "platform/tables/result_set.h"

namespace revoz {
namespace {

/// Puts the end box beside the start box.
void joinRange(Editor& start, Editor& end) {
    // Commits first, so that a start still being typed is copied too. The references stay good
    // because the form owns both boxes.
    const auto copyStart = [&start, &end] {
        start.commit();
        end.setValue(start.value());
    };
    start.beside(end).onCaptionRightClick(copyStart);
    end.captionWidget()->setProperty("rangeJoin", true); // a card stands its ranges' "至" in one column
    end.onCaptionRightClick(copyStart).onRightClick(copyStart);
}

} // namespace

// Takes ownership. The order of making settles the numbers: a range's two key fields, if made
// first, become "fgetkey1" and "fgetkey2". A key field put in before them shifts both names, and
// with them the box that F5 reaches.
void Form::adopt(Control* control) {
    controls_.emplace_back(control);
    // Counted names, such as "fgetkey1" for the first key field, are what F5 to F7 go by.
    if (const QString kind = control->kindName(); !kind.isEmpty())
        control->addName(kind + QString::number(++kindCounts_[kind]));
}

// If several controls answer to the name, the first one made wins.
Control* Form::control(const QString& name) const {
    const auto found = std::ranges::find_if(controls_, [&](const auto& control) { return control->isNamed(name); });
    return found == controls_.end() ? nullptr : found->get();
}

// Compares symbols, not tables, and then whether both fields bind to the record or both to the
// panel. Boxes inside a grid are passed over. Unlike control(), it throws when nothing matches.
Editor& Form::editor(const AnyField& field) const {
    for (const auto& control : controls_) {
        if (auto* editor = dynamic_cast<Editor*>(control.get());
            editor && editor->field().symbol == field.symbol && !editor->inGrid() &&
            onRecord(editor->field()) == onRecord(field)) // a filter box and a record's box may share a name
            return *editor;
    }
    throw std::logic_error("the form has no box for " + field.name());
}

TextEditor& Form::text(const TextField& field, const QString& caption) {
    return make<TextEditor>(field, caption);
}

TextEditor& Form::password(const TextField& field, const QString& caption) {
    return text(field, caption).secret();
}

KeyEditor& Form::key(const TextField& field, const QString& caption) {
    return make<KeyEditor>(field, caption);
}

Editor& Form::memo(const TextField& field, const QString& caption, int lines) {
    return make<MemoEditor>(field, caption, lines);
}

Editor& Form::date(const DateField& field, const QString& caption) {
    return make<DateEditor>(field, caption);
}

// The decimals are read once, when the box is made.
Editor& Form::amount(const NumberField& field, const QString& caption, int pictureWidth) {
    return number(field, caption, getpiccomma(pictureWidth, app.marks.amountDecimals()));
}

Editor& Form::number(const NumberField& field, const QString& caption, const QString& picture) {
    return make<NumberEditor>(field, caption,
                              Picture::parse(picture.isEmpty() ? getimk(field.width, field.decimals) : picture));
}

Editor& Form::spin(const NumberField& field, const QString& caption, int least, int most) {
    return make<SpinEditor>(field, caption, least, most);
}

Editor& Form::check(const AnyField& field, const QString& caption) {
    return make<CheckEditor>(field, caption);
}

Editor& Form::options(const NumberField& field, const QString& caption, const QStringList& choices, int perRow) {
    return make<OptionsEditor>(field, caption, choices, perRow);
}

Editor& Form::choice(const NumberField& field, const QString& caption, const QStringList& choices) {
    return make<ChoiceEditor>(field, caption, choices);
}

Editor& Form::combo(const TextField& field, const QString& caption, const std::vector<std::pair<Text, Text>>& entries) {
    return make<ComboEditor>(field, caption, entries);
}

// `code` must belong to a table, as its table pointer is dereferenced, and `name` is read from the
// same row. The list is read once, here, so codes added to the table later do not appear in the
// box.
Editor& Form::combo(const TextField& field, const QString& caption, const TextField& code, const TextField& name) {
    auto entries = app.data.read([&](Reader& db) {
        std::vector<std::pair<Text, Text>> all;
        for (const Row& row : db.all(*code.table))
            all.emplace_back(row[code], row[name]);
        return all;
    });
    // Sorts by code alone; rows with equal codes keep the order in which the table gave them.
    std::ranges::stable_sort(entries, {}, &std::pair<Text, Text>::first);
    return combo(field, caption, entries);
}

Editor& Form::display(const TextField& as, const QString& caption, std::function<Text()> compute) {
    return make<DisplayEditor>(as, caption, std::move(compute));
}

Editor& Form::nameOf(const TextField& field, const TextField& code, const TextField& name, const QString& caption) {
    // A refresh follows every change of the record, so the name is looked up only when the code or the state is new.
    using Known = std::tuple<Text, FormState, Text>;
    // The lambda outlives this call, so it holds copies of the fields; `known` lives inside it
    // from one refresh to the next.
    return display(name, caption, [=, this, known = std::optional<Known>()]() mutable {
        const Text wanted = get(field);
        // With code "A01" on show, ten refreshes cost one lookup, and a change to "A02" or to
        // another state costs one more. A name altered in the master table waits for such a
        // change. An empty code is remembered too, with a blank name and no lookup.
        if (!known || std::get<0>(*known) != wanted || std::get<1>(*known) != state())
            known = {wanted, state(), wanted.empty() ? Text() : getfldname(app.data, wanted, code, name)};
        return std::get<2>(*known);
    });
}

// Returns the start box, so calls chained on the result act on that box; the end box is found
// through editor(range.to).
Editor& Form::dateRange(const RangeFields<Date>& range, const QString& caption) {
    Editor& start = date(range.from, caption);
    joinRange(start, date(range.to, "至"));
    return start;
}

KeyEditor& Form::codeRange(const RangeFields<Text>& range, const QString& caption, const TextField& code,
                           const QString& lookup) {
    KeyEditor& start = key(range.from, caption).in(code).lookup(lookup).bare();
    // The extent set below is taken while the form is being built, so a code filed afterwards can
    // lie outside the preset range.
    joinRange(start, key(range.to, "至").in(code).lookup(lookup).bare());
    set(range, extent(code));
    return start;
}

KeyEditor& Form::serverCodeRange(const RangeFields<Text>& range, const QString& caption, const QString& table,
                                 const QString& column) {
    KeyEditor& start = key(range.from, caption).onServer(table, column).bare();
    joinRange(start, key(range.to, "至").onServer(table, column).bare());
    // Runs after both boxes exist, so a failed query costs only the preset values.
    if (const auto ends = serverExtent(app, table, column))
        set(range, *ends);
    return start;
}

Button& Form::button(const QString& caption, std::function<void()> action) {
    return make<Button>(caption, std::move(action));
}

Button& Form::pictureButton(const QString& picture, const QString& tip, std::function<void()> action) {
    return button({}, std::move(action)).picture(picture).tip(tip);
}

Grid& Form::grid(Cursor& rows, std::vector<GridColumn> columns) {
    return make<Grid>(rows, std::move(columns));
}

Item Form::pages(const std::vector<std::pair<QString, Item>>& pages) {
    return make<Pages>(pages);
}

// Call this before the form is prepared: prepare() collects the tab order once, and at that moment
// also takes Qt's own focus policy from the widgets inside the form.
Control& Form::custom(QWidget* widget) {
    return make<CustomControl>(widget);
}

} // namespace revoz
