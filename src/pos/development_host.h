// An ordering host for trying the tiles out: the full layout's menu, category and dish rows on the framework's
// base form. It ships to nobody; the tests and the tour open it.
#pragma once

#include "framework/form.h"
#include "pos/tiles.h"

namespace revoz::pos {

class OrderingHost : public Form {
public:
    /// `menus`, `categories`, `dishes`: the slot counts of the three rows.
    OrderingHost(const Opening& opening, int menus = 6, int categories = 8, int dishes = 12);

    HostState state;
    Host host;

protected:
    void opened() override;

private:
    QWidget* row(const QString& container, const QString& prefix, int slots, int mode, int columns);
};

/// Registers the development host as "posorder".
void registerDevelopmentHost(FormRegistry& forms);

} // namespace revoz::pos
