// What the cheque reports print, against figures that Python works out from the table files.
#include "cheques/rules/report_filters.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

using Boxes = std::vector<std::pair<AnyField, Value>>;
using Kind = banded::Band::Kind;

// Checks the figures of the cheque reports against a second calculation in Python. The fixture
// roughens the sample data and stores it; run() takes the report from its form, column() and
// figures() turn it into lines of text, and workedOut() puts this script before a test's own and
// runs both on the same table files. The two texts must match to the character, spaces and line
// ends included. The dates start, end and today have to agree with the period in run() and with
// Office::today.
const QString tables = R"(
import dbfread, sys
from datetime import date
from decimal import Decimal
from types import SimpleNamespace

class Exact(dbfread.FieldParser):
    def parseN(self, field, data): return Decimal(data.decode().strip() or 0)
    def parseD(self, field, data): return super().parseD(field, data) or date.min

def table(name):
    rows = dbfread.DBF(f'{sys.argv[1]}/{name}.DBF', encoding='cp950', lowernames=True, parserclass=Exact)
    return [SimpleNamespace(**row) for row in rows]
received, issued = table('CHECKIN'), table('CHECKOUT')
start, end, today = date(2024, 12, 1), date(2025, 2, 20), date(2025, 3, 15)

def money(rows, field='amount'): return f'{sum(getattr(c, field) for c in rows):,.2f}'
def total(rows): return [len(rows), money(rows)]
def by_status(rows, statuses): return [x for s in statuses for x in total([c for c in rows if c.outchk == s])]
def partner(c): return getattr(c, 'ctmno', c.supno)
def spread(rows, statuses, counted=None):
    return [money([c for c in rows if c.outchk in kept]) for kept in [[s] for s in statuses] + [counted or statuses]]
)";

class ReportFigures : public ::testing::Test {
protected:
    /// The sample company, with cents, and with what an import can leave behind.
    ReportFigures() {
        office.loadSample();
        office.app.marks.put(mark::amountDecimals, '2');
        for (const Register* side : {&receivable, &payable}) {
            const PartnerKind& partners = side->partners;
            std::vector<Row> cheques = office.all(side->table());
            for (int i = 0; i < int(cheques.size()); ++i) {
                Row& cheque = cheques[i];
                // Cheque i gains i cents, so i = 7 adds 0.07, and a sum that loses cents comes out
                // wrong.
                cheque.set(checkin.amount, cheque[checkin.amount] + Decimal::fromScaled(i, 2));
                if (i % 17 == 0)
                    cheque.set(checkin.outchk, 0);
                // Rows 0 and 38 get an X on the end of their code, rows 19 and 57 a blank one. Row
                // 0 has also just been given status 0.
                if (i % 19 == 0)
                    cheque.set(partners.code, i % 2 ? Text() : cheque[partners.code] + "X");
            }
            // The file order is turned round, so a report has to do its own sorting.
            std::ranges::reverse(cheques);
            office.app.data.zap(side->table(), cheques);
            // The third partner is now stored twice under one code; a report that matched both
            // would count its cheques double.
            office.add(partners.table(), {office.all(partners.table()).at(2).set(partners.name, "重複的代號")});
        }
    }

    /// The report of a form whose period is `start` to `end`, and whose other boxes are as given or as they open.
    Report run(const QString& name, const Boxes& boxes) {
        Report report;
        office.with(name, [&](Form& form) {
            form.set(filter::period, {{2024, 12, 1}, {2025, 2, 20}});
            for (const auto& [box, value] : boxes)
                form.editor(box).setValue(value);
            report = dynamic_cast<ReportForm&>(form).reports().at(0);
        });
        return report;
    }

    /// The numbers that these bands print, in order.
    std::string figures(const Report& report, const std::vector<Kind>& bands) {
        QStringList printed;
        for (const banded::Page& page : pagesOf(office.app, report).pages) {
            for (const banded::PlacedItem& item : page) {
                // Titles and dates on the same bands are passed over. What is kept is the printed
                // text, so commas and decimals are compared too.
                if (item.value.is<Decimal>() && std::ranges::count(bands, item.band))
                    printed << item.text;
            }
        }
        return printed.join(' ').toStdString() + '\n';
    }

    static std::string column(const Report& report, const TextField& field) {
        QStringList texts;
        for (const Row& row : report.rows)
            texts << row[field].str();
        // A blank code keeps its place: blank and C001 join to a space and C001, just as
        // print(*codes) writes them.
        return texts.join(' ').toStdString() + '\n';
    }

    // Exact reads numbers as Decimal, so cents add up without float error, and a blank date as
    // date.min, which falls before start instead of failing in the comparison.
    std::string workedOut(const QString& script) { return python(tables + script, office.app.folder / "data"); }

    Office office;
};

TEST_F(ReportFigures, ListsHaveTheRightChequesInOrderAndTheirTotals) {
    // The strings cheques, order and summary are pieces of Python that fill %1, %2 and %3 of the
    // script.
    struct Case {
        QString form;
        Boxes boxes;
        QString cheques, order, summary = "total(rows)";
    };
    // Boxes that are not listed keep their opening values, which the Python condition spells out:
    // pckin opens on cashed cheques by due date, for C001 to C012. Codes compare as text, so C001X
    // lies inside that range and C012X outside. An empty lower code also lets in cheques without a
    // customer.
    const Case cases[] = {
        {"pckin",
         {},
         "received if start <= c.cashdate <= end and c.outchk == 2 and 'C001' <= c.ctmno <= 'C012'",
         "cashdate"},
        {"pckin",
         {{filter::status, 3}, {filter::dateKind, 2}, {filter::partners.from, ""}, {filter::partners.to, "C010"}},
         "received if start <= c.datadate <= end and c.ctmno <= 'C010'",
         "datadate",
         "by_status(rows, [1, 2, 3, 4, 5, 6, 0]) + total(rows)"},
        {"pckout",
         {{filter::status, 3}, {filter::dateKind, 3}},
         "issued if start <= c.pcashdate <= end and 'V001' <= c.supno <= 'V008'",
         "pcashdate",
         "by_status(rows, [1, 2, 3, 0]) + total(rows)"},
        {"pckout",
         {{filter::account, "A02"}, {filter::order, 2}},
         "issued if start <= c.cashdate <= end and c.outchk == 2 and c.accno == 'A02' and 'V001' <= c.supno <= 'V008'",
         "datadate"},
        {"pbackckin",
         {{filter::paybank, " 青山"}},
         "received if start <= c.backdate <= end and c.outchk == 3 and '青山' in c.paybank",
         "backdate"},
        {"pckinax",
         {{filter::dateKind, 4}, {filter::paybank, "板橋"}},
         "received if start <= c.billdate <= end and c.outchk == 6 and '板橋' in c.paybank",
         "cashdate"},
        {"pckintr",
         {{filter::dateKind, 4}, {filter::partner, "C012"}},
         "received if start <= c.trandate <= end and c.outchk == 5 and c.ctmno == 'C012'",
         "cashdate"},
        {"pckintr",
         {{filter::account, "A03"}},
         "received if start <= c.datadate <= end and c.outchk == 5 and c.accno == 'A03'",
         "cashdate"},
        {"pdckindis",
         {{filter::dateKind, 5}},
         "received if start <= c.billdate <= end and c.outchk == 4",
         "cashdate",
         "total(rows) + [money(rows, f) for f in ('disamt', 'discond', 'bfinance')]"},
        {"pdogrant", {}, "issued if start <= c.takedate <= end and c.outchk == 1", "takedate"},
        {"pdogrant",
         {{filter::way, 1}, {filter::partner, "V002"}},
         "issued if start <= c.takedate <= end and c.outchk == 1 and c.taketype == 1 and c.supno == 'V002'",
         "takedate"}};
    for (const Case& one : cases) {
        const Report report = run(one.form, one.boxes);
        // Each side is two lines, the cheque numbers in order and then the summary figures.
        // Cheques of the same date have to follow each other by number.
        EXPECT_EQ(column(report, checkin.checkno) + figures(report, {Kind::Summary}),
                  workedOut(QString("rows = sorted((c for c in %1), key=lambda c: (c.%2, c.checkno))\n"
                                    "print(*(c.checkno for c in rows))\nprint(*%3)")
                                .arg(one.cheques, one.order, one.summary)))
            << one.form.toStdString() << ": " << one.cheques.toStdString();
    }
}

TEST_F(ReportFigures, PartnerTotalsSpreadAmountsByStatus) {
    // Each partner gets one amount per status and then a total over counted, or over statuses
    // where that is None. The codes come from all chosen rows, so a partner whose cheques all have
    // status 0 is still expected, with zeros.
    const QString script = R"(
rows, statuses, counted = [c for c in %1], %2, %3
codes = sorted({partner(c) for c in rows})
print(*codes)
print(*[x for code in codes for x in spread([c for c in rows if partner(c) == code], statuses, counted)],
      len(codes), *spread(rows, statuses, counted))
)";
    const Report received = run("pdckin", {{filter::partners.from, ""}});
    EXPECT_EQ(column(received, ctm.ctmno) + figures(received, {Kind::Detail, Kind::Summary}),
              workedOut(script.arg("received if start <= c.datadate <= end and c.ctmno <= 'C012'", "[1, 2, 3, 4, 5]",
                                   "None")));
    const Report issued = run("pdckout", {{filter::dateKind, 2}, {filter::account, "A01"}});
    EXPECT_EQ(
        column(issued, sup.supno) + figures(issued, {Kind::Detail, Kind::Summary}),
        workedOut(script.arg(
            "issued if start <= c.datadate <= end and c.accno == 'A01' and 'V001' <= c.supno <= 'V008'", "[1, 2, 3]",
            "[1, 2]"))); // a void cheque counts in its column but in no total
}

TEST_F(ReportFigures, AgingSubtotalsEachBucket) {
    // A cheque due on the base day has age 1, so counted from 15 March 2025 the bucket 0 to 30
    // ends with 13 April. An empty bucket still gives 0 and 0.00. sorted() is stable, so cheques
    // with equal age and due date are expected in file order.
    const QString script = R"(
age = lambda c: (c.cashdate - %2).days + 1
rows = sorted((c for c in %1), key=lambda c: (age(c), c.cashdate))
print(*[x for low, high in %3 for bucket in [[c for c in rows if low <= age(c) <= high]]
        for x in [y for c in bucket for y in (age(c), money([c]))] + total(bucket)], *total(rows))
)";
    const std::vector bands{Kind::Detail, Kind::GroupFooter, Kind::Summary};
    // run() sets its period here too, but the script has no condition for it: cheques due from
    // today on count, however late.
    EXPECT_EQ(figures(run("pckage", {{filter::groups, 3}, {filter::keeps[3], true}}), bands),
              workedOut(script.arg(
                  "received if c.cashdate >= today and c.outchk in (0, 1, 2, 4) and 'C001' <= c.ctmno <= 'C012'",
                  "today", "[(0, 30), (31, 59), (60, 999)]")));
    // Age now runs from issue to due date. The interval of 61 starts the second bucket, so a
    // cheque of 60 days still belongs to the first.
    const Boxes byIssue{{filter::dateKind, 2},
                        {filter::groups, 2},
                        {filter::interval, 61},
                        {filter::keeps[1], false},
                        {filter::keeps[2], true}};
    EXPECT_EQ(figures(run("pckoage", byIssue), bands),
              workedOut(script.arg("issued if c.outchk != 2 and 'V001' <= c.supno <= 'V008'", "c.datadate",
                                   "[(0, 60), (61, 999)]")));
}

} // namespace
} // namespace revoz
