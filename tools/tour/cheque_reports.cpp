// Filters that show more of each layout than the first values do.
#include "tour.h"

#include "cheques/rules/report_filters.h"

namespace revoz {
namespace {

Stop choosing(const NumberField& box, int value) {
    return {.prepare = [&box, value](Office&, Form& form) { form.set(box, value); }};
}

const AddStop pckin("pckin", choosing(filter::status, 3));
const AddStop pckout("pckout", choosing(filter::status, 3));
const AddStop pckage("pckage", choosing(filter::groups, 3));
const AddStop pckoage("pckoage", choosing(filter::groups, 3));
const AddStop pcheckout("pcheckout", {.arguments = [](Office& office) {
                            return Arguments{.given = KeyToShow{office.all(checkout.checkno).front()}};
                        }});

} // namespace
} // namespace revoz
