/*
 * Draws the table buttons of a floor map and carries out the command in force when one is clicked,
 * such as ordering, clearing, moving, splitting or merging. A click stops the timer and branches
 * on pcmdtype; commands that need several clicks keep their choices in the shared TableMapState
 * (ppklist, poldpkno, paddtableno) between them. Data passes through MapHost, which writes to the
 * server or to local tables and throws ClickEnded after reporting a failed write, so that the
 * click handler can end quietly. The full button shows a row of its own, while the light one picks
 * its columns out of a single row for the whole area.
 */
#include "pos/table_buttons.h"

#include "core/server_access.h"
#include "core/temporary_files.h"
#include "framework/workspace.h"
#include "platform/os/machine.h"
#include "platform/remote/remote_connection.h"
#include "platform/tables/free_table.h"
#include "pos/rules/messages.h"
#include "pos/rules/second_screen.h"
#include "pos/rules/table_map_messages.h"
#include "pos/rules/table_map_tables.h"
#include "pos/tile_classes.h"

#include <QLineEdit>
#include <QPainter>

namespace revoz::pos {

namespace {

// Keeps the low 24 bits, so whatever a stored number carries above them is dropped and the colour
// comes out opaque.
QColor rgb(std::int64_t value) {
    return QColor::fromRgb(QRgb(value & 0xFFFFFF));
}

QLabel* label(QWidget* parent, const char* name) {
    auto* made = new QLabel(parent);
    made->setObjectName(name);
    made->setFocusPolicy(Qt::NoFocus);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

// Lights start hidden; showLook() and its relatives reveal them. Scaling is off because the
// picture is already fetched at the 16 by 16 size that lay() gives the label.
QLabel* light(MapHost& host, QWidget* parent, const char* name, const char* picture) {
    QLabel* made = label(parent, name);
    made->setPixmap(host.app.icon(picture).pixmap(16, 16));
    made->setScaledContents(false);
    made->hide();
    return made;
}

// The text that stextbox1 must hold, apart from surrounding blanks, for the next ordering click to
// turn a table's checkout lock over. order() compares it exactly.
const Text lockCommand = "鎖定處理";

} // namespace

// The host.

MapHost::MapHost(QWidget& root, HostState& state, TableMapState& map, Workspace& app, QTimer& timer1)
    : Host(root, state, app), map(map), timer1(timer1) {}

// Worked out anew from the marks on each call, so a handler that needs one consistent set should
// keep the result, as order() does.
MapSettings MapHost::settings() const {
    return mapSettings(app.marks);
}

QWidget* MapHost::tablectn() const {
    return container("tablectn");
}

// A missing box, or a widget of another kind, gives an empty command instead of an error.
QString MapHost::pendingCommand() const {
    auto* box = dynamic_cast<QLineEdit*>(container("stextbox1"));
    return box ? box->text() : QString();
}

void MapHost::clearPendingCommand() {
    if (auto* box = dynamic_cast<QLineEdit*>(container("stextbox1")))
        box->clear();
}

void MapHost::setSetupBox(int i, const QString& value) {
    if (auto* box = dynamic_cast<QLineEdit*>(container("getkey" + QString::number(i))))
        box->setText(value);
}

// This is the name written into opuser when a seat is taken, and order() compares it with the
// stored holder to recognise its own seat. It must therefore stay the same between taking and
// checking. From a machine name, the part before the first # is kept, so "POS1 # anna" becomes
// "POS1".
Text MapHost::identity() const {
    if (settings().machineName)
        return Text(QString::fromStdString(hostName()).section('#', 0, 0).trimmed());
    return Text(app._xsysrunid);
}

QTime MapHost::now() const {
    return app.clock().time();
}

// Throws instead of returning null. Inside write() the call stands within the try block, so a lost
// connection is reported like any other channel failure.
RemoteConnection& MapHost::server() {
    RemoteConnection* connection = sharedConnection(app);
    if (!connection)
        throw RemoteError("no connection");
    return *connection;
}

// A read that did not succeed ends the whole click, so code after a read can rely on having had
// its answer.
void MapHost::readRows(const std::function<void(RowSource&)>& work) {
    if (!readOnHostPath(*this, work, mapServerName))
        throw ClickEnded{};
}

// Runs the work against the server or the local tables, depending on psqlquery. On failure it
// reports, starts the timer that click() had stopped and throws ClickEnded, so lines after a write
// run on success alone. A caller with state of its own to reset must catch ClickEnded and throw it
// on, as moveClick() does.
void MapHost::write(const std::function<void(MapStore&)>& work) {
    try {
        if (state.psqlquery)
            serverWrite(server(), mapServerName)(work);
        else
            fileWrite(app.data)(work);
    } catch (const RemoteError&) {
        app.say(revoz::msg::channelFailed);
        timer1.start();
        throw ClickEnded{};
    } catch (const Error& error) {
        app.say(app.failedSave(revoz::msg::saveFailedResave, error));
        timer1.start();
        throw ClickEnded{};
    }
}

// A null string means that the message takes no value. An empty but non-null string still counts
// as a value and is passed on.
void MapHost::say(const Message& message, const QString& value) {
    if (value.isNull())
        app.say(message);
    else
        app.say(message, value);
}

Answer MapHost::ask(const Message& message, const QString& value) {
    return value.isNull() ? app.say(message) : app.say(message, value);
}

// The parts of a button.

MarkSurface::MarkSurface(QWidget* parent, Context& guard) : TouchLayer("execbtn", parent, &guard) {
    setCursor(Qt::PointingHandCursor);
}

void MarkSurface::setMark(Mark mark) {
    mark_ = mark;
    update();
}

QColor MarkSurface::borderColour() const {
    switch (mark_) {
    case Picked: return QColor(255, 0, 0);
    case Chosen: return QColor(0, 0, 255);
    case Joined: return QColor(0, 255, 0);
    case None: break;
    }
    return Qt::black;
}

// No mark has no border, the picked mark is 2 wide, and the chosen and joined marks are 3.
int MarkSurface::borderWidth() const {
    return mark_ == None ? 0 : mark_ == Picked ? 2 : 3;
}

void MarkSurface::paintEvent(QPaintEvent*) {
    if (mark_ == None)
        return;
    QPainter painter(this);
    const int width = borderWidth();
    painter.setPen(QPen(borderColour(), width));
    // The pen is centred on the rectangle's edge, so the rectangle is drawn in by half the pen
    // width. With width 3 it moves in by 1.5 on each side; without this the outer half of the
    // border would be cut off at the widget's edge.
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

TableOutline::TableOutline(QWidget* parent) : QFrame(parent) {
    setObjectName("tableform");
}

void TableOutline::setColour(std::int64_t colour) {
    colour_ = colour;
    restyle();
}

void TableOutline::setCurvature(int curvature) {
    curvature_ = curvature;
    restyle();
}

void TableOutline::restyle() {
    // The curvature is a share of the largest possible radius, which is half the shorter side. At
    // 100 by 80, curvature 99 gives 99 * 80 / 200 = 39 in whole numbers, just short of 40, and 0
    // gives square corners. Values outside 0 to 99 are clamped.
    const int radius = std::clamp(curvature_, 0, 99) * std::min(width(), height()) / 200;
    setStyleSheet(QString("QFrame#tableform { background: %1; border: 1px solid #8a94a6; border-radius: %2px; }")
                      .arg(rgb(colour_).name())
                      .arg(radius));
}

void TableOutline::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The radius depends on the current size, so a resized outline needs its style written again.
    restyle();
}

// What both buttons have.

TableButtonBase::TableButtonBase(MapHost& host, std::int64_t key, QWidget* parent)
    : QFrame(parent), ppkno(key), tableform(new TableOutline(this)), tbname(label(this, "tbname")),
      tbintime(label(this, "tbintime")), tbinpno(label(this, "tbinpno")), tbnowcond(label(this, "tbnowcond")),
      execbtn(new MarkSurface(this, host.app)), timebar(new QFrame(this)), host_(host) {
    setObjectName("Tablebtn" + QString::number(key));
    setFrameStyle(QFrame::NoFrame);
    tbname->setWordWrap(true);
    timebar->setObjectName("timebar");
    timebar->setStyleSheet("background: #c0392b;");
    timebar->resize(0, 5);
    resize(100, 80);
}

void TableButtonBase::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    lay();
}

// Places the parts from the current size. The outline and the touch layer both cover the whole
// button, with the labels between them.
void TableButtonBase::lay() {
    const int w = width(), h = height();
    tableform->setGeometry(0, 0, w, h);
    execbtn->setGeometry(0, 0, w, h);
    const int line = std::max(14, fontMetrics().height());
    // The compact layout has room for the name and the arrival time only; setCompact() in the full
    // button hides the two labels that get no place here.
    if (compact_) {
        tbname->setGeometry(5, 3, w - 10, line);
        tbintime->setGeometry(5, 14 + line / 2, w - 10, line);
    } else {
        // The name takes what the three lines below it and the bar leave over. With height 80 and
        // a line of 14 it gets 80 - 42 - 14 = 24; the lines then start at 28, 42 and 56 and end at
        // 70, clear of the 5 pixel bar at 75. On a low button the name still keeps one line.
        const int nameHeight = std::max(line, h - 3 * line - 14); // above the bar
        tbname->setGeometry(5, 3, w - 10, nameHeight);
        tbintime->setGeometry(5, 4 + nameHeight, w - 10, line);
        tbinpno->setGeometry(5, 4 + nameHeight + line, w - 10, line);
        tbnowcond->setGeometry(5, 4 + nameHeight + 2 * line, w - 10, line);
    }
    timebar->move(0, h - timebar->height());
    // The touch layer must lie on top: a click on a label would otherwise go to the label and its
    // parent and not reach execbtn, and the mark's border would be covered.
    execbtn->raise();
}

// Gives the button its place, shape, font and caption and puts it in running mode, since prunmode
// 0 sends clicks to the commands and not to the setup. It leaves the state labels alone; callers
// fill those afterwards.
void TableButtonBase::draw(const QRect& place, int type, Decimal colour, const Text& font, const QString& caption) {
    show();
    prunmode = 0;
    setGeometry(place);
    tableform->setCurvature(type);
    // Zero means no colour of its own and keeps the outline as it is.
    if (colour != Decimal(0))
        tableform->setColour(colour.toInt());
    tbname->setText(caption);
    // A font text that cannot be parsed leaves the label's font untouched, and one without a size
    // changes the family alone.
    if (std::optional<FontString> parsed = parseFontString(font)) {
        QFont chosen = tbname->font();
        chosen.setFamily(parsed->name);
        if (parsed->size)
            chosen.setPointSizeF(*parsed->size);
        tbname->setFont(chosen);
    }
    lay();
}

void TableButtonBase::setShare(Decimal share) {
    // The bar's width is the share of the outline's width: 0.75 of a 100 wide table gives 75. The
    // geometry must therefore be set before this is called.
    timebar->resize(int((Decimal(tableform->width()) * share).rounded(0).toInt()), timebar->height());
}

// Moves the single setup pick to this button. Nothing happens while ptablesize or ptablemove is
// set, so the pick cannot change under a running change of size or place. A pprepkno of 0 means
// that nothing was picked, and the earlier button may be gone, hence the null check.
void TableButtonBase::pick() {
    if (host_.map.ptablesize || host_.map.ptablemove)
        return;
    if (host_.map.pprepkno != 0)
        if (auto* before = host_.button<TableButtonBase>(host_.map.pprepkno))
            before->execbtn->setMark(MarkSurface::None);
    execbtn->setMark(MarkSurface::Picked);
    host_.map.pprepkno = ppkno;
}

// The full edition's button.

TableButton::TableButton(MapHost& host, std::int64_t key, QWidget* parent)
    : TableButtonBase(host, key, parent), notelight(light(host, this, "notelight", "qzpoint.gif")),
      prnlight(light(host, this, "prnlight", "qzbook1.gif")),
      notelight2(light(host, this, "notelight2", "qzpoint.gif")), tbnowlock(label(this, "tbnowlock")) {
    execbtn->onClick = [this] { click(); };
    lay();
}

void TableButton::lay() {
    TableButtonBase::lay();
    if (!notelight)
        return;
    const int w = width();
    prnlight->setGeometry(3, 3, 16, 16);
    notelight->setGeometry(w - 19, 3, 16, 16);
    notelight2->setGeometry(w - 37, 3, 16, 16);
    tbnowlock->setGeometry(3, height() - 20, w - 6, 14);
    // The lights were created after execbtn and would otherwise lie over it.
    execbtn->raise();
}

void TableButton::setCompact(bool compact) {
    compact_ = compact;
    tbnowcond->setVisible(!compact);
    tbinpno->setVisible(!compact);
    lay();
}

void TableButton::showLook(const TableLook& look) {
    tbintime->setText(look.arrival);
    tbinpno->setText(look.diners);
    tbnowcond->setText(look.state);
    // pnowcond repeats the label's text because move(), merge() and order() decide by it. The two
    // have to change together.
    pnowcond = Text(look.state);
    prnlight->setVisible(look.printed);
    tableform->setColour(look.colour);
    // Without a share the bar and both warning lights stay as they were. showGroup() relies on
    // this to set them itself from the main table.
    if (look.share) {
        setShare(*look.share);
        notelight->setVisible(look.firstWarning);
        notelight2->setVisible(look.secondWarning);
    }
}

void TableButton::showRow(const Row& row) {
    tableform->setCurvature(int(row[tstable.tbtype].toInt()));
    showLook(lookOf(row, host_.settings(), host_.map, host_.state.decimals.amount, host_.now()));
}

// Puts the button back to a free table: no arrival, no state, zero diners, an empty bar and no
// lights. The mark on execbtn is not touched.
void TableButton::showEmpty(std::int64_t colourOfEmpty) {
    tbintime->clear();
    tbinpno->setText("0" + mapwords::diners.in(false));
    tbnowcond->clear();
    pnowcond = Text();
    tableform->setColour(colourOfEmpty);
    timebar->resize(0, timebar->height());
    notelight->hide();
    notelight2->hide();
    prnlight->hide();
}

void TableButton::click() {
    host_.app.attempt([&] {
        try {
            // A checked-out table takes no command but Clear. The test stands before the timer is
            // stopped, so this refusal can return without starting it again.
            if (Text::lossy(tbnowcond->text()).trimmed() == states::checkedOut && host_.map.pcmdtype != Clear) {
                host_.say(mapmsg::clearFirst);
                return;
            }
            if (prunmode >= 1)
                return setupClick();
            // Ordering starts the timer again when it ends. A choice for Clear, Reserve, Move or
            // Merge leaves it stopped, as the command is then still waiting for further clicks or
            // for its confirmation.
            host_.timer1.stop();
            switch (host_.map.pcmdtype) {
            case Ordering: return order();
            case Clear: return chooseToClear();
            case Reserve: return chooseToReserve();
            case Move: return move();
            case Split: return split();
            case Merge:
            case MergeForCheckout: return merge();
            default: return;
            }
        } catch (const ClickEnded&) {
        }
    });
}

void TableButton::setupClick() {
    if (host_.map.ptablesize || host_.map.ptablemove)
        return;
    if (host_.map.pprepkno != 0)
        if (auto* before = host_.button<TableButtonBase>(host_.map.pprepkno))
            before->execbtn->setMark(MarkSurface::None);
    const Row* design = nullptr;
    for (const Row& row : host_.setupView)
        if (row[tstable_v.pkno] == Decimal(ppkno))
            design = &row;
    if (design) {
        const Row& r = *design;
        // The order is tied to the names of the setup boxes: entry 0 goes to getkey2 and entry 9
        // to getkey11. Inserting a value in the middle shifts the ones after it into the wrong
        // boxes.
        const QString values[] = {QString::number(r[tstable_v.tbtype].toInt()),
                                  QString::number(r[tstable_v.tbwidth].toInt()),
                                  QString::number(r[tstable_v.tbheight].toInt()),
                                  QString::number(r[tstable_v.tbcolor].toInt()),
                                  r[tstable_v.tbfont].trimmed().str(),
                                  r[tstable_v.tableno].trimmed().str(),
                                  r[tstable_v.tablename].trimmed().str(),
                                  QString::number(r[tstable_v.pkno].toInt()),
                                  QString::number(r[tstable_v.tbleft].toInt()),
                                  QString::number(r[tstable_v.tbtop].toInt())};
        for (int i = 0; i < 10; ++i)
            host_.setSetupBox(i + 2, values[i]);
    }
    execbtn->setMark(MarkSurface::Picked);
    host_.map.pprepkno = ppkno;
}

void TableButton::order() {
    TableMapState& map = host_.map;
    const MapSettings settings = host_.settings();
    const Text area = map.pnowareano.trimmed();
    // Forgets the source of a move that was begun but not finished, so a later move starts with
    // choosing its source.
    map.poldpkno = 0;
    if (pnowcond.trimmed() == states::reserved) {
        host_.say(mapmsg::reservedNoOrder);
        host_.timer1.start();
        return;
    }
    // Who orders.
    Text staff, shift;
    // The staff comes either from the check window or from the salesno of the user logged in. An
    // absent window gives an empty answer, which counts as no staff.
    if (settings.askStaff) {
        const StaffAnswer answer =
            host_.windows.staffCheck ? host_.windows.staffCheck(settings.staffFormClass2) : StaffAnswer{};
        staff = answer.cUserno.trimmed();
        shift = answer.cSchno;
    } else {
        staff = host_.read([&](RowSource& source) {
            const std::optional<Row> user = source.first(psusermark, {{psusermark.logno, host_.app._xnowuser}});
            return user ? (*user)[psusermark.salesno].trimmed() : Text();
        });
    }
    // A refusal from here on clears allowed but does not return, because the lock handling and the
    // fresh reading of the row at the end still have to run.
    bool allowed = !staff.empty();
    if (!allowed)
        host_.say(mapmsg::staffWanted);
    const Text identity = host_.identity();
    const Text number = pnowtableno.trimmed();
    const std::optional<Row> row = host_.read([&](RowSource& source) { return tableByNumber(source, area, number); });
    // Becomes true for a free seat. A seat already held under this identity leaves it false:
    // ordering goes ahead, but the seat is neither taken here nor let go afterwards. A seat held
    // by somebody else refuses the order.
    bool take = false;
    if (row) {
        const Text holder = (*row)[tstable.opuser].trimmed();
        if ((*row)[tstable.opmark] == Decimal(1) && holder != identity) {
            host_.say(mapmsg::seatHeld, holder.str());
            allowed = false;
        } else {
            take = (*row)[tstable.opmark] != Decimal(1);
        }
    }
    // The checkout lock, kept on the server only. A pending "鎖定處理" turns it over, whoever holds the seat, but
    // only for a checked staff.
    const int paylock = row ? int((*row)[tstable.paylock].toInt()) : 0;
    const bool lockPending = Text::lossy(host_.pendingCommand()).trimmed() == lockCommand;
    const bool toggle = host_.state.psqlquery && row && lockPending && !staff.empty();
    // Locking ends the click without an order, while unlocking lets the same click go on to order.
    // With paylock 0 the table becomes locked and allowed turns false; with paylock 1 it is
    // unlocked and allowed keeps its value.
    if (toggle && paylock != 1)
        allowed = false; // it becomes locked
    if (host_.state.psqlquery && row && !lockPending && paylock == 1) {
        host_.say(mapmsg::checkoutHeld, number.str());
        map.paddlock = false;
        allowed = false;
    }
    // The lock's turn and the seat go in one write, so that a failure takes back both.
    const bool taking = allowed && take;
    bool took = false;
    if (toggle || taking)
        host_.write([&](MapStore& store) {
            if (toggle)
                toggleCheckoutLock(store, area, number, paylock);
            // The answer of takeSeat() decides, not the earlier read, since another workstation
            // may have been quicker.
            if (taking)
                took = takeSeat(store, area, number, identity);
        });
    if (toggle) {
        host_.say(paylock == 1 ? mapmsg::checkoutUnlocked : mapmsg::checkoutLocked, number.str());
        map.paddlock = false;
        host_.clearPendingCommand();
    }
    if (allowed) {
        if (!shift.trimmed().empty())
            map._xSchno = shift;
        if (take && !took) {
            // Somebody took it between the read and the lock.
            const std::optional<Row> now =
                host_.read([&](RowSource& source) { return tableByNumber(source, area, number); });
            host_.say(mapmsg::seatHeld, now ? (*now)[tstable.opuser].trimmed().str() : QString());
        }
        // Goes on with a seat taken just now or one that was already ours. The seat stays held for
        // as long as output4 runs, and is released below only if this click took it.
        if (took || !take) {
            const OrderingCall call{5, 1, number, Text(host_.now().toString("HH:mm")), area, staff, map.paddmode};
            try {
                if (host_.windows.output4)
                    host_.windows.output4(call);
            } catch (...) {
                // The seat is let go whatever became of the ordering form.
                if (took)
                    host_.write([&](MapStore& store) { releaseSeat(store, area, number); });
                host_.timer1.start();
                throw;
            }
            if (took)
                host_.write([&](MapStore& store) { releaseSeat(store, area, number); });
            map.paddmode = false;
            if (settings.secondScreen && secondScreenToStart(host_.app.resolve("scr2_data.dbf").parent_path()) &&
                host_.windows.startSecondScreen)
                host_.windows.startSecondScreen();
        }
    }
    // Read again because ordering may have changed the table. This also runs after a refusal, so
    // the button shows the current holder's work and not the old picture.
    const std::optional<Row> after = host_.read([&](RowSource& source) { return tableByNumber(source, area, number); });
    if (after) {
        showRow(*after);
        if ((*after)[tstable.tablebind] == Decimal(1) && !(*after)[tstable.intime].trimmed().empty())
            showGroup(*after);
    }
    host_.timer1.start();
}

// Carries the main table's state over to the tables joined to it, in the store and on the map. The
// joined tables are those whose btableno is the main table's number. The write comes before the
// read, so the looks are built from the values just copied.
void TableButton::showGroup(const Row& main) {
    const Text area = host_.map.pnowareano.trimmed();
    const Text number = main[tstable.tableno].trimmed();
    const Changes shared{{tstable.nowcond, main[tstable.nowcond]},
                         {tstable.tamount, main[tstable.tamount]},
                         {tstable.prncond, main[tstable.prncond]},
                         {tstable.intime, main[tstable.intime]},
                         {tstable.inpeople, main[tstable.inpeople]}};
    host_.write([&](MapStore& store) {
        store.update(tstable, {{tstable.areano, area}, {tstable.btableno, number}}, shared);
    });
    const std::vector<Row> joined = host_.read([&](RowSource& source) {
        return source.rows(tstable, {{tstable.areano, area}, {tstable.btableno, number}});
    });
    const std::optional<Decimal> share = usageShare(main[tstable.intime], main[tstable.usetime], host_.now());
    const auto [first, second] = share ? warnings(*share, host_.settings()) : std::pair{false, false};
    for (const Row& row : joined) {
        auto* button = host_.button<TableButton>(row[tstable.pkno].toInt());
        if (!button)
            continue;
        TableLook look = lookOf(row, host_.settings(), host_.map, host_.state.decimals.amount, host_.now());
        // The look's own share would come from the joined row. It is removed so that showLook()
        // skips bar and lights, and the main table's share and warnings are set instead; a missing
        // share empties the bar.
        look.share.reset();
        button->showLook(look);
        button->setShare(share.value_or(Decimal(0)));
        button->notelight->setVisible(first);
        button->notelight2->setVisible(second);
    }
}

// Adds this table to ppklist, a text of keys with a comma before each one. With an empty list,
// choosing the main table 12 to which table 15 is joined gives ",12,15". The listed() test keeps a
// key from being added twice.
void TableButton::chooseToClear() {
    TableMapState& map = host_.map;
    execbtn->setMark(MarkSurface::Chosen);
    if (listed(map.ppklist, ppkno)) {
        host_.say(mapmsg::alreadyChosen);
        return;
    }
    map.ppklist += "," + QString::number(ppkno);
    if (ptablebind != 1)
        return;
    const Text area = map.pnowareano.trimmed();
    const Text number = pnowtableno.trimmed();
    const std::vector<Row> group = host_.read([&](RowSource& source) {
        std::vector<Row> rows;
        // Group members carry the main table's number in btableno, while the main table is found
        // by its own tableno; both tests are needed to get the whole group.
        for (const Row& row : source.rows(tstable, {{tstable.areano, area}, {tstable.tablebind, Decimal(1)}}))
            if (row[tstable.btableno].trimmed() == number || row[tstable.tableno].trimmed() == number)
                rows.push_back(row);
        return rows;
    });
    for (const Row& row : group) {
        const std::int64_t key = row[tstable.pkno].toInt();
        if (listed(map.ppklist, key))
            continue;
        map.ppklist += "," + QString::number(key);
        if (auto* button = host_.button<TableButtonBase>(key))
            button->execbtn->setMark(MarkSurface::Chosen);
    }
}

void TableButton::chooseToReserve() {
    execbtn->setMark(MarkSurface::Chosen);
    host_.map.ppklist += "," + QString::number(ppkno);
}

void TableButtonBase::moveClick(bool sourceRefused, const QString& sourceMessageValue, bool merged,
                                const std::function<bool(MapStore&, const Text& target)>& moveTo,
                                const std::function<void(TableButtonBase&)>& resetSource) {
    // A move takes two clicks, told apart by poldpkno: at 0 this click chooses the source,
    // otherwise it names the target. What differs between the editions comes in through the
    // parameters.
    TableMapState& map = host_.map;
    const Text state = pnowcond.trimmed();
    auto refuse = [&](const Message& message, const QString& value = {}) {
        host_.say(message, value);
        map.pcmdtype = Ordering;
        host_.timer1.start();
    };
    const Text number = pnowtableno.trimmed();
    if (map.poldpkno == 0) {
        if (sourceRefused)
            return refuse(mapmsg::cannotMoveFrom, sourceMessageValue);
        if (merged)
            return refuse(mapmsg::mergedNoMove);
        // The source must have an order under its table number. Its tradeno is remembered here, so
        // that the second click moves that order.
        const std::optional<Row> head = host_.read([&](RowSource& source) {
            return source.first(toutp, {{toutp.deskno, number}});
        });
        if (!head)
            return refuse(mapmsg::nothingToMove);
        map.poldpkno = ppkno;
        map.poldtradeno = (*head)[toutp.tradeno].trimmed();
        map.poldtableno = number;
        execbtn->setMark(MarkSurface::Chosen);
        return;
    }
    if (!state.empty())
        return refuse(mapmsg::targetNotEmpty);
    if (merged)
        return refuse(mapmsg::targetMerged);
    auto end = [&] {
        map.poldpkno = 0;
        map.poldtableno = Text();
        map.poldtradeno = Text();
        map.pcmdtype = Ordering;
        host_.timer1.start();
    };
    if (host_.ask(mapmsg::confirmMove, number.str()) == Answer::Yes) {
        bool moved = false;
        // The move has to be forgotten after a failed write too, or the next click would still be
        // taken for a target. The exception then goes on to end the click.
        try {
            host_.write([&](MapStore& store) { moved = moveTo(store, number); });
        } catch (const ClickEnded&) {
            end();
            throw;
        }
        if (!moved) {
            // Seated meanwhile by another workstation: nothing was written.
            host_.say(mapmsg::targetNotEmpty);
        } else {
            host_.say(mapmsg::moved);
            // This must come before end(), which clears the remembered source. The number is
            // compared as well as the key, so a button that meanwhile stands for another table is
            // not reset.
            if (auto* source = host_.button<TableButtonBase>(map.poldpkno);
                source && source->pnowtableno.trimmed() == map.poldtableno.trimmed()) {
                source->execbtn->setMark(MarkSurface::None);
                source->timebar->resize(0, source->timebar->height());
                resetSource(*source);
            }
        }
    }
    end();
}

void TableButton::move() {
    const Text state = pnowcond.trimmed();
    const TableMapState& map = host_.map;
    moveClick(
        !state.empty() && state != states::dining && state != states::checkedOut, state.str(), ptablebind == 1,
        [&](MapStore& store, const Text& target) { return moveOrder(store, map.poldtableno, map.poldtradeno, target); },
        [](TableButtonBase& source) {
            if (auto* full = dynamic_cast<TableButton*>(&source)) {
                full->notelight->hide();
                full->notelight2->hide();
                full->prnlight->hide();
            }
        });
}

void TableButton::merge() {
    TableMapState& map = host_.map;
    const Text state = pnowcond.trimmed();
    // The first accepted click chooses the main table, later ones the tables joined to it. A
    // dining table may be the main one, but can join another only under MergeForCheckout, not
    // under Merge.
    const bool choosingMain = map.paddtableno.trimmed().empty();
    if (state == states::reserved || state == states::checkedOut ||
        (!choosingMain && map.pcmdtype == Merge && state == states::dining)) {
        host_.say(mapmsg::cannotMerge, state.str());
        if (choosingMain)
            host_.timer1.start();
        return;
    }
    const Text area = map.pnowareano.trimmed();
    // The row is read afresh by key, so a table merged or removed elsewhere since the map was
    // drawn is noticed.
    const std::optional<Row> row = host_.read([&](RowSource& source) { return tableByKey(source, area, ppkno); });
    if (!row)
        return host_.say(mapmsg::goneNoMerge);
    if ((*row)[tstable.tablebind] == Decimal(1))
        return host_.say(mapmsg::mergedNoMerge);
    if (choosingMain) {
        map.paddtableno = (*row)[tstable.tableno].trimmed();
        map.paddtablepk = ppkno;
        execbtn->setMark(MarkSurface::Chosen);
        return;
    }
    execbtn->setMark(MarkSurface::Joined);
    map.ppklist += "," + QString::number(ppkno);
}

// Splitting.

void TableButton::split() {
    TableMapState& map = host_.map;
    const Text area = map.pnowareano.trimmed();
    auto refuse = [&](const Message& message) {
        host_.say(message);
        map.pcmdtype = Ordering;
        host_.timer1.start();
    };
    // Decides by the stored row and not by the button's labels, which may be out of date.
    const std::optional<Row> row = host_.read([&](RowSource& source) { return tableByKey(source, area, ppkno); });
    if (!row)
        return refuse(mapmsg::goneNoSplit);
    if ((*row)[tstable.tablebind] == Decimal(1))
        return refuse(mapmsg::mergedNoSplit);
    const Text state = (*row)[tstable.nowcond].trimmed();
    if (state == states::reserved)
        return refuse(mapmsg::reservedNoSplit);
    // A table that is already split turns the same command into its undoing.
    if ((*row)[tstable.dpmark] == Decimal(1))
        return undoSplit(*row);

    const Row& main = *row;
    const Text number = main[tstable.tableno].trimmed();
    pnowtableno = number;
    // The split form fills a free table of the table's shape, which is erased afterwards.
    const Path base = tempfile(host_.app);
    const Path file = Path(base.string() + ".dbf");
    FreeTable::create(file, tstable.shape());
    Text workMark = "1";
    std::vector<SplitPlace> places;
    try {
        // If there is no split window, the free table stays empty, no main place is found below
        // and the split is given up.
        if (host_.windows.sptable)
            workMark =
                host_.windows.sptable({number, area, ppkno, file, QString::fromStdString(base.filename().string())});
        FreeTable result(file);
        for (const Row& r : result.rows())
            places.push_back({r[tstable.tableno].trimmed(), r[tstable.tbtop], r[tstable.tbleft], r[tstable.tbwidth],
                              r[tstable.tbheight], r[tstable.tbpamt], r[tstable.usetime], r[tstable.prncond]});
    } catch (...) {
        erasetemp(base);
        throw;
    }
    erasetemp(base);
    // Reset before the write, so that a failed write, which leaves this method by exception, does
    // not leave the map in Split.
    map.pcmdtype = Ordering;
    // The original table must be among the resulting places, since the running order stays with
    // it.
    const bool hasMain =
        std::any_of(places.begin(), places.end(), [&](const SplitPlace& p) { return p.tableno == number; });
    if (workMark.trimmed() == Text("0") || !hasMain) {
        host_.say(mapmsg::splitGivenUp);
        host_.timer1.start();
        return;
    }
    std::vector<AddedTable> added;
    // Buttons are made after the write because they need the keys that splitTable() gave the new
    // tables.
    host_.write([&](MapStore& store) { added = splitTable(store, main, places); });

    const Text arrival = main[tstable.intime].trimmed();
    for (const SplitPlace& place : places) {
        if (place.tableno != number)
            continue;
        // The place with the original number keeps arrival, diners, amount and state; the added
        // ones below start free.
        drawSplit(*this, place, main, arrival, main[tstable.inpeople], main[tstable.tamount], state);
    }
    for (const AddedTable& table : added) {
        auto* button = static_cast<TableButton*>(makeTableButton("tablebtn", host_, table.key, host_.tablectn()));
        drawSplit(*button, table.place, main, Text(), 0, 0, Text());
    }
    host_.say(mapmsg::splitDone, number.str());
    host_.timer1.start();
}

void TableButton::drawSplit(TableButton& button, const SplitPlace& place, const Row& main, const Text& arrival,
                            Decimal diners, Decimal amount, const Text& state) {
    const MapSettings settings = host_.settings();
    button.draw(
        QRect(int(place.left.toInt()), int(place.top.toInt()), int(place.width.toInt()), int(place.height.toInt())),
        int(main[tstable.tbtype].toInt()), main[tstable.tbcolor], main[tstable.tbfont], place.tableno.str());
    button.pnowtableno = place.tableno;
    button.pbtableno = Text();
    button.pnowcond = state;
    // Bind value 2 stands for a split table and 1 for a merged one, so the merge tests in move()
    // and chooseToClear() do not apply to it.
    button.ptablebind = 2;
    button.pusetime = int(main[tstable.usetime].toInt());
    button.setCompact(settings.compactSplit);
    button.tbintime->setText(arrival.str());
    button.tbinpno->setText(dinersText(diners, amount, state, settings, host_.state.decimals.amount));
    button.tbnowcond->setText(state.str());
    // Comes after draw(), which has put on the table's own colour, so that the colour of the state
    // wins.
    button.tableform->setColour(stateColour(state, main[tstable.tbcolor], host_.map));
    const std::optional<Decimal> share = usageShare(arrival, place.usetime, host_.now());
    if (!arrival.empty() && share) {
        button.setShare(*share);
        const auto [first, second] = warnings(*share, settings);
        button.notelight->setVisible(first);
        button.notelight2->setVisible(second);
        button.prnlight->setVisible(place.prncond == Decimal(1));
    } else {
        button.timebar->resize(0, button.timebar->height());
        button.notelight->hide();
        button.notelight2->hide();
        button.prnlight->hide();
    }
    button.show();
}

void TableButton::undoSplit(const Row& row) {
    TableMapState& map = host_.map;
    const Text area = map.pnowareano.trimmed();
    // The refusals differ in what follows. An unpaid table or a declined question returns the map
    // to Ordering, but a click on a part that is not the main table leaves Split in force, so the
    // user can go on to click the main one.
    if (unpaid(row[tstable.nowcond])) {
        host_.say(mapmsg::diningNoUndo, row[tstable.nowcond].trimmed().str());
        map.pcmdtype = Ordering;
        host_.timer1.start();
        return;
    }
    if (row[tstable.mpkno].toInt() != ppkno)
        return host_.say(mapmsg::undoAtMain);
    if (host_.ask(mapmsg::confirmUndo) != Answer::Yes) {
        map.pcmdtype = Ordering;
        host_.timer1.start();
        return;
    }
    Undone undone;
    // The namespace must be written out, because the method of the same name hides the free
    // function here.
    host_.write([&](MapStore& store) { undone = pos::undoSplit(store, area, ppkno); });
    // A table of the group can refuse the undo inside the write. The message needs two values, so
    // it goes to the application directly; the host's say() takes one.
    if (undone.refusedBy) {
        host_.app.say(mapmsg::groupDining, undone.refusedBy->str(), undone.refusedIn.str());
        map.pcmdtype = Ordering;
        host_.timer1.start();
        return;
    }
    // This button goes on being used below, so its own key must not be among the removed ones.
    // Keys without a button on the map are passed over.
    for (std::int64_t key : undone.removed)
        if (auto* button = host_.button<TableButton>(key))
            delete button;
    draw(QRect(int(row[tstable.tbleft].toInt()), int(row[tstable.tbtop].toInt()), int(row[tstable.tbwidth].toInt()),
               int(row[tstable.tbheight].toInt())),
         int(row[tstable.tbtype].toInt()), row[tstable.tbcolor], row[tstable.tbfont], tableCaption(row));
    // Undoes what drawSplit() set: the bind value and the compact layout, which brings the two
    // hidden labels back.
    ptablebind = 0;
    setCompact(false);
    tbname->setAlignment(Qt::AlignCenter);
    showEmpty(stateColour(Text(), row[tstable.tbcolor], map));
    host_.timer1.start();
    host_.say(mapmsg::undone);
}

// The light edition's button.

LightTableButton::LightTableButton(MapHost& host, std::int64_t key, QWidget* parent)
    : TableButtonBase(host, key, parent) {
    execbtn->onClick = [this] { click(); };
}

// This edition derives the state from the arrival time: a table with one is dining, one without is
// free. The word depends on the language setting, and move() compares with that same word.
QString LightTableButton::stateText(const Text& arrival) const {
    return arrival.trimmed().empty() ? QString() : mapwords::dining.in(host_.settings().english);
}

// Fills the button from the area's row, where each table has columns of its own named by its key.
// An area that lacks this table leaves the button unchanged.
void LightTableButton::showArea(const Row& area) {
    if (!hasTable(area, ppkno))
        return;
    using L = LightTstableTable;
    const int k = int(ppkno);
    const Text arrival = area.value(L::ttime(k)).as<Text>().trimmed();
    const QString state = stateText(arrival);
    pnowcond = Text(state);
    tbnowcond->setText(state);
    tbintime->setText(arrival.str());
    const Decimal diners = area.value(L::tmqty(k)).as<Decimal>();
    const Decimal amount = area.value(L::tamo(k)).as<Decimal>();
    const int decimals = host_.state.decimals.amount;
    QString text = QString::number(diners.toInt()) + mapwords::diners.in(false);
    if (!amount.isZero())
        text += "$" + QString::fromStdString(amount.fixed(decimals));
    tbinpno->setText(text);
    // The colour column may be absent from the table's shape and then counts as 0. An occupied
    // table takes the common colour for use, a free one its own colour if above 0, and otherwise
    // the common colour for empty tables.
    const Decimal own = area.shape().find(L::tabcolor(k)) ? area.value(L::tabcolor(k)).as<Decimal>() : Decimal(0);
    tableform->setColour(!arrival.empty()   ? host_.map._xUseColor
                         : own > Decimal(0) ? own.toInt()
                                            : host_.map._xEmptyColor);
    if (const std::optional<Decimal> share = usageShare(arrival, area[lightTstable.usetime], host_.now()))
        setShare(*share);
}

void LightTableButton::click() {
    host_.app.attempt([&] {
        try {
            if (prunmode >= 1)
                return pick();
            host_.timer1.stop();
            // Reserve, Split and the merges have no branch here and do nothing.
            switch (host_.map.pcmdtype) {
            case Ordering: return order();
            case Clear:
                execbtn->setMark(MarkSurface::Chosen);
                if (listed(host_.map.ppklist, ppkno))
                    return host_.say(mapmsg::alreadyChosen);
                host_.map.ppklist += "," + QString::number(ppkno);
                return;
            case Move: return move();
            default: return;
            }
        } catch (const ClickEnded&) {
        }
    });
}

void LightTableButton::order() {
    TableMapState& map = host_.map;
    map.poldpkno = 0;
    const Text area = map.pnowareano.trimmed();
    // The ordering form opens without a seat being taken or a lock checked, unlike the full
    // edition. paddmode is handed over first and cleared afterwards, so it holds for one order.
    if (host_.windows.output4)
        host_.windows.output4({5, 1, pnowtableno.trimmed(), Text(host_.now().toString("HH:mm")), area,
                               host_.app._xnowuser, map.paddmode});
    map.paddmode = false;
    const std::optional<Row> row = host_.read([&](RowSource& source) {
        return source.first(lightTstable, {{lightTstable.areano, area}});
    });
    if (row)
        showArea(*row);
    host_.timer1.start();
}

void LightTableButton::move() {
    const Text state = pnowcond.trimmed();
    const TableMapState& map = host_.map;
    moveClick(
        !state.empty() && state.str() != mapwords::dining.in(host_.settings().english), state.str(), false,
        [&](MapStore& store, const Text& target) {
            // Both ends are given as an area and a key, because the tables' values lie in columns
            // of their area's row. The areas come from the table numbers, so source and target may
            // lie in different ones.
            return moveLightOrder(store, {lightArea(map.poldtableno), map.poldpkno}, map.poldtradeno,
                                  {lightArea(target), ppkno}, target);
        },
        [](TableButtonBase&) {});
}

} // namespace revoz::pos
