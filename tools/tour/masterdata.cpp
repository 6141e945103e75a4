/*
 * Gives the tour what a few lookup and address forms need before they can be pictured. The list
 * stops query the data when their form is visited, not at start-up, and pass the rows on as a
 * shared Listing; the address stop types into the open form instead. The scene changes marks and
 * puts them back.
 */
#include "tour.h"

#include "masterdata/rules/address_tree.h"
#include "masterdata/rules/text_search.h"

namespace revoz {
namespace {

Arguments listing(ResultSet rows) {
    return {.given = Listing{std::make_shared<ResultSet>(std::move(rows))}};
}

Stop hits(const TextField& name, const char* part) {
    return {.arguments = [name, part](Office& office) { return listing(rowsContaining(office.app.data, name, part)); }};
}

const AddStop lookctm("lookctm", hits(ctm.ctmname, "股份"));
const AddStop looksup("looksup", hits(sup.supname, "股份"));
const AddStop looktbank("looktbank", hits(tbank.bankname, "分行"));
const AddStop seekcity1("seekcity1",
                        {.arguments = [](Office& office) { return listing(childrenOf(office.app.data, "200001")); }});
const AddStop getaddr("getaddr", {.prepare = [](Office&, Form& form) { type(form, "10091臺北市中正區青禾路12號"); }});

const AddScene userFields("ctm-user-fields", [](Office& office, const auto& photograph) {
    const Marks before = office.app.marks;
    office.app.marks.put(mark::customerCaptions, Text("會員編號"));
    // Later screens share these marks, so the five fields must not stay shown.
    for (int field = 0; field < 5; ++field)
        office.app.marks.put(mark::customerShown[field], '1');
    office.with("ctm", photograph);
    office.app.marks = before;
});

} // namespace
} // namespace revoz
