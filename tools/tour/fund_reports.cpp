// Filters that show the bank statements and the forecast reports with rows in them.
#include "tour.h"

#include "bank/rules/fund_filters.h"

namespace revoz {
namespace {

Stop oneAccount(int daysBack) {
    return {.prepare = [daysBack](Office& office, Form& form) {
        form.set(filter::account, "A01");
        form.set(filter::period, {office.app._xtoday - daysBack, office.app._xtoday});
        form.set(filter::balanceDate, office.app._xtoday - daysBack);
    }};
}

const AddStop pacclist("pacclist", oneAccount(120));
const AddStop padjust("padjust", oneAccount(90));
const AddStop pbalance("pbalance", {.prepare = [](Office&, Form& form) { form.set(filter::safety, 3); }});
const AddStop pmonlist("pmonlist", {.prepare = [](Office& office, Form& form) {
                           form.set(filter::period.to, office.app._xtoday + 45);
                       }});

} // namespace
} // namespace revoz
