// Moving many cheques through one step of their life: load the candidates, let the user tick, write the ticked ones.
#pragma once

#include "cheques/rules/cheque_search.h"
#include "framework/rules/panel.h"

namespace revoz {

namespace batch {

// The boxes above the grid. A step has those it needs.
inline const DateField date("processdate");
inline const TextField number("bynumber", 10);
inline const RangeFields<Text> numbers{{"fromnumber", 10}, {"tonumber", 10}};
inline const TextField partner("bypartner", 10);
inline const TextField account("byaccount", 10);
inline const TextField paybank("bypaybank", 20);
inline const RangeFields<Date> due{DateField("fromdue"), DateField("todue")};

// What a line has beyond its cheque's fields.
/// Kept apart from `outchk`, which stays as it was loaded so that the save can tell a change.
inline const FlagField tick("chktype");
/// The number of the cheque that the line stands for, while another is being typed into it.
inline const TextField standsFor("standsfor", 10);

} // namespace batch

/// All that one step differs in from another.
struct BatchStep {
    const Register* side;
    std::function<ChequeSearch(const Panel&)> candidates;
    bool startTicked = false;
    /// The columns of a line beyond those of every search.
    std::vector<AnyField> columns;
    /// Completes the loaded lines.
    std::function<void(Reader&, ResultSet& lines)> complete;
    /// Cells that start over when the line is pointed at another cheque. All others that can be edited stay.
    std::vector<AnyField> comeWithCheque;
    /// Fields that must still be as they were when the cheque entered the grid: a cheque bounced meanwhile must not
    /// become cashed.
    std::vector<AnyField> unchanged;
    std::function<void(Row& cheque, const Row& line, const Panel&)> apply;
    /// Else in stored order.
    bool byNumber = false;

    Shape lineShape() const;
};

/// Each line carries the identity of its one cheque.
ResultSet loadCandidates(DataFolder& data, const BatchStep& step, const Panel& panel);
/// Fills a line from the cheque whose number stands in it: the first of that number, and none for a blank. While the
/// number stays the same, so does the cheque. True when it has changed.
bool followNumber(DataFolder& data, const BatchStep& step, Row& line);
/// All ticked lines or none. Throws Conflict when one of their cheques was deleted or changed since it was loaded, and
/// ValueTooWide.
void saveTicked(DataFolder& data, const BatchStep& step, const ResultSet& lines, const Panel& panel);

} // namespace revoz
