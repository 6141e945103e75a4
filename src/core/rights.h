// What the logged-in user may do, by menu position.
#pragma once

#include <QString>

#include <map>

namespace revoz {

struct MenuPosition {
    int pad = 0;
    int function = 0;

    friend auto operator<=>(const MenuPosition&, const MenuPosition&) = default;
};

/// The flags of a rights string, counted from 1. A report bar reads the same flags under other names.
enum class Right {
    Open = 1,
    Add = 2,
    Query = 3,
    Edit = 4,
    Delete = 5,
    Print = 6,
    Adjust = 7,

    PrintReport = Add,
    Preview = Query,
    Convert = Edit,
    SetUpPrinter = Delete,
    Export = Print,
};

/// Ten flags, of which only "0" refuses. No string at all grants everything.
class RightsString {
public:
    RightsString() = default;
    explicit RightsString(const QString& flags) : flags_(flags.trimmed()) {}

    bool allows(Right right) const { return flags_.mid(int(right) - 1, 1) != "0"; }
    /// The desktop's stricter test: only "1" will do.
    bool grants(Right right) const { return flags_.mid(int(right) - 1, 1) == "1"; }

private:
    QString flags_;
};

using RightsMatrix = std::map<MenuPosition, RightsString>;

} // namespace revoz
