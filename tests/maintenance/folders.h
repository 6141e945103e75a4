// What the maintenance tests ask of folders and their contents.
#pragma once

#include "maintenance/rules/folders.h"
#include "platform/os/files.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {

/// The bytes of each file directly in a folder.
inline std::map<std::string, std::string> contentsOf(const Path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& [name, path] : filesIn(folder))
        contents[name] = readFile(path);
    return contents;
}

inline QString asEntry(const Path& folder) {
    return QString::fromStdString(folder.string()) + "\\";
}

/// One customer and one cheque, both under this code: a row in each of two databases.
inline void addPair(DataFolder& data, const Text& code) {
    data.write([&](Transaction& db) { db.append(ctm, ctm.blankRow().set(ctm.ctmno, code).set(ctm.rem, "許" + code)); });
    data.write([&](Transaction& db) { db.append(checkin, checkin.blankRow().set(checkin.checkno, code)); });
}

/// "許A/A": the customers with their memos, then the cheques, each found again through its tag.
inline std::string pairsIn(const Path& folder) {
    return DataFolder(folder, allDatabases()).read([](Reader& db) {
        Text found;
        for (const Row& row : db.all(ctm).toVector())
            found = found + db.find(ctm.ctmno, row[ctm.ctmno]).value()[ctm.rem];
        for (const Row& row : db.all(checkin).toVector())
            found = found + "/" + db.find(checkin.checkno, row[checkin.checkno]).value()[checkin.checkno];
        return found.str().toStdString();
    });
}

} // namespace revoz
