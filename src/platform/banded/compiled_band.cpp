/*
 * Prepares one item of a report band and yields its printed form. The constructor compiles the
 * expressions once; each later call evaluates them anew. accumulate() takes the current value into
 * the total, evaluate() prints the total as it stands, and restart() clears it, so a row must be
 * accumulated before a total that is to include it is evaluated. An item has either a `value_` or
 * a list of `parts_`.
 */
#include "platform/banded/compiled_band.h"

#include <QRegularExpression>

namespace revoz::banded {
namespace {

using Kind = LayoutItem::Kind;
using Total = LayoutItem::Total;

bool isPageTotal(const QString& expression) {
    return expression.trimmed().compare("ntotpage", Qt::CaseInsensitive) == 0;
}

/// None unless the variable holds one digit.
int decimalsIn(const Variables& variables, const QString& name) {
    // "2" gives 2, while "10", an unknown variable or a character that is no digit gives 0.
    for (const auto& [variable, value] : variables) {
        const QString digit = value.str(DateStyle::YearMonthDay);
        if (variable.compare(name, Qt::CaseInsensitive) == 0 && digit.size() == 1)
            return digit.toInt();
    }
    return 0;
}

// The level is a group's number from 1 up, 0 for the page, -1 for the whole report and INT_MAX for
// any group. Without an explicit reset the band decides: in a band of group 2 it is 2, in a page
// footer 0, elsewhere -1.
int restartLevelOf(const LayoutItem& item, const Band& band) {
    switch (item.reset) {
    case LayoutItem::Reset::Group: return band.group > 0 ? band.group : INT_MAX; // outside its bands: with any group
    case LayoutItem::Reset::Page: return 0;
    case LayoutItem::Reset::Report: return -1;
    default: return band.group > 0 ? band.group : band.kind == Band::Kind::PageFooter ? 0 : -1;
    }
}

} // namespace

CompiledItem::CompiledItem(const LayoutItem& item, const Band& band, int style, Expressions& expressions,
                           const Surroundings& surroundings)
    : item(item), surroundings_(surroundings), band_(band.kind), style_(style),
      restartLevel_(restartLevelOf(item, band)) {
    if (item.picture == "amount")
        picture_ = Picture{1, surroundings.amountDecimals, true};
    else if (item.picture.startsWith("amount:"))
        picture_ = Picture{1, decimalsIn(surroundings.variables, item.picture.section(':', 1)), true};
    else if (!item.picture.isEmpty())
        picture_ = Picture::parse(item.picture);
    if (!item.when.isEmpty())
        when_ = expressions.compile(item.when, item.line);
    if (!item.counting.isEmpty())
        counting_ = expressions.compile(item.counting, item.line);

    // The page total becomes a mark in the text instead of an expression. `value_` then stays
    // empty, so accumulate() passes the item over.
    if (item.kind != Kind::Field)
        compileText(expressions);
    else if (isPageTotal(item.source))
        parts_.emplace_back(QString(pageTotalMark));
    else
        value_ = expressions.compile(item.source, item.line);
}

// Splits the text into literal pieces and expressions: "A{n}B" becomes "A", the compiled n and
// "B". Empty braces do not match and stay as text.
void CompiledItem::compileText(Expressions& expressions) {
    static const QRegularExpression braces(R"(\{([^{}]+)\})");
    qsizetype done = 0;
    for (const auto& match : braces.globalMatch(item.source)) {
        parts_.emplace_back(item.source.mid(done, match.capturedStart() - done));
        if (isPageTotal(match.captured(1)))
            parts_.emplace_back(QString(pageTotalMark));
        else
            parts_.emplace_back(expressions.compile(match.captured(1), item.line));
        done = match.capturedEnd();
    }
    parts_.emplace_back(item.source.mid(done));
}

void CompiledItem::accumulate() {
    if (!value_ || (counting_ && counting_().blank()))
        return;
    // The order of the cases matters: a count never evaluates the value, and Last accepts any
    // type, so both must come before the test for a number.
    if (item.total == Total::Count)
        total_ = total_.as<Decimal>() + 1;
    else if (const Value value = value_(); item.total == Total::Last)
        total_ = value;
    else if (value.is<Decimal>())
        total_ = total_.as<Decimal>() + value.as<Decimal>();
    else
        throw Error("報表的合計欄位不是數值(" + item.source.toStdString() + ")");
}

void CompiledItem::restart(int level) {
    // A level clears only its own totals, plus those of INT_MAX when it is a group. Ending groups
    // 1 and 2 together therefore takes a call for each.
    if (restartLevel_ == level || (restartLevel_ == INT_MAX && level > 0))
        total_ = Decimal();
}

QString CompiledItem::format(const Value& value) const {
    if (item.blankWhenZero && value.blank())
        return {};
    // The picture applies to numbers only; other values, and numbers without a picture, are
    // written in the surroundings' date style.
    return picture_ && value.is<Decimal>() ? picture_->format(value.as<Decimal>()) : value.str(surroundings_.dateStyle);
}

PlacedItem CompiledItem::evaluate() const {
    PlacedItem placed{item.kind, item.box, style_};
    placed.band = band_;
    if (value_) {
        placed.value = item.total == Total::None ? value_() : total_;
        placed.text = format(placed.value);
    }
    for (const auto& part : parts_)
        placed.text += part.index() == 0 ? std::get<0>(part) : format(std::get<1>(part)());
    // The text of a picture item tells which image to fetch. exchange() empties it, so that it is
    // not left beside the image.
    if (item.kind == Kind::Picture && surroundings_.picture)
        placed.image = surroundings_.picture(std::exchange(placed.text, {}));
    return placed;
}

} // namespace revoz::banded
