/*
 * Names the files written for the user, then opens them or says where they are. A caller first
 * asks for a free name, writes the file itself and passes the same path on to be opened or
 * reported.
 */
#include "reports/written_file.h"

#include "platform/os/files.h"
#include "reports/messages.h"

namespace revoz {
namespace {

/// Where no program opens a folder, the box only says where the file is.
void offerFolder(Workspace& app, const Path& file, const QString& before) {
    const QString where = QString::fromStdString(std::filesystem::absolute(file).string());
    if (!app.desktop.opensFolders())
        return void(app.say(msg::fileWrittenThere, before, where));
    if (app.say(msg::fileWritten, before, where) == Answer::Yes)
        app.desktop.openDocument(std::filesystem::absolute(file).parent_path());
}

} // namespace

Path fileForUser(const Context& context, const QString& form, const QString& extension) {
    const QString stem = form.trimmed() + context.clock().toString("_yyyyMMdd_HHmmss");
    Path file = context.temporaryFolder / (stem + extension).toStdString();
    // Counts up until the name is free, so a second file in the same second ends in "_2". Nothing
    // is created here.
    for (int copy = 2; fileSystem().kindOf(file) != EntryKind::Missing; ++copy)
        file = context.temporaryFolder / QString("%1_%2%3").arg(stem).arg(copy).arg(extension).toStdString();
    return file;
}

void openWritten(Workspace& app, const Path& file) {
    try {
        app.desktop.openDocument(file);
    } catch (const FileError&) {
        // A FileError goes on to the caller; other errors of this program are taken to mean that
        // no program opens the file.
        throw;
    } catch (const Error&) {
        offerFolder(app, file, app.pick(words::noProgramOpens));
    }
}

void tellWritten(Workspace& app, const Path& file) {
    offerFolder(app, file, {});
}

} // namespace revoz
