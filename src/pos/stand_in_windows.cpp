/*
 * Builds three dialogs of the ordering screens: a keypad for a quantity, a spin box for add-on
 * goods and a checkable list of combination goods. Each takes its input from the opening through
 * given and fills its controls in the constructor. The answers of the last two do not travel in
 * the finishing text, which is just "1": the add-on window writes into the offer object it was
 * given, and the combination window into the table it was given, both before finish is called.
 */
#include "pos/stand_in_windows.h"

#include "platform/tables/free_table.h"
#include "pos/rules/host_tables.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

namespace revoz::pos {

QuantityPad::QuantityPad(const Opening& opening) : Dialog(opening, "數量"), getkey1(new QLineEdit) {
    adjustable = false;
    getkey1->setObjectName("getkey1");
    getkey1->setAlignment(Qt::AlignRight);
    getkey1->setText(QString::fromStdString(given(quantityWindow).quantity.fixed(0)));
    auto* pad = new QWidget;
    auto* keys = new QGridLayout(pad);
    keys->addWidget(getkey1, 0, 0, 1, 3);
    // Ten stands for the 0 key through the remainder. Key 5 lands in row 2, column 1, and the 0 in
    // row 4, column 0, which leaves the other two columns of that row to the clear key.
    for (int digit = 1; digit <= 10; ++digit) {
        const QString shown = QString::number(digit % 10);
        auto* key = new QPushButton(shown);
        key->setMinimumSize(56, 44);
        connect(key, &QPushButton::clicked, this, [this, shown] { getkey1->setText(getkey1->text() + shown); });
        keys->addWidget(key, 1 + (digit - 1) / 3, (digit - 1) % 3);
    }
    auto* clear = new QPushButton("清除");
    connect(clear, &QPushButton::clicked, getkey1, &QLineEdit::clear);
    keys->addWidget(clear, 4, 1, 1, 2);
    setContent(custom(pad));
}

AddOnWindow::AddOnWindow(const Opening& opening) : Dialog(opening, "加購商品"), getkey1(new QSpinBox) {
    adjustable = false;
    offer = given(addOnWindow).offer;
    // An opening without an offer gets an empty one, so that the code below and accept can use the
    // pointer unchecked.
    if (!offer)
        offer = std::make_shared<AddOnOffer>();
    getkey1->setObjectName("getkey1");
    getkey1->setMinimum(0);
    // A limit of zero or less means no limit of its own, and 999 applies. The range has to be set
    // before the value, because a spin box cuts a value to its current range, which ends at 99 by
    // default.
    getkey1->setMaximum(offer->lnMaxqty > Decimal(0) ? int(offer->lnMaxqty.toInt()) : 999);
    getkey1->setValue(int(offer->lnRet_gqty.toInt()));
    auto* about =
        new QLabel(QString("%1 已點 %2,可加購 %3 %4 份")
                       .arg(offer->lcMgoodname2.trimmed().str(), QString::fromStdString(offer->lnTot_tsqty.fixed(0)),
                            offer->lcRet_goodname.trimmed().str(), QString::fromStdString(offer->lnMaxqty.fixed(0))));
    about->setObjectName("stextbox1");
    setContent(Stack{about, custom(getkey1)});
}

void AddOnWindow::accept() {
    offer->lnRet_ok = 1;
    offer->lnRet_gqty = getkey1->value();
    finish(Text("1"));
}

CombinationWindow::CombinationWindow(const Opening& opening)
    : Dialog(opening, "組合促銷"), table(given(combinationWindow).table), xbrowse1(new QTableWidget(0, 3)) {
    adjustable = false;
    xbrowse1->setObjectName("xbrowse1");
    xbrowse1->setHorizontalHeaderLabels({"品名", "數量", "單價"});
    xbrowse1->verticalHeader()->hide();
    xbrowse1->horizontalHeader()->setStretchLastSection(true);
    xbrowse1->setColumnWidth(0, 200);
    xbrowse1->setMinimumSize(420, 220);
    FreeTable choices(table);
    int at = 0;
    for (const Row& row : choices.rows()) {
        xbrowse1->insertRow(at);
        auto* name = new QTableWidgetItem(row[promotion5.goodname2].trimmed().str());
        // Without the editable flag the name can be ticked but not typed over; the quantity item
        // keeps the default flags and stays editable.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(row[chkmark] == Decimal(1) ? Qt::Checked : Qt::Unchecked);
        xbrowse1->setItem(at, 0, name);
        xbrowse1->setItem(at, 1, new QTableWidgetItem(QString::fromStdString(row[selqty].fixed(0))));
        auto* price = new QTableWidgetItem(QString::fromStdString(row[promotion5.promprice].fixed(0)));
        price->setFlags(Qt::ItemIsEnabled);
        xbrowse1->setItem(at, 2, price);
        ++at;
    }
    setContent(custom(xbrowse1));
}

void CombinationWindow::confirm() {
    FreeTable choices(table, FreeTable::Access::Write);
    int at = 0;
    // Rows and grid lines are paired by position alone, so the table must give its rows in the
    // same order as when the grid was filled.
    for (Row row : choices.rows()) {
        if (at >= xbrowse1->rowCount())
            break;
        const bool taken = xbrowse1->item(at, 0)->checkState() == Qt::Checked;
        // A quantity that cannot be read as a number is stored as 0.
        const Decimal quantity = Decimal::parse(Text::lossy(xbrowse1->item(at, 1)->text()).bytes()).value_or(0);
        row.set(chkmark, taken ? 1 : 0).set(selqty, quantity);
        choices.update(row);
        ++at;
    }
    finish(Text("1"));
}

} // namespace revoz::pos
