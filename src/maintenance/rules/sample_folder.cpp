/*
 * Fills the gaps in the sample folder: tables already there are left alone, and the missing ones
 * are staged together and put in place by one replacement.
 */
#include "maintenance/rules/sample_folder.h"

#include "maintenance/rules/folders.h"
#include "maintenance/rules/packing.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/staging.h"
#include "schema/sample_company.h"

namespace revoz {

void layOutSampleFolder(const Context& context) {
    const Path folder = context.resolve(sampleEntry);
    Tables missing = maintainedTables();
    std::erase_if(missing, [&](const Table* table) { return isFile(resolvePath(folder, table->fileName())); });
    // A complete set ends the call before any sample row is made, and rall1.dbf is then not looked
    // for either.
    if (missing.empty())
        return;
    SampleRows rows = sampleCompany(context.marks, context.clockDate());
    makeFolders(folder);
    if (const Path addresses = resolvePath(folder, "rall1.dbf"); !isFile(addresses))
        writeSampleRall1(addresses);
    // The temporary OtherFolder lives to the end of this statement, so its hold on the folder
    // outlasts the replacement.
    OtherFolder(folder).data().replaceFiles([&](Staging& staging) {
        for (const Table* table : missing) {
            TableWriter writer = staging.table(*table);
            for (const Row& row : rows[table])
                writer.append(row);
            writer.finish();
        }
    });
}

} // namespace revoz
