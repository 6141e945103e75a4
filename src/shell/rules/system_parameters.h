// The settings that the system-parameter form edits, as boxes of a panel.
#pragma once

#include "core/context.h"
#include "framework/rules/panel.h"

namespace revoz {

namespace parameter {

/// The box for a text in the mark strings.
TextField text(Mark place);
/// The box for a one-character place: the number of an option (the stored digit plus one), or a tick.
NumberField option(Mark place);
FlagField tick(Mark place);

inline const NumberField decimals("decimals", 1);
inline const NumberField formColour("_xformrgb", 8);
inline const TextField temporaryFolder("_xtemppath", 30);
inline const TextField backupDisk("_xbkdisk", 30);
inline const TextField backupFolder("_xbkdir", 30);

constexpr int userFields = 5;
constexpr int voucherItems = 8;

} // namespace parameter

/// Hands each box its stored value.
void showParameters(const Settings& settings, const std::function<void(const AnyField&, const Value&)>& show);
/// Every position that has no box keeps its value.
Settings withParameters(Settings settings, const Panel& boxes);

/// Without blanks around it, and ending in a backslash, as the temporary files are named behind it.
void setTemporaryFolder(Settings& settings, const QString& typed);

} // namespace revoz
