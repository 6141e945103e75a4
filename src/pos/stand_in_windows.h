// Stand-ins for the outside windows that the ordering tiles open: the quantity pad (`tqtyadd`, `mtqtyadd`), the
// add-on window of a quantity promotion (`getitemg`) and the choice window of a combination promotion
// (`gettsmenui2`). They ship to nobody; the development host opens them.
#pragma once

#include "framework/windows/dialog.h"
#include "pos/contracts.h"
#include "pos/rules/dish_sale.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace revoz::pos {

/// Opened through `quantityWindow` or `mobileQuantityWindow`; answers the quantity typed.
class QuantityPad : public Dialog {
public:
    explicit QuantityPad(const Opening& opening);
    QLineEdit* getkey1;

protected:
    void accept() override { finish(Text::lossy(getkey1->text())); }
};

/// Opened through `addOnWindow`: sets the answer fields of the offer it is handed.
class AddOnWindow : public Dialog {
public:
    explicit AddOnWindow(const Opening& opening);
    std::shared_ptr<AddOnOffer> offer;
    QSpinBox* getkey1;

protected:
    /// Takes the add-on in the quantity chosen.
    void accept() override;
};

/// Opened through `combinationWindow`: ticks the companions taken in the choice table.
class CombinationWindow : public Dialog {
public:
    explicit CombinationWindow(const Opening& opening);
    Path table;
    QTableWidget* xbrowse1;
    /// Writes the ticks and quantities into the table and closes.
    void confirm();

protected:
    void accept() override { confirm(); }
};

} // namespace revoz::pos
