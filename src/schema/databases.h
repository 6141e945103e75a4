// The five databases together, and their creators.
#pragma once

#include "core/context.h"
#include "schema/ck.h"
#include "schema/cr.h"
#include "schema/ga.h"
#include "schema/st.h"
#include "schema/tax.h"

namespace revoz {

/// ST, CK, GA, TAX and CR.
std::vector<const Database*> allDatabases();

/// The rows a table has in a new installation: the code lists that no form can fill.
std::vector<Row> seedRows(const Table& table);
/// Creates each database of which no file exists. Existing tables are never touched.
void createMissingDatabases(DataFolder& data);

/// Told of each step: "Creating table ACCOUNT...".
using DisplayStatus = std::function<void(const QString&)>;
/// Stages a database anew. `fill` adds each table's rows; without it the tables stay empty.
void stageDatabase(Staging& staging, const Database& database, const DisplayStatus& display,
                   const std::function<void(const Table&, TableWriter&)>& fill = {});

// Each replaces its database by an empty one, without asking. Nobody else may be in the data. None of them touches
// CR, whose messages and to-do items no maintenance step may lose.
void _indexst(Context& context);
void _indexck(Context& context);
void _indexga(Context& context);
void _indextax(Context& context);
void _index(Context& context);

} // namespace revoz
