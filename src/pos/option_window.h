// The option window of the development host: the sizes and seasonings of a dish (`tsbomadd1`, `mtsbomadd1`) or its
// set-meal parts (`tsbomadd2`, `mtsbomadd2`), on the real option tiles. It ships to nobody; the dish tile opens it
// in the tests and the tour.
#pragma once

#include "framework/windows/dialog.h"
#include "pos/option_tiles.h"
#include "pos/rules/dish_sale.h"

#include <QLabel>

namespace revoz::pos {

/// What the dish tile hands the option window in `Arguments::extra`, and what comes back: the ordering host's looks
/// and decimals, and the dish's option memos, with `lRet` set when the window was confirmed.
struct OptionHandOver {
    HostState looks;
    OptionMemos memos;
};

class OptionWindow : public Dialog {
public:
    /// The arguments are those of the dish tile: placement (two), category, dish, menu, mode and, for sizes and
    /// seasonings, where the seasonings come from ("0" the dish, "1" its category).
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
    std::shared_ptr<OptionHandOver> handOver_;
};

/// The outside windows of the ordering host, opened by name: the option windows, `getitemg` and `gettsmenui2`.
OrderingWindows standInWindows(Workspace& app);

/// Registers the option windows and the stand-ins of the other outside windows (`tqtyadd`, `mtqtyadd`, `getitemg`,
/// `gettsmenui2`).
void registerOptionWindows(FormRegistry& forms);

} // namespace revoz::pos
