/*
 * Builds and runs one map form in three kinds: the full map, its layout set-up and the light map.
 * The constructor lays out the command bar above a scrolling floor, `opened` collects the areas
 * and loads the first, and `loadArea` replaces the floor's buttons with those of the chosen area.
 * `command` writes the chosen command into `map`, the state that the buttons share through `host`.
 * `timer1` calls `refreshTables`, which reads the rows again and hands them to the standing
 * buttons. A failed read arrives here as `ClickEnded`, after its message was shown, so it is
 * caught without a further word.
 */
#include "pos/table_map_host.h"

#include "framework/layout.h"
#include "framework/workspace.h"
#include "pos/rules/table_map_tables.h"
#include "pos/tile_classes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>

namespace revoz::pos {

namespace {

// The place in this list is the command's number: `commands` passes the index to `command`, which
// stores it in `map.pcmdtype`. The order must therefore agree with the constants such as
// `Ordering`, `Clear` and `Move`.
const char* const commandNames[] = {"點餐", "清桌", "保留", "換桌", "拆桌", "併桌", "併桌結帳"};

/// The buttons of the map. They have no meta-object of their own, so they are told apart by their type.
template <class Button>
std::vector<Button*> buttonsOf(QWidget* container) {
    // The result is a copy of the child list, so a caller may delete the buttons while walking it.
    // Deleting during a walk of `children()` itself would change the list underfoot.
    std::vector<Button*> found;
    for (QObject* child : container->children())
        if (auto* button = dynamic_cast<Button*>(child))
            found.push_back(button);
    return found;
}

/// The floor's scroll area, which asks for room for the whole floor: the window opens as large as its tables, up to
/// the room it has, and scrolls only beyond that.
class FloorArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        // The frame is counted on both sides, as the floor's minimum size covers the inside alone.
        const int frame = 2 * frameWidth();
        return widget() ? widget()->minimumSize() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

} // namespace

// `host` keeps references to `state`, `map` and `timer1`, so these must stay declared before it in
// the class, which is the order they are constructed in.
TableMapHost::TableMapHost(const Opening& opening, Kind kind)
    : Form(opening, kind == Setup ? "桌位版面設定" : "桌位圖"), kind(kind),
      host(*this, state, map, opening.app, timer1) {
    adjustable = false;
    timer1.setObjectName("timer1");
    // Ten seconds between refreshes. The timer is not started here; `command` starts it.
    timer1.setInterval(10'000);
    QObject::connect(&timer1, &QTimer::timeout, this, [this] { refreshTables(); });
    // The second screen's program, when this workstation has it; without it the sale goes on unshown.
    host.windows.startSecondScreen = [this] {
        if (const std::optional<Path> program = app.find("tsscreen2.Exe"))
            QProcess::startDetached(QString::fromStdString(program->string()), {});
    };

    tablectn_ = new QFrame;
    tablectn_->setObjectName("tablectn");
    // The smallest floor, the same 800 by 520 that `fitFloor` keeps as its lower bound.
    tablectn_->setMinimumSize(800, 520);
    tablectn_->setStyleSheet("QFrame#tablectn { background: #f7f8fa; }");
    // A floor larger than the window scrolls.
    auto* floor = new FloorArea;
    floor->setObjectName("floor");
    floor->setWidget(tablectn_);
    // The floor widens with the window, yet is not squeezed below its minimum size. That minimum,
    // set by `fitFloor`, is what brings up the scroll bars.
    floor->setWidgetResizable(true);
    floor->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    // `commands` also creates `areas_`, so it has to run before `opened` or `loadArea` touches the
    // box.
    layout->addWidget(commands());
    layout->addWidget(floor, 1);
    if (kind == Setup)
        setContent(Beside{custom(body), custom(setupPanel())});
    else
        setContent(custom(body));
}

QWidget* TableMapHost::commands() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 4);
    row->addWidget(new QLabel("區域"));
    areas_ = new QComboBox;
    areas_->setObjectName("areas");
    areas_->setMinimumWidth(100);
    row->addWidget(areas_);
    // `activated` comes from the user's choice and not from `setCurrentText`, so `loadArea` can
    // set the box without calling itself again.
    QObject::connect(areas_, &QComboBox::activated, this,
                     [this](int) { loadArea(Text::lossy(areas_->currentText())); });
    if (kind != Setup) {
        for (int i = 0; i < 7; ++i) {
            // The light map skips the other commands but keeps their numbers, so a button's name
            // and its command mean the same on both maps.
            if (kind == LightMap && i != Ordering && i != Clear && i != Move)
                continue;
            auto* button = new QPushButton(commandNames[i]);
            button->setObjectName(QString("command%1").arg(i));
            QObject::connect(button, &QPushButton::clicked, this, [this, i] { command(i); });
            row->addWidget(button);
        }
    }
    if (kind == Map) {
        // Where the host leaves a pending command, such as "鎖定處理" for the checkout lock.
        auto* pending = new QLineEdit;
        pending->setObjectName("stextbox1");
        pending->setPlaceholderText("待處理指令");
        pending->setMaximumWidth(140);
        row->addWidget(pending);
    }
    row->addStretch(1);
    return bar;
}

QWidget* TableMapHost::setupPanel() {
    auto* panel = new QFrame;
    panel->setFixedWidth(260);
    auto* grid = new QGridLayout(panel);
    const char* captions[] = {"桌型", "寬度", "高度", "顏色", "字型", "桌號", "桌名", "序號", "左", "上"};
    for (int i = 0; i < 10; ++i) {
        auto* box = new QLineEdit;
        // The boxes are numbered from 2: the first caption belongs to `getkey2`, the tenth to
        // `getkey11`. `MapHost::setSetupBox` addresses them by that number, so a new caption in
        // the middle would shift the boxes after it.
        box->setObjectName(QString("getkey%1").arg(i + 2));
        grid->addWidget(new QLabel(captions[i]), i, 0);
        grid->addWidget(box, i, 1);
    }
    grid->setRowStretch(10, 1);
    return panel;
}

void TableMapHost::opened() {
    Form::opened();
    // Collects the distinct areas in the order their first rows come. Names are trimmed before the
    // comparison, so padding does not list an area twice.
    const std::vector<Text> found = app.data.read([&](Reader& reader) {
        std::vector<Text> list;
        const Table& table = kind == LightMap ? static_cast<const Table&>(lightTstable) : tstable;
        for (const Row& row : reader.all(table)) {
            const Text area = row.value(tstable.areano).as<Text>().trimmed();
            if (std::find(list.begin(), list.end(), area) == list.end())
                list.push_back(area);
        }
        return list;
    });
    for (const Text& area : found)
        areas_->addItem(area.str());
    if (!found.empty())
        loadArea(found.front());
    // The window was placed before the first area's tables were known: it grows to show them, within its room.
    const QRect room = parentWidget() && !isWindow() ? parentWidget()->rect() : screen()->availableGeometry();
    // The size must be settled before the position, since the clamping below uses the new width
    // and height. `right()` of a `QRect` is its last pixel, hence the + 1: in a room 1024 wide
    // from 0, a window 1000 wide may stand at 0 to 24. The inner `max` keeps the upper limit from
    // falling below the lower one, which `std::clamp` requires, when the window is wider than the
    // room.
    resize(size().expandedTo(sizeHint()).boundedTo(room.size()));
    move(std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - width())),
         std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
}

void TableMapHost::loadArea(const Text& area) {
    map.pnowareano = area;
    areas_->setCurrentText(area.str());
    // The old buttons go at once rather than later. Their successors may carry the same names, as
    // the light map's tables 1 to 12 do in each area, and a lookup by name must not find a stale
    // one.
    for (TableButtonBase* old : buttonsOf<TableButtonBase>(tablectn_))
        delete old;
    if (kind == LightMap) {
        for (int k = 1; k <= lightTables; ++k) {
            auto* button = static_cast<LightTableButton*>(makeTableButton("qztablebtn", host, k, tablectn_));
            button->pnowtableno = area + Text(QString::number(k));
            button->draw(QRect(20 + (k - 1) % 6 * 160, 20 + (k - 1) / 6 * 130, 140, 110), 20, 0, Text(),
                         button->pnowtableno.str());
        }
        fitFloor();
        refreshTables();
        return;
    }
    std::vector<Row> rows;
    try {
        // When the read fails, `rows` stays empty and the area is shown without tables.
        rows = host.read([&](RowSource& source) {
            return source.rows(tstable, {{tstable.areano, area}}, tstable.line_no);
        });
    } catch (const ClickEnded&) {
    }
    host.setupView.clear();
    for (const Row& row : rows) {
        if (kind == Setup) {
            // The set-up works on a copy in the shape of `tstable_v`, filled column by column from
            // the table's row.
            Row shown = tstable_v.blankRow();
            for (const Column& column : shown.shape().columns())
                shown.setAt(column, row.value(column));
            host.setupView.push_back(shown);
        }
        auto* button =
            static_cast<TableButton*>(makeTableButton("tablebtn", host, row[tstable.pkno].toInt(), tablectn_));
        // A table with `dpmark` 1 stands at its `act` place and size, the others at their `tb`
        // ones.
        const bool split = row[tstable.dpmark] == Decimal(1);
        const QRect place = split ? QRect(int(row[tstable.actleft].toInt()), int(row[tstable.acttop].toInt()),
                                          int(row[tstable.actwidth].toInt()), int(row[tstable.actheight].toInt()))
                                  : QRect(int(row[tstable.tbleft].toInt()), int(row[tstable.tbtop].toInt()),
                                          int(row[tstable.tbwidth].toInt()), int(row[tstable.tbheight].toInt()));
        const Text number = row[tstable.tableno].trimmed();
        // A row with `sonmark` 1 is captioned with its bare number, the others by the caption
        // rule.
        const QString caption = row[tstable.sonmark] == Decimal(1) ? number.str() : tableCaption(row);
        button->draw(place, int(row[tstable.tbtype].toInt()), row[tstable.tbcolor], row[tstable.tbfont], caption);
        button->pnowtableno = number;
        button->pbtableno = row[tstable.btableno].trimmed();
        button->ptablebind = int(row[tstable.tablebind].toInt());
        button->pusetime = int(row[tstable.usetime].toInt());
        button->prunmode = kind == Setup ? 1 : 0;
        button->showRow(row);
    }
    fitFloor();
}

void TableMapHost::fitFloor() {
    // Starts from an empty rectangle, whose right and bottom are -1, so a floor without tables
    // falls back to 800 by 520. If the light map's sixth table ends at pixel 959, the floor
    // becomes 979 wide, 20 being the margin.
    QRect all;
    for (TableButtonBase* button : buttonsOf<TableButtonBase>(tablectn_))
        all |= button->geometry();
    tablectn_->setMinimumSize(std::max(800, all.right() + 20), std::max(520, all.bottom() + 20));
    // The layouts above the floor take its new size at once, not at their next turn of the event loop.
    for (QWidget* above = tablectn_->parentWidget(); above; above = above->parentWidget()) {
        above->updateGeometry();
        if (above->layout())
            above->layout()->invalidate();
        if (above == this)
            break;
    }
}

void TableMapHost::refreshTables() {
    const Text area = map.pnowareano;
    try {
        if (kind == LightMap) {
            // One row holds the whole light area, and each button picks its own table out of it.
            // Without a row the buttons keep what they show.
            const std::optional<Row> row = host.read([&](RowSource& source) {
                return source.first(lightTstable, {{lightTstable.areano, area}});
            });
            if (row)
                for (LightTableButton* button : buttonsOf<LightTableButton>(tablectn_))
                    button->showArea(*row);
            return;
        }
        // Rows are matched to buttons by `pkno`. A row added since `loadArea` has no button and is
        // passed over until the area is loaded again.
        for (const Row& row : host.read([&](RowSource& source) {
                 return source.rows(tstable, {{tstable.areano, area}});
             }))
            if (TableButton* button = table(row[tstable.pkno].toInt()))
                button->showRow(row);
    } catch (const ClickEnded&) {
    }
}

void TableMapHost::command(int command) {
    // A half-finished command must leave nothing behind: the marks go from the buttons, and the
    // list, the added table and the old key go from `map`. Otherwise the next click could act on a
    // table chosen for another command.
    for (TableButtonBase* button : buttonsOf<TableButtonBase>(tablectn_))
        button->execbtn->setMark(MarkSurface::None);
    map.pcmdtype = command;
    map.ppklist.clear();
    map.paddtableno = Text();
    map.paddtablepk = 0;
    map.poldpkno = 0;
    // Starting a running timer begins its ten seconds anew, so the next refresh comes a full
    // interval after the command.
    timer1.start();
}

void registerTableMapHost(FormRegistry& forms) {
    forms.add<TableMapHost>({"postable", opened}, TableMapHost::Map);
    forms.add<TableMapHost>({"postableset", opened}, TableMapHost::Setup);
    forms.add<TableMapHost>({"posltable", opened}, TableMapHost::LightMap);
}

} // namespace revoz::pos
