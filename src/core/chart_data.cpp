#include "core/chart_data.h"

#include "platform/tables/free_table.h"

namespace revoz {

QString chartData(const ResultSet& rows, const QString& categoryCaption, const QString& categoryField,
                  const QStringList& seriesFields) {
    QString data = " \t" + categoryCaption + "\r\n";
    for (const Row& row : rows) {
        const Column* category = row.shape().find(categoryField.trimmed().toLower().toStdString());
        data += category ? row.valueAt(*category).str(DateStyle::YearMonthDay).trimmed() : QString();
        for (const QString& name : seriesFields) {
            const Column* series = row.shape().find(name.trimmed().toLower().toStdString());
            const Value value = series ? row.valueAt(*series) : Value(Decimal());
            data += '\t' + QString::fromStdString(value.is<Decimal>() ? value.as<Decimal>().fixed(0) : "0");
        }
        data += "\r\n";
    }
    return data;
}

void Gengraph(Context& context, const ResultSet& rows, int seriesCount, const QString& categoryCaption,
              const QString& categoryField, const QString& seriesFields, const Path& templateTable, const Path& output,
              int kind) {
    const QStringList series = seriesFields.split(',').mid(0, std::max(seriesCount, 0));
    std::vector<Row> copied;
    Shape shape;
    {
        FreeTable source(templateTable);
        shape = source.shape();
        for (const Row& row : source.rows())
            copied.push_back(row);
    }
    FreeTable::create(output, shape, copied);
    FreeTable chart(output, FreeTable::Access::Exclusive);
    const QString data = chartData(rows, categoryCaption, categoryField, series);
    context.say(msg::chartBusy);
    std::vector<Row> stored;
    for (const Row& row : chart.rows())
        stored.push_back(row);
    for (const Row& row : stored) {
        if (kind != 0 && int(row.id().record) != kind) {
            chart.remove(row);
            continue;
        }
        Row changed = row;
        changed.set(TextField::memo("olegraph"), Text::lossy(data));
        chart.update(changed);
    }
    context.say(msg::chartDone);
}

} // namespace revoz
