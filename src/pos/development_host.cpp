/*
 * Runs an ordering window with rows of menu, category and dish tiles beside a panel that shows the
 * sale. A touched dish goes to touchDish, which lets addDish change the sale, redraws it through
 * showSale and then updates the customer's screen and the pole display. SaleKept copies the sale
 * and the panel before the touch and puts them back if an exception escapes. Boxes are looked up
 * by the object names given in salePanel, so both sides must change together. currentLine carries
 * the touched line over to the quantity pad.
 */
#include "pos/development_host.h"

#include "core/server_access.h"
#include "framework/layout.h"
#include "framework/workspace.h"
#include "platform/remote/remote_connection.h"

#include "pos/contracts.h"
#include "pos/option_window.h"
#include "pos/rules/messages.h"
#include "pos/rules/pole_display.h"
#include "pos/rules/second_screen.h"
#include "pos/table_map_host.h"
#include "pos/tile_classes.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

namespace revoz::pos {

OrderingHost::OrderingHost(const Opening& opening, int menus, int categories, int dishes)
    : Form(opening, "點餐作業"), host(*this, state, opening.app), windows(standInWindows(opening.app)) {
    adjustable = false;
    state.pmtotbtn = menus;
    state.pktotbtn = categories;
    state.pgtotbtn = dishes;
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row("menuctn", "mbtn", menus, 1, menus));
    layout->addWidget(row("kindctn", "kbtn", categories, 2, categories));
    // Half as many columns as dishes, rounded up, puts the tiles in two rows: 9 dishes take 5
    // columns.
    layout->addWidget(row("goodctn", "gbtn", dishes, 3, (dishes + 1) / 2), 1);
    body->setMinimumSize(900, 560);
    // The goods tiles' boxes: no dish tile writes them.
    QWidget* panel = salePanel({"stextbox2", "stextbox9"});
    // `shape7`: the dish host's quantity pad, under the sale's boxes.
    auto* pad = new QPushButton("數量");
    // touchDish finds this button by its name and clicks it, so a pad opened by the host and one
    // opened by hand take the same path.
    pad->setObjectName("shape7");
    connect(pad, &QPushButton::clicked, this, [this] { quantityPad(); });
    static_cast<QFormLayout*>(panel->layout())->addRow("", pad);
    setContent(Beside{custom(panel), custom(body)});
}

QWidget* OrderingHost::row(const QString& container, const QString& prefix, int slots, int mode, int columns) {
    return makeTileRow(host, container,
                       mode == 1   ? "mmenubtn"
                       : mode == 2 ? "kmenubtn"
                                   : "gmenubtn",
                       prefix, slots, columns, "pointbtn", [this](QWidget& tile) {
                           // A tile that is not a DishButton gets no callback here.
                           if (auto* dish = dynamic_cast<DishButton*>(&tile))
                               dish->onTouch = [this](DishButton& touched) { touchDish(touched); };
                       });
}

QWidget* OrderingHost::salePanel(std::initializer_list<const char*> unused) {
    auto* panel = new QFrame;
    panel->setObjectName("salepanel");
    panel->setFixedWidth(400);
    auto* form = new QFormLayout(panel);
    auto box = [&](QWidget* widget, const char* name, const char* caption) {
        widget->setObjectName(name);
        form->addRow(caption, widget);
    };
    box(new QLineEdit, "fgetkey2", "客戶");
    auto* grid = new QTableWidget(0, 4);
    grid->setObjectName("xbrowse1");
    grid->setHorizontalHeaderLabels({"品名", "數量", "單價", "備註"});
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 150);
    grid->setColumnWidth(1, 50);
    grid->setColumnWidth(2, 70);
    form->addRow(grid);
    box(new QLabel, "stextbox1", "品名");
    box(new QLabel, "stextbox2", "序號");
    box(new QLabel, "stextbox10", "數量");
    box(new QLabel, "stextbox8", "筆數");
    box(new QLabel, "stextbox9", "總數量");
    box(new QLabel, "stextbox5", "點餐數");
    box(new QLabel, "stextbox4", "折扣");
    box(new QLineEdit, "getkey6", "金額");
    box(new QLineEdit, "getkey7", "稅額");
    box(new QLineEdit, "getkey11", "發票");
    box(new QLabel, "stextbox3", "合計");
    for (auto* edit : panel->findChildren<QLineEdit*>())
        if (edit->objectName() != "fgetkey2" && edit->objectName() != "getkey11")
            edit->setAlignment(Qt::AlignRight);
    // Unused boxes are hidden rather than left out, so lookups by name still find them.
    for (const char* name : unused)
        form->setRowVisible(panel->findChild<QWidget*>(name), false);
    return panel;
}

void OrderingHost::touchDish(DishButton& tile) {
    auto* customer = findChild<QLineEdit*>("fgetkey2");
    const QDateTime at = app.clock();
    const Date day(at.date().year(), at.date().month(), at.date().day());
    const Moment now{day, at.time().toString("HH:mm").toStdString()};
    const DishTouch touch{tile.pgoodno,
                          tile.pgoodname,
                          tile.pprice,
                          tile.ptsmenuno,
                          tile.ptskno,
                          tile.ptsgno,
                          Text::lossy(customer->text())};
    // Must stand before addDish, while the sale is still unchanged. It restores only when an
    // exception leaves this function: the two kinds caught below are finished by the time it is
    // destroyed, so after them the sale stays as addDish left it.
    const SaleKept kept(sale, *this, state.decimals);
    DishAdded added;
    SecondScreenWrites screen;
    const Path workFolder = app.resolve("scr2_datai.dbf").parent_path();
    try {
        RemoteConnection* server = state.psqlquery ? sharedConnection(app) : nullptr;
        // A missing connection is thrown so that it shares the handler of one that fails halfway.
        if (state.psqlquery && !server)
            throw RemoteError("no connection");
        DishSettings settings = dishSettings(app.marks, costFlag, workFolder);
        settings.temporaryFolder = app.temporaryFolder;
        added = addDish(server ? serverRows(*server) : fileRows(app.data), state, sale, touch, settings, windows, now,
                        screen);
    } catch (const DishRowsUnread&) {
        app.say(msg::channelNotMade);
        return;
    } catch (const RemoteError&) {
        app.say(msg::noChannel);
        showSale(tile.pgoodname.trimmed()); // what was added stays, for the customer too
        screen.write(workFolder);
        return;
    }
    if (added.refusal)
        app.say(*added.refusal);
    // The refusal alone does not end the touch: a message may have been shown for a dish that was
    // added all the same.
    if (!added.added)
        return;
    // Set before the pad can open, because quantityPad changes the line that currentLine names.
    currentLine = added.current;
    showSale(tile.pgoodname.trimmed());
    // click() runs quantityPad before it returns, and that redraws the sale after a new quantity.
    // The total is read from its box only afterwards, so the customer's screen and the pole show
    // the amount for the quantity typed.
    if (added.keypad && state._xMobilemark == 0)
        findChild<QPushButton*>("shape7")->click();
    const Decimal total = Decimal::parse(findChild<QLabel*>("stextbox3")->text().toStdString()).value_or(0);
    // The customer's screen is written once the touch is taken: a head too wide for its fields refuses it whole.
    if (app.marks.getNmark("3", 91, 1) == "2" && currentLine < sale.lines.size())
        screen.head(dishHead(sale.lines[currentLine], tile.pgoodname, sale.lines.size(), total, state.decimals));
    screen.write(workFolder);
    if (dishPoleOn(app.marks) && !sale.lines.empty() && pole) {
        const Row& line = sale.lines[currentLine];
        showOnPole(*pole, state.pdispport,
                   dishPoleLines(dishPoleLayout(app.marks), line[opitem_v.goodname2], line[opitem_v.tradeqty],
                                 lineAmount(line, state.decimals.amount), total, state.decimals));
    }
}

void OrderingHost::showSale(const Text& dishName) {
    const Decimals& d = state.decimals;
    showLines(*findChild<QTableWidget*>("xbrowse1"), sale.lines, d);
    auto* amountBox = findChild<QLineEdit*>("getkey6");
    // The tax box is an input here: its text goes into the totals, counting as 0 when it cannot be
    // read, and is not written back.
    auto* taxBox = findChild<QLineEdit*>("getkey7");
    const bool onTop = Text::lossy(findChild<QLineEdit*>("getkey11")->text()).trimmed() == Text(words::plusTax.chinese);
    // The head's own rate counts only where the settings say so; otherwise the rate is 5.
    const Decimal rate = dishSettings(app.marks, costFlag).taxRateFromHead ? sale.head[outp_v.taxrate] : Decimal(5);
    const SaleTotals totals =
        saleTotals(sale.lines, Decimal::parse(taxBox->text().toStdString()).value_or(0), onTop, rate, d.amount);
    auto number = [](Decimal value, int decimals) { return QString::fromStdString(value.fixed(decimals)); };
    amountBox->setText(number(totals.amount, d.amount));
    findChild<QLabel*>("stextbox3")->setText(number(totals.total, d.amount));
    findChild<QLabel*>("stextbox4")->setText(number(totals.discounts, d.amount));
    findChild<QLabel*>("stextbox1")->setText(dishName.str());
    findChild<QLabel*>("stextbox10")->setText("1");
    findChild<QLabel*>("stextbox8")->setText(QString::number(sale.lines.size()));
    findChild<QLabel*>("stextbox5")->setText(number(dishesOrdered(sale.lines), 0));
}

void showLines(QTableWidget& grid, const std::vector<Row>& lines, const Decimals& d) {
    grid.setRowCount(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const Row& line = lines[std::size_t(i)];
        // The order follows the column headings set in salePanel; columns 1 and 2, quantity and
        // price, are the ones aligned right below.
        const QString cells[] = {
            line[opitem_v.goodname2].str(), QString::fromStdString(line[opitem_v.tradeqty].fixed(d.quantity)),
            QString::fromStdString(line[opitem_v.saleprice].fixed(d.price)), line[opitem_v.rem].str()};
        for (int c = 0; c < 4; ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            if (c == 1 || c == 2)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the cell and deletes the one it replaces.
            grid.setItem(i, c, cell);
        }
    }
}

// Copies the whole sale and the text of the panel's labels and edits. The count of exceptions in
// flight is noted too, so that an object made during another unwinding does not mistake that
// exception for a new one.
SaleKept::SaleKept(Sale& sale, QWidget& form, const Decimals& decimals)
    : sale_(sale), before_(sale), form_(form), decimals_(decimals), unwinding_(std::uncaught_exceptions()) {
    if (QWidget* panel = form.findChild<QWidget*>("salepanel")) {
        for (auto* label : panel->findChildren<QLabel*>())
            boxes_.emplace_back(label, label->text());
        for (auto* edit : panel->findChildren<QLineEdit*>())
            boxes_.emplace_back(edit, edit->text());
    }
    auto* grid = form.findChild<QTableWidget*>("xbrowse1");
    row_ = grid ? grid->currentRow() : -1;
    column_ = grid ? grid->currentColumn() : -1;
}

SaleKept::~SaleKept() {
    // No more exceptions than at the start means a normal exit, and the changes stay.
    if (std::uncaught_exceptions() <= unwinding_)
        return;
    // The sale goes back first, since showLines below redraws the grid from it.
    sale_ = before_;
    for (auto& [box, text] : boxes_)
        if (auto* label = qobject_cast<QLabel*>(box))
            label->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->setText(text);
    if (auto* grid = form_.findChild<QTableWidget*>("xbrowse1")) {
        // Refilling the grid and moving its current cell would otherwise send signals to whatever
        // listens, in the middle of the unwinding. A saved row and column of -1 leave no cell
        // current.
        const QSignalBlocker quiet(grid);
        showLines(*grid, sale_.lines, decimals_);
        grid->setCurrentCell(row_, column_);
    }
}

void OrderingHost::quantityPad() {
    if (currentLine >= sale.lines.size())
        return;
    // This reference points into sale.lines, so no line may be added or removed while the pad is
    // open.
    Row& line = sale.lines[currentLine];
    const std::optional<Text> answer = app.open(quantityWindow, {{113, 447}, line[opitem_v.tradeqty]});
    const std::optional<Decimal> quantity = answer ? Decimal::parse(answer->trimmed().bytes()) : std::nullopt;
    // A closed pad, unreadable text and a quantity of zero or less all leave the line as it was. A
    // blank answer parses as zero and is caught here too.
    if (!quantity || *quantity <= Decimal(0))
        return;
    line.set(opitem_v.tradeqty, *quantity);
    showSale(line[opitem_v.goodname2]);
}

void OrderingHost::opened() {
    Form::opened();
    loadMenus(host);
}

// Contracts open their windows by name, so the option windows are registered together with the
// host.
void registerDevelopmentHost(FormRegistry& forms) {
    forms.add<OrderingHost>({"posorder", opened});
    registerTableMapHost(forms);
    registerOptionWindows(forms);
}

} // namespace revoz::pos
