// The option window of the development host: the sizes and seasonings of a dish (`tsbomadd1`, `mtsbomadd1`) or its
// set-meal parts (`tsbomadd2`, `mtsbomadd2`), on the real option tiles. It ships to nobody; the dish tile opens it
// in the tests and the tour.
#pragma once

#include "framework/windows/dialog.h"
#include "pos/contracts.h"
#include "pos/option_tiles.h"
#include "pos/rules/dish_sale.h"

#include <QLabel>

namespace revoz::pos {

class OptionWindow : public Dialog {
public:
    /// Opened through one of the option windows' contracts (pos/contracts.h).
    OptionWindow(const Opening& opening, bool setMeal);

    const bool setMeal;
    /// The window's own properties (`ptsmenuno`, `ptskno`, `ptsgno`, `podatatype`, slot counts and pages), and the
    /// memos the tiles write.
    HostState state;
    Host host;

    /// 確定: the choices go back with `lRet`; 取消: none go back.
    void confirm();
    void cancel();

protected:
    void opened() override;
    void accept() override { confirm(); }
    void quit() override { cancel(); }

private:
    QWidget* row(const QString& container, const QString& prefix, int slots, int kind, int columns);
};

/// The outside windows of the ordering host, opened by name: the option windows, `getitemg` and `gettsmenui2`.
OrderingWindows standInWindows(Workspace& app);

/// Registers the option windows and the stand-ins of the other outside windows (`tqtyadd`, `mtqtyadd`, `getitemg`,
/// `gettsmenui2`).
void registerOptionWindows(FormRegistry& forms);

} // namespace revoz::pos
