// One pass over the rows turns a layout into pages.
#pragma once

#include "platform/banded/document.h"
#include "platform/banded/expressions.h"

namespace revoz::banded {

/// What a run needs to know besides its rows.
struct Surroundings {
    Variables variables;
    DateStyle dateStyle = DateStyle::Taiwan;
    int amountDecimals = 0;
    Expressions::Library library;
    /// A picture by the name a layout gives it; a null image when there is none.
    std::function<QImage(const QString&)> picture;
    std::function<void(std::size_t rowsDone)> progress;
};

/// With no rows, the headings and the summary print once. Totals are exact. Throws ScriptError.
Document paginate(const Layout& layout, const Shape& shape, const std::vector<Row>& rows,
                  const Surroundings& surroundings);

} // namespace revoz::banded
