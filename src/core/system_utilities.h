// Small routines about the system this runs on, offered to scripts and add-ons.
#pragma once

#include "core/context.h"

namespace revoz {

/// The version's name, a blank and the bitness of the running program: "WIN7 (64-bit)". A Windows version text that
/// names no known version gives the name "(Unknown)": "(Unknown) (64-bit)". A system that gives no Windows version
/// text at all gives "(Unknown)" alone.
QString getOS(const std::optional<QString>& version, bool workstation, int bits);
/// The same for this machine.
QString getOS();

/// The nth field (from 1) of a text whose fields end with the separator; empty past the last.
QString getMarkStr(const QString& text, const QString& separator, int n);

/// This workstation's IPv4 address, or "!!!!" when it has none but the loopback.
QString GetLoIp();

/// The database servers the drivers find; one empty name when they find none, as where the drivers are missing.
QStringList GetSQLServersList(Context& context);

} // namespace revoz
