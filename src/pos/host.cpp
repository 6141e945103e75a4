#include "pos/host.h"

#include "framework/workspace.h"
#include "pos/tiles.h"

namespace revoz::pos {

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

} // namespace revoz::pos
