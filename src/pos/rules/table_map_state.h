// The table map host's properties and variables, under the names the table buttons know them by, and the settings
// the buttons read.
#pragma once

#include "platform/values/text.h"

#include <QString>
#include <cstdint>

namespace revoz {
class Marks;
}

namespace revoz::pos {

/// The map's commands.
enum MapCommand { Ordering = 0, Clear = 1, Reserve = 2, Move = 3, Split = 4, Merge = 5, MergeForCheckout = 6 };

struct TableMapState {
    int pcmdtype = Ordering;
    Text pnowareano;
    // The layout set-up.
    std::int64_t pprepkno = 0;
    bool ptablesize = false, ptablemove = false;
    // A move's source; key 0 while none is chosen.
    std::int64_t poldpkno = 0;
    Text poldtableno, poldtradeno;
    /// The keys of the chosen tables, each after a comma.
    QString ppklist;
    // A merge's main table; the number is blank while none is chosen.
    Text paddtableno;
    std::int64_t paddtablepk = 0;
    bool paddmode = false;
    bool paddlock = false;

    // The colours of the states (RGB).
    std::int64_t _xSavecolor = 0xF6D98B, _xUseColor = 0xF3A6A0, _xPayColor = 0xA9D6B4, _xEmptyColor = 0xE6EAF0;
    /// The shift, which a staff check may change.
    Text _xSchno;
};

/// What the settings strings say to the table buttons.
struct MapSettings {
    bool english = false;
    bool machineName = false;    ///< the seat lock names the machine, not the run
    bool secondScreen = false;   ///< a second customer screen runs beside the ordering form
    int percent = 0;             ///< added to the amounts shown of tables not checked out
    bool staffFormClass2 = true; ///< else class3
    bool amountShown = false;    ///< the amount follows the diners
    bool compactSplit = false;   ///< a split draws its buttons with the compact labels
    int firstWarning = 80;       ///< percent of the allowed time
    int secondWarning = 0;       ///< 0: none
    bool askStaff = false;       ///< opening a table asks for the staff
};
MapSettings mapSettings(const Marks& marks);

} // namespace revoz::pos
