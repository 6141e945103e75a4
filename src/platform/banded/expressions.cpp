/*
 * Compiles an expression's source into a function that is called again for each evaluation.
 * compile tries the cheap forms in turn, each answering with an empty function when the source is
 * not of its kind, and scripted takes the rest. The functions for columns and counters read this
 * object's public fields at the time of the call, so the object must stay in place while they are
 * in use, and `row` must be set before a column is read.
 */
#include "platform/banded/expressions.h"

#include <QRegularExpression>

namespace revoz::banded {

Expressions::Expressions(Shape shape, const Variables& variables, Library library, QString fileName)
    : shape_(std::move(shape)), library_(std::move(library)), fileName_(std::move(fileName)) {
    for (const auto& [name, value] : variables)
        variables_[name.toLower()] = value;
}

// Only the name asked for is lowered, so the shape's own column names must be in lower case. The
// result points into shape_.
const Column* Expressions::columnNamed(const QString& name) const {
    const auto column = std::ranges::find(shape_.columns(), name.toLower().toStdString(), &Column::name);
    return column == shape_.columns().end() ? nullptr : &*column;
}

// A column hides a counter of the same name, and a counter hides a variable. Counters are read at
// each call, while a variable's value is copied now.
Expressions::Compiled Expressions::named(const QString& name) const {
    if (const Column* column = columnNamed(name))
        return [this, column] { return row->valueAt(*column); };
    const QString lower = name.toLower();
    for (const auto& [counter, value] : {std::pair("recno", &recno), {"pageno", &pageno}, {"ntotpage", &nTotpage}}) {
        if (lower == counter)
            return [value = value] { return Value(*value); };
    }
    if (const auto variable = variables_.find(lower); variable != variables_.end())
        return [value = variable->second] { return value; };
    return {};
}

Expressions::Compiled Expressions::comparison(const QString& source) const {
    static const QRegularExpression pattern(R"(^(\w+)\s*([=!])=\s*(?:(-?\d{1,9})|'([^'\\]*)')$)");
    const auto match = pattern.match(source);
    const Compiled left = match.hasMatch() ? named(match.captured(1)) : nullptr;
    // Left to scripted, which records that the page total is read.
    if (!left || match.captured(1).toLower() == "ntotpage")
        return {};
    const Value right = match.hasCaptured(3) ? Value(match.captured(3).toInt()) : Value(Text::lossy(match.captured(4)));
    return [left, right, equal = match.captured(2) == "="] {
        const Value value = left();
        // Values of different types are compared as text, with dates in year, month, day order.
        const bool same = value.sameTypeAs(right)
                              ? value == right
                              : value.str(DateStyle::YearMonthDay) == right.str(DateStyle::YearMonthDay);
        return Value(same == equal);
    };
}

Expressions::Compiled Expressions::sum(const QString& source) const {
    static const QRegularExpression whole(R"(^\w+(\s*[+-]\s*\w+)+$)"), term(R"(([+-]?)\s*(\w+))");
    if (!whole.match(source).hasMatch())
        return {};
    std::vector<std::pair<const Column*, bool>> terms;
    for (const auto& match : term.globalMatch(source)) {
        const Column* column = columnNamed(match.captured(2));
        // The pattern also lets digits through as a term: "amount+1" ends here, as no column is
        // called "1", and goes to the script engine.
        if (!column || !column->blank().is<Decimal>())
            return {};
        terms.emplace_back(column, match.captured(1) == "-");
    }
    return [this, terms] {
        Decimal total;
        for (const auto& [column, subtracted] : terms) {
            const Decimal number = row->valueAt(*column).as<Decimal>();
            total += subtracted ? -number : number;
        }
        return Value(total);
    };
}

Expressions::Compiled Expressions::scripted(const QString& source, int line) {
    if (!host_) {
        host_ = std::make_unique<ScriptHost>();
        if (library_)
            library_(*host_);
    }
    // Names followed by a parenthesis are calls and are left to the engine. The others are defined
    // in the spelling used here, and before the source is compiled.
    static const QRegularExpression names(R"(\b[A-Za-z_]\w*\b(?!\s*\())");
    for (const auto& match : names.globalMatch(source)) {
        if (const Compiled value = named(match.captured()))
            host_->defineVariable(match.captured(), [value] { return toScript(value()); });
    }
    // Once set it stays set, whatever is compiled later.
    scriptsReadPageTotal = scriptsReadPageTotal || source.contains("ntotpage", Qt::CaseInsensitive);
    return [expression = host_->compile(source, fileName_, line)] {
        const QVariant result = expression();
        return result.typeId() == QMetaType::QString ? Value(Text::lossy(result.toString())) : fromScript(result);
    };
}

Expressions::Compiled Expressions::compile(const QString& source, int line) {
    const QString trimmed = source.trimmed();
    if (trimmed.isEmpty())
        return [] { return Value(); };
    if (Compiled plain = named(trimmed))
        return plain;
    if (Compiled compared = comparison(trimmed))
        return compared;
    if (Compiled added = sum(trimmed))
        return added;
    return scripted(trimmed, line);
}

} // namespace revoz::banded
