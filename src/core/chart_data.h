// Data for a chart: the rows of a result as tab-separated text, put into the chart field of a copy of a template.
#pragma once

#include "core/context.h"

namespace revoz {

/// A line of a blank, a tab and the category caption; then for each row the category and each series as a whole
/// number, tab-separated, each line ending with CR LF.
QString chartData(const ResultSet& rows, const QString& categoryCaption, const QString& categoryField,
                  const QStringList& seriesFields);

/// Copies the template table (one row for each kind of chart) to `output`, keeps only the row of `kind` unless it is
/// 0, and stores the chart data in its memo `olegraph`. `seriesFields` is a list separated by commas, of which the
/// first `seriesCount` count. Throws Error.
void Gengraph(Context& context, const ResultSet& rows, int seriesCount, const QString& categoryCaption,
              const QString& categoryField, const QString& seriesFields, const Path& templateTable, const Path& output,
              int kind);

} // namespace revoz
