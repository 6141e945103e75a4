#include "bank/rules/forecasts.h"

#include "bank/rules/documents.h"
#include "schema/ck.h"

namespace revoz {

bool isBlankItem(const Text& code) {
    return code.bytes().find_first_not_of(" -") == std::string::npos;
}

void prepareForecastLines(const Row& head, std::vector<Row>& lines) {
    std::erase_if(lines, [](const Row& line) {
        return isBlankItem(line[pcashitem.itemno]) || (line[pcashitem.pricea] == 0 && line[pcashitem.priceb] == 0);
    });
    numberLines(lines, pcashitem.line_no);
    for (Row& line : lines) {
        line.set(pcashitem.tradeno, head[pcashio.tradeno])
            .set(pcashitem.titleno, head[pcashio.titleno])
            .set(pcashitem.datadate, head[pcashio.datadate]);
    }
}

} // namespace revoz
