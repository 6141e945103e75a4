// Running the workstation's other programs: found on the path (or in /usr/sbin), given their words as arguments,
// never through a shell.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>

namespace revoz {

/// The first of these that is installed; throws Error with the text when none is.
QString firstInstalled(const QStringList& programs, const std::string& whenMissing);
/// Nothing when it is not installed.
std::optional<QString> installed(const QString& program);

/// Whether the text holds a control character: C0, DEL, C1, or the line and paragraph separators. A program that
/// puts a value into a line of its protocol or of a header would read what follows a line break as a line of its own,
/// and NUL or another control character can cut the line short.
bool holdsControlCharacter(const QString& text);

/// Whether it ended within the patience; the window keeps painting meanwhile.
bool finishes(QProcess& process, std::chrono::milliseconds patience);
/// Started, ended by itself, and answered 0.
bool succeeded(const QProcess& process);

struct ProgramRun {
    bool succeeded = false;
    QByteArray output, errors;
};

/// Runs it to its end, with nothing on its input and no terminal to ask on, so a program that would prompt fails
/// instead of waiting. One that outlasts the patience is stopped and counts as failed.
ProgramRun runProgram(const QString& program, const QStringList& arguments, std::chrono::milliseconds patience);

} // namespace revoz
