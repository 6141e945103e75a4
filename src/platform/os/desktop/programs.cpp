/*
 * Finds programs, runs them and judges how they ended. runProgram ties the steps together: it
 * starts the program, waits through finishes, and only then reads the output and asks succeeded
 * for the verdict.
 */
#include "platform/os/desktop/programs.h"

#include "platform/os/files.h"
#include "platform/os/waiting.h"

#include <QStandardPaths>

#include <algorithm>

#include <unistd.h>

namespace revoz {

std::optional<QString> installed(const QString& program) {
    // An empty list makes Qt search the PATH, so /usr/sbin is tried only when that finds nothing.
    for (const QStringList& folders : {QStringList(), QStringList{"/usr/sbin"}}) {
        if (const QString found = QStandardPaths::findExecutable(program, folders); !found.isEmpty())
            return found;
    }
    return std::nullopt;
}

bool holdsControlCharacter(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c == QChar(0x2028) ||
               c == QChar(0x2029);
    });
}

QString firstInstalled(const QStringList& programs, const std::string& whenMissing) {
    for (const QString& program : programs) {
        if (const auto found = installed(program))
            return *found;
    }
    throw Error(whenMissing);
}

bool finishes(QProcess& process, std::chrono::milliseconds patience) {
    // The state is asked first because waitForFinished returns false for a process that has
    // already ended, which would use up the whole patience.
    return waitUntil([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(10); }, patience);
}

bool succeeded(const QProcess& process) {
    // A process that never started still reports a normal exit with code 0, so the error has to be
    // checked too.
    return process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

ProgramRun runProgram(const QString& program, const QStringList& arguments, std::chrono::milliseconds patience) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // A session of its own has no controlling terminal, where a password prompt would wait for ever.
    process.setChildProcessModifier([] { setsid(); });
    process.start(program, arguments);
    if (!finishes(process, patience)) {
        process.kill();
        // Waits for the killed process to be gone before its object is destroyed. The empty result
        // counts as failed and drops any output so far.
        process.waitForFinished();
        return {};
    }
    return {succeeded(process), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace revoz
