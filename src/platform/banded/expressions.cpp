#include "platform/banded/expressions.h"

#include <QRegularExpression>

namespace revoz::banded {

Expressions::Expressions(Shape shape, const Variables& variables, Library library, QString fileName)
    : shape_(std::move(shape)), library_(std::move(library)), fileName_(std::move(fileName)) {
    for (const auto& [name, value] : variables)
        variables_[name.toLower()] = value;
}

Expressions::Compiled Expressions::named(const QString& name) const {
    const QString lower = name.toLower();
    const auto column = std::ranges::find(shape_.columns(), lower.toStdString(), &Column::name);
    if (column != shape_.columns().end())
        return [this, column = &*column] { return row->valueAt(*column); };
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
    if (!left || match.captured(1).toLower() == "ntotpage")
        return {};
    const Value right = match.hasCaptured(3) ? Value(match.captured(3).toInt()) : Value(Text::lossy(match.captured(4)));
    return [left, right, equal = match.captured(2) == "="] {
        const Value value = left();
        const bool same = value.sameTypeAs(right)
                              ? value == right
                              : value.str(DateStyle::YearMonthDay) == right.str(DateStyle::YearMonthDay);
        return Value(same == equal);
    };
}

Expressions::Compiled Expressions::scripted(const QString& source, int line) {
    if (!host_) {
        host_ = std::make_unique<ScriptHost>();
        if (library_)
            library_(*host_);
    }
    static const QRegularExpression names(R"(\b[A-Za-z_]\w*\b(?!\s*\())");
    for (const auto& match : names.globalMatch(source)) {
        if (const Compiled value = named(match.captured()))
            host_->defineVariable(match.captured(), [value] { return toScript(value()); });
    }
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
    return scripted(trimmed, line);
}

} // namespace revoz::banded
