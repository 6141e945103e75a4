// An ordering host for trying the tiles out: the full layout's menu, category and dish rows on the framework's
// base form. It ships to nobody; the tests and the tour open it.
#pragma once

#include "framework/form.h"
#include "platform/serial/serial_port.h"
#include "pos/rules/dish_sale.h"
#include "pos/tiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace revoz::pos {

class OrderingHost : public Form {
public:
    /// `menus`, `categories`, `dishes`: the slot counts of the three rows.
    OrderingHost(const Opening& opening, int menus = 6, int categories = 8, int dishes = 12);

    HostState state;
    Host host;
    /// The sale being taken (the host's head and line views).
    Sale sale;
    /// The outside windows, which tests and the tour script.
    OrderingWindows windows;
    /// The customer pole display.
    std::unique_ptr<SerialPort> pole = openSerialDevice();
    /// Where the first settings string keeps the cost flag.
    int costFlag = 328;

    /// Adds the dish of a tile to the sale.
    void touchDish(DishButton& tile);
    /// The sale's totals and counts in the boxes, and its lines in the grid.
    void showSale(const Text& dishName);
    /// The sale's boxes and its line grid, under the names the tiles know them by; the boxes named `unused` are left
    /// out of sight, for a host whose tiles write none of them.
    static QWidget* salePanel(std::initializer_list<const char*> unused = {});
    /// The line the last touch made current.
    std::size_t currentLine = 0;
    /// `shape7`: the quantity pad for the current line.
    void quantityPad();

protected:
    void opened() override;

private:
    QWidget* row(const QString& container, const QString& prefix, int slots, int mode, int columns);
};

/// The lines in the host's line grid.
void showLines(QTableWidget& grid, const std::vector<Row>& lines, const Decimals& decimals);

/// A touch's hold on the host's sale. Should the touch end in an exception, the sale's head and lines, the boxes of
/// its panel and its line grid are put back as they were when the touch began, so that the cashier sees the failure
/// in its one message and the sale as it was.
class SaleKept {
public:
    SaleKept(Sale& sale, QWidget& form, const Decimals& decimals);
    ~SaleKept();
    SaleKept(const SaleKept&) = delete;
    SaleKept& operator=(const SaleKept&) = delete;

private:
    Sale& sale_;
    const Sale before_;
    QWidget& form_;
    const Decimals decimals_;
    std::vector<std::pair<QWidget*, QString>> boxes_;
    int row_, column_;
    const int unwinding_;
};

/// Registers the development host as "posorder", with the table map (table_map_host.h).
void registerDevelopmentHost(FormRegistry& forms);

} // namespace revoz::pos
