// Moving many cheques through one step of their life: load the candidates, let the user tick, write the ticked ones.
#pragma once

#include "cheques/rules/register.h"
#include "framework/rules/panel.h"

namespace revoz {

namespace batch {

inline const DateField date("processdate");
/// Kept apart from `outchk`, which stays as it was loaded so that the save can tell a change.
inline const FlagField tick("chktype");

} // namespace batch

/// All that one step differs in from another.
struct BatchStep {
    const Register* side;
    /// Where to look, when a tag can narrow it; else all cheques.
    std::function<Rows(Reader&, const Panel&)> among;
    std::function<bool(const Row& cheque, const Panel&)> isCandidate;
    bool startTicked = false;
    /// Fields that must still be as they were loaded: a cheque bounced meanwhile must not become cashed.
    std::vector<AnyField> unchanged;
    std::function<void(Row& cheque, const Row& line, const Panel&)> apply;

    Shape lineShape() const { return side->withNames({batch::tick}); }
};

/// In stored order. Each line carries the identity of its one cheque.
ResultSet loadCandidates(DataFolder& data, const BatchStep& step, const Panel& panel);
/// All ticked lines or none. Throws Conflict when one of their cheques was deleted or changed since it was loaded.
void saveTicked(DataFolder& data, const BatchStep& step, const ResultSet& lines, const Panel& panel);

} // namespace revoz
