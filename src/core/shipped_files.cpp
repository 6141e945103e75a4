/*
 * Walks the resource tree built into the program and writes its files to the same relative paths
 * in the working folder, one by one through layOutFile.
 */
#include "core/shipped_files.h"

#include "platform/os/files.h"

#include <QDirIterator>

namespace revoz {

QByteArray asset(const QString& name) {
    QFile file(":/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void layOutShippedFiles(const Context& context) {
    const QDir shipped(":/shipped");
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = shipped.relativeFilePath(files.next());
        layOutFile(context, name, asset("shipped/" + name));
    }
}

void layOutFile(const Context& context, const QString& name, const QByteArray& content) {
    const Path target = context.resolve(name);
    // Anything that has the name stops the copy, a folder as well as a file.
    if (fileSystem().kindOf(target) != EntryKind::Missing)
        return;
    makeFolders(target.parent_path());
    replaceFile(target, content.toStdString());
}

} // namespace revoz
