// The telephony host's two tables: `fstatus.dbf`, where it reports the calls waiting at each extension and takes
// calls to make, and `tfstatus.dbf`, which takes the same calls to make. We only read the first's waiting calls and
// append calls to make to both; the host's rows are never changed.
#pragma once

#include "core/context.h"
#include "masterdata/rules/partners.h"

#include <QDateTime>

namespace revoz {

/// The folder of the host's tables, as the settings name it.
Path telephonyFolder(const Context& context);

/// An empty extension on either side takes every call; two others must be equal.
bool sameExtension(const Text& a, const Text& b);

/// The number of the earliest waiting call for this extension, blank when there is none. Nothing when the table is
/// missing or cannot be read.
std::optional<Text> waitingCall(const Path& folder, const Text& extension);

struct Caller {
    const PartnerKind* kind = nullptr; ///< null: on file as neither
    Text code;
    Text name;
};

/// The first customer by code, or else the first supplier, one of whose numbers holds the caller's number once its
/// dashes are removed.
Caller findCaller(Reader& db, const Text& number);

/// The editor that a call opens for a party, with the rights of its menu bar.
struct PartyEditor {
    const char* form;
    MenuPosition position;
};
inline PartyEditor editorOf(const PartnerKind& kind) {
    return &kind == &customers ? PartyEditor{"ctm", {6, 1}} : PartyEditor{"sup", {6, 2}};
}

/// The number without dashes and blanks around it.
Text dialNumber(const Text& typed);
/// Appends the call to make to both tables; nothing to either when one is missing. Throws FileMissing then.
void dial(const Path& folder, const Text& extension, const Text& number, const QDateTime& now);

} // namespace revoz
