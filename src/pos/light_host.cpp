/*
 * Runs a light ordering form with rows of menus, goods and tastes beside the sale. A goods touch
 * adds to the sale, a taste touch changes the current line, and both then call showSale followed
 * by makeCurrent. That order matters: the grid must hold the new lines before one can be made
 * current. The current line is kept only as the grid's current row, while its tastes are mirrored
 * in lcGnow_omemo and the taste buttons. Moving through the grid reaches makeCurrent too, by way
 * of a signal.
 */
#include "pos/light_host.h"

#include "pos/tile_classes.h"

#include "core/server_access.h"
#include "framework/layout.h"
#include "framework/workspace.h"
#include "platform/remote/remote_connection.h"
#include "pos/development_host.h"
#include "pos/rules/messages.h"
#include "pos/rules/pole_display.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace revoz::pos {

LightHost::LightHost(const Opening& opening, int menus, int goods, int tastes)
    : Form(opening, "點餐作業 (輕巧版)"), host(*this, state, opening.app) {
    adjustable = false;
    // The slot counts go into the state before the rows are built; makeCurrent later takes the
    // number of taste buttons from there.
    state.pktotbtn = menus;
    state.pgtotbtn = goods;
    state.pmtotbtn = tastes;
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row("kindctn", "kbtn", menus, LightRow::Menus, menus));
    // Half the slots, rounded up, make the columns, for two rows of goods: 12 slots give 6 columns
    // and 7 give 4.
    layout->addWidget(row("goodctn", "gbtn", goods, LightRow::Goods, (goods + 1) / 2), 1);
    layout->addWidget(row("menuctn", "mbtn", tastes, LightRow::Tastes, tastes));
    body->setMinimumSize(900, 560);
    // The goods tiles' boxes: the light edition writes neither.
    QWidget* panel = OrderingHost::salePanel({"stextbox2", "stextbox9"});
    setContent(Beside{custom(panel), custom(body)});
    auto* grid = panel->findChild<QTableWidget*>("xbrowse1");
    // The signal's first argument is the new row, which is -1 when no cell is current. The check
    // against the sale keeps a row without a line from reaching makeCurrent.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int current) {
        if (current >= 0 && std::size_t(current) < sale.lines.size())
            makeCurrent(std::size_t(current));
    });
}

QWidget* LightHost::row(const QString& container, const QString& prefix, int slots, LightRow kind, int columns) {
    const QString tileClass = kind == LightRow::Menus   ? "tmenubtn"
                              : kind == LightRow::Goods ? "tgmenubtn"
                                                        : "tamenubtn";
    // The callback ties goods and taste buttons to this form's handlers. A menu button matches
    // neither cast and stays as it was built.
    QWidget* frame = makeTileRow(host, container, tileClass, prefix, slots, columns,
                                 kind == LightRow::Tastes ? "tapointbtn" : "pointbtnt", [this](QWidget& tile) {
                                     if (auto* goodsButton = dynamic_cast<LightGoodsButton*>(&tile))
                                         goodsButton->onTouch = [this](DishButton& touched) { touchGoods(touched); };
                                     else if (auto* tasteButton = dynamic_cast<TasteButton*>(&tile))
                                         tasteButton->onTouch = [this](TasteButton& touched) { touchTaste(touched); };
                                 });
    if (kind == LightRow::Menus)
        frame->findChild<LightPager*>("point1")->ppmode = 1;
    return frame;
}

bool LightHost::english() const {
    return app.marks.english();
}

LineWords LightHost::words() const {
    return LineWords::of(state, english());
}

// Also none when the grid's row has no line in the sale, so a caller may index sale.lines with the
// result as long as the lines don't change.
std::optional<std::size_t> LightHost::currentLine() const {
    const int row = findChild<QTableWidget*>("xbrowse1")->currentRow();
    if (row < 0 || std::size_t(row) >= sale.lines.size())
        return std::nullopt;
    return std::size_t(row);
}

// The line must exist in the sale, as it's indexed without a check.
void LightHost::makeCurrent(std::size_t line) {
    state.lcGnow_omemo = sale.lines[line][opitem_v.omemo];
    // The buttons are set from the line's own tastes, so they follow whichever line is current.
    // Hidden buttons are passed over.
    for (int i = 1; i <= state.pmtotbtn; ++i)
        if (auto* button = host.slot<TasteButton>("menuctn", "mbtn", i); button && !button->isHidden()) {
            button->pselect = hasTaste(state.lcGnow_omemo.bytes(), button->ptasteno);
            button->refresh();
        }
    auto* grid = findChild<QTableWidget*>("xbrowse1");
    if (grid->currentRow() != int(line)) {
        // Without the blocker, moving the cell would emit currentCellChanged and enter this method
        // a second time.
        const QSignalBlocker quiet(grid);
        grid->setCurrentCell(int(line), 1);
    }
}

void LightHost::touchGoods(DishButton& tile) {
    const QDateTime at = app.clock();
    const LightTouch touch{tile.ptsmenuno, tile.pgoodname, tile.ptsgno,
                           Date(at.date().year(), at.date().month(), at.date().day())};
    const std::string pricing = app.marks.getNmark("2", 353, 1);
    // An empty setting counts as '0', which also avoids reading a character from an empty string.
    const LightSettings settings{words(), pricing.empty() ? '0' : pricing[0], state.psqlquery};
    const SaleKept kept(sale, *this, state.decimals);
    // Written after SaleKept took its copy, so the customer number belongs to what an escaping
    // exception puts back.
    sale.head.set(outp_v.ctmno, Text::lossy(findChild<QLineEdit*>("fgetkey2")->text()).trimmed());
    try {
        // The connection is asked for only on the server path. When there is none, the throw below
        // leads to the same message as a failed statement.
        RemoteConnection* server = state.psqlquery ? sharedConnection(app) : nullptr;
        if (state.psqlquery && !server)
            throw RemoteError("no connection");
        addLightGoods(server ? serverRows(*server) : fileRows(app.data), sale, touch, settings, state.decimals);
    } catch (const RemoteError&) {
        app.say(msg::noChannel);
        return;
    }
    findChild<QLabel*>("stextbox1")->setText(tile.pgoodname.trimmed().str());
    findChild<QLabel*>("stextbox10")->setText("1");
    showSale();
    // The last line becomes current, so the sale must hold at least one line here: with none,
    // size() - 1 would wrap round to a huge index.
    makeCurrent(sale.lines.size() - 1);
    if (app.marks.getNmark("", poleFlag, 1) == "1" && pole) {
        const Row& last = sale.lines.back();
        // The total is read back from the box showSale has just filled, so the pole shows the same
        // rounded figure as the form. This must therefore stay after showSale.
        const Decimal total = Decimal::parse(findChild<QLabel*>("stextbox3")->text().toStdString()).value_or(0);
        showOnPole(*pole, state.pdispport,
                   lightPoleLines(app.marks.getNmark("", 387, 1) == "0", last[opitem_v.goodname2],
                                  last[opitem_v.tradeqty], lineAmount(last, state.decimals.amount), total,
                                  state.decimals));
    }
}

// Switches the tile's taste on the current line to the opposite of what the button shows.
void LightHost::touchTaste(TasteButton& tile) {
    const std::optional<std::size_t> line = currentLine();
    if (!line)
        return; // no line to season
    const SaleKept kept(sale, *this, state.decimals);
    const bool on = !tile.pselect;
    std::size_t current = *line;
    try {
        RemoteConnection* server = state.psqlquery ? sharedConnection(app) : nullptr;
        if (state.psqlquery && !server)
            throw RemoteError("no connection");
        // The index returned is the line to make current afterwards, which is why it's used below
        // instead of the one touched.
        current =
            switchTaste(server ? serverRows(*server) : fileRows(app.data), sale, *line, tile.ptasteno, on, words());
    } catch (const RemoteError&) {
        app.say(msg::noChannel);
        return;
    }
    // Set only once the switch has succeeded, so after a server failure the button still shows its
    // former state.
    tile.pselect = on;
    tile.refresh();
    showSale();
    makeCurrent(current);
}

// Computes the totals afresh from all lines rather than adding to the boxes, so it can be called
// after any change to the sale. It moves no tastes to the buttons; that is left to makeCurrent.
void LightHost::showSale() {
    const Decimals& d = state.decimals;
    showLines(*findChild<QTableWidget*>("xbrowse1"), sale.lines, d);
    // The invoice box is compared with the word in the language now in use, so its text must be in
    // that language to match.
    const bool onTop =
        Text::lossy(findChild<QLineEdit*>("getkey11")->text()).trimmed() == Text(words::plusTax.in(english()));
    const SaleTotals totals =
        saleTotals(sale.lines, Decimal::parse(findChild<QLineEdit*>("getkey7")->text().toStdString()).value_or(0),
                   onTop, sale.head[outp_v.taxrate], d.amount, words().discount);
    auto number = [](Decimal value, int decimals) { return QString::fromStdString(value.fixed(decimals)); };
    findChild<QLineEdit*>("getkey6")->setText(number(totals.amount, d.amount));
    findChild<QLabel*>("stextbox4")->setText(number(totals.discounts, d.amount));
    findChild<QLabel*>("stextbox3")->setText(number(totals.total, d.amount));
    findChild<QLabel*>("stextbox5")->setText(number(lightQuantity(sale.lines, words()), 0));
    findChild<QLabel*>("stextbox8")->setText(QString::number(sale.lines.size()));
}

void LightHost::opened() {
    Form::opened();
    // showSale takes the tax rate from the head, so it's set before a touch can happen.
    sale.head.set(outp_v.taxrate, 5);
    // Only menus and tastes are loaded on opening; the goods row isn't filled here.
    loadLightRow(host, LightRow::Menus);
    loadLightRow(host, LightRow::Tastes);
}

void registerLightHost(FormRegistry& forms) {
    forms.add<LightHost>({"poslight", opened});
}

} // namespace revoz::pos
