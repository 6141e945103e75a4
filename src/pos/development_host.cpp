#include "pos/development_host.h"

#include "framework/layout.h"
#include "framework/workspace.h"

#include <QGridLayout>
#include <QLabel>

namespace revoz::pos {

OrderingHost::OrderingHost(const Opening& opening, int menus, int categories, int dishes)
    : Form(opening, "點餐作業"), host(*this, state, opening.app) {
    adjustable = false;
    state.pmtotbtn = menus;
    state.pktotbtn = categories;
    state.pgtotbtn = dishes;
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row("menuctn", "mbtn", menus, 1, menus));
    layout->addWidget(row("kindctn", "kbtn", categories, 2, categories));
    layout->addWidget(row("goodctn", "gbtn", dishes, 3, (dishes + 1) / 2), 1);
    body->setMinimumSize(1100, 560);
    setContent(Beside{custom(body)});
}

QWidget* OrderingHost::row(const QString& container, const QString& prefix, int slots, int mode, int columns) {
    auto* box = new QFrame;
    box->setObjectName(container);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);
    for (int i = 1; i <= slots; ++i) {
        const QString name = prefix + QString::number(i);
        Tile* tile = mode == 1   ? static_cast<Tile*>(new MenuButton(host, name, box))
                     : mode == 2 ? static_cast<Tile*>(new CategoryButton(host, name, box))
                                 : static_cast<Tile*>(new DishButton(host, name, box));
        grid->addWidget(tile, (i - 1) / columns, (i - 1) % columns);
    }
    // The pager stands where the last slot is: a row that pages shows one entry fewer.
    auto* pager = new Pager(host, box);
    grid->addWidget(pager, (slots - 1) / columns, (slots - 1) % columns);
    pager->raise();
    return box;
}

void OrderingHost::opened() {
    Form::opened();
    loadMenus(host);
}

void registerDevelopmentHost(FormRegistry& forms) {
    forms.add<OrderingHost>("posorder");
}

} // namespace revoz::pos
