/*
 * Reduces an edited forecast document to its lines with an item and an amount, then passes it to
 * the common document save with the fields that tie lines to their head.
 */
#include "bank/rules/forecasts.h"

#include "bank/rules/documents.h"
#include "schema/ck.h"

namespace revoz {

bool isBlankItem(const Text& code) {
    return code.bytes().find_first_not_of(" -") == std::string::npos;
}

RowId saveForecast(Transaction& db, const Context& context, DocumentEdit document) {
    static const DocumentLines kind{{{pcashio.tradeno, pcashitem.tradeno},
                                     {pcashio.titleno, pcashitem.titleno},
                                     {pcashio.datadate, pcashitem.datadate}},
                                    pcashitem.line_no};
    // One amount is enough to keep a line: 0 and 50 stays, 0 and 0 goes.
    std::erase_if(document.lines, [](const Row& line) {
        return isBlankItem(line[pcashitem.itemno]) || (line[pcashitem.pricea] == 0 && line[pcashitem.priceb] == 0);
    });
    numberLines(document.lines, pcashitem.line_no);
    return saveDocument(db, context, kind, document);
}

} // namespace revoz
