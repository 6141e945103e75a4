/*
 * Finds a form's controls by name and runs reads on either the data folder or the server, as the
 * host's state decides.
 */
#include "pos/host.h"

#include "core/server_access.h"
#include "framework/workspace.h"
#include "platform/remote/remote_connection.h"
#include "pos/rules/messages.h"
#include "pos/tiles.h"

namespace revoz::pos {

// Searches at every depth and returns the first match. A null parent gives null, so a missing
// container needs no check before a slot or pager is looked up in it.
QWidget* Host::child(QWidget* parent, const QString& name) {
    if (!parent)
        return nullptr;
    for (QWidget* widget : parent->findChildren<QWidget*>())
        if (widget->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return widget;
    return nullptr;
}

QWidget* Host::container(const QString& name) const {
    return child(&root_, name);
}

Pager* Host::pager(const QString& containerName) const {
    return dynamic_cast<Pager*>(child(container(containerName), "point1"));
}

DataFolder& Host::data() const {
    return app.data;
}

// Only the server path can return false; exceptions of the data folder path go on to the caller.
// Work may have run in part before a statement failed.
bool readOnHostPath(Host& host, const std::function<void(RowSource&)>& work, const ServerNames& names) {
    if (!host.state.psqlquery) {
        fileRows(host.data())(work);
        return true;
    }
    try {
        if (RemoteConnection* connection = sharedConnection(host.app)) {
            serverRows(*connection, names)(work);
            return true;
        }
    } catch (const RemoteError&) {
    }
    host.app.say(msg::noChannel);
    return false;
}

QString priceWord(const Marks& marks) {
    if (marks.getNmark("0", 95, 1) == "!")
        return Text::fromBytes(marks.getNmark("0", 92, 3)).trimmed().str();
    return "NT";
}

} // namespace revoz::pos
