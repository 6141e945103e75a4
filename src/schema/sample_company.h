// A small invented company for a new user to explore. Its lists are the text files of assets/sample; its cheques and
// documents are dated around the day they are made, with balances and counters that agree.
#pragma once

#include "schema/databases.h"

namespace revoz {

using SampleRows = std::map<const Table*, std::vector<Row>>;

/// Rows for every table; there are no users.
SampleRows sampleCompany(const Marks& marks, Date today);

/// Writes a tiny invented `rall1.dbf` to this path, on which the address conversion can be tried.
void writeSampleRall1(const Path& file);

} // namespace revoz
