// The dining-table buttons of a floor map: `tablebtn` of the full edition and `qztablebtn` of the light one, and
// what they know of the map form that holds them.
#pragma once

#include "core/dialogs.h"
#include "core/messages.h"
#include "platform/os/file_system.h"
#include "pos/host.h"
#include "pos/rules/table_display.h"
#include "pos/rules/table_map.h"
#include "pos/tiles.h"

#include <QLabel>
#include <QTimer>

namespace revoz::pos {

/// What the ordering form `output4` is opened with: 5, 1, the table, the time, the area, the staff, the add mode.
struct OrderingCall {
    int first = 5, second = 1;
    Text tableno, time, area, staff;
    bool addmode = false;
};
/// The answer of a staff check (`class2`, `class3`): the staff (blank: refused), and perhaps a shift.
struct StaffAnswer {
    Text cUserno, cSchno;
};
/// What the split form `sptable` is opened with; it adds its rows to the free table at `path`.
struct SplitCall {
    Text tableno, area;
    std::int64_t key = 0;
    Path path;
    QString alias;
};

/// The forms and the program that the table buttons open, which are the host's. Each may throw.
struct MapWindows {
    std::function<void(const OrderingCall&)> output4;
    /// True for `class2`, false for `class3`.
    std::function<StaffAnswer(bool class2)> staffCheck;
    /// Returns `lcWork_mark`: "0" when the split was given up.
    std::function<Text(const SplitCall&)> sptable;
    /// `tsscreen2.Exe`, without waiting.
    std::function<void()> startSecondScreen;
};

/// Thrown once a click has said why it ends.
struct ClickEnded {};

/// What the table buttons reach in the map form: its state, `timer1`, the buttons of `tablectn` and the path.
class MapHost : public Host {
public:
    MapHost(QWidget& root, HostState& state, TableMapState& map, Workspace& app, QTimer& timer1);

    TableMapState& map;
    QTimer& timer1;
    MapWindows windows;
    /// The layout set-up's open view of its area's tables (`tstable_v`).
    std::vector<Row> setupView;

    MapSettings settings() const;
    /// `tablectn`.
    QWidget* tablectn() const;
    /// `Tablebtn<key>` of `tablectn`, when the map holds it.
    template <class Button>
    Button* button(std::int64_t key) const {
        return dynamic_cast<Button*>(container("Tablebtn" + QString::number(key)));
    }
    /// `form1.stextbox1`, the pending command.
    QString pendingCommand() const;
    void clearPendingCommand();
    /// `form1.getkey<i>`.
    void setSetupBox(int i, const QString& value);

    /// The workstation as the seat lock names it.
    Text identity() const;
    QTime now() const;

    /// Runs `work` on the rows of the path; a failed read says so and ends the click, the timer left stopped.
    template <class Work>
    auto read(Work&& work) {
        std::optional<decltype(work(std::declval<RowSource&>()))> result;
        readRows([&](RowSource& source) { result.emplace(work(source)); });
        return std::move(*result);
    }
    /// Runs `work` as one write. When it fails, nothing of it stays; the failure is said, `timer1` restarts and the
    /// click ends.
    void write(const std::function<void(MapStore&)>& work);
    void say(const Message& message, const QString& value = {});
    Answer ask(const Message& message, const QString& value = {});

private:
    void readRows(const std::function<void(RowSource&)>& work);
    RemoteConnection& server();
};

/// `execbtn`: the touch surface, whose border marks a choice.
class MarkSurface : public TouchLayer {
public:
    enum Mark { None, Picked, Chosen, Joined };
    MarkSurface(QWidget* parent, Context& guard);
    void setMark(Mark mark);
    Mark mark() const { return mark_; }
    QColor borderColour() const;
    int borderWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mark mark_ = None;
};

/// `tableform`: the table's outline in the colour of its state.
class TableOutline : public QFrame {
public:
    TableOutline(QWidget* parent);
    void setColour(std::int64_t colour);
    /// The table type: 0 square corners to 99 round.
    void setCurvature(int curvature);
    std::int64_t colour() const { return colour_; }

private:
    std::int64_t colour_ = 0;
    int curvature_ = 0;
    void restyle();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

/// What both table buttons have.
class TableButtonBase : public QFrame {
public:
    TableButtonBase(MapHost& host, std::int64_t key, QWidget* parent);

    std::int64_t ppkno = 0;
    int prunmode = 0;
    Text pnowtableno;
    int pusetime = 0;
    Text pnowcond;

    TableOutline* tableform;
    QLabel* tbname;
    QLabel* tbintime;
    QLabel* tbinpno;
    QLabel* tbnowcond;
    MarkSurface* execbtn;
    QFrame* timebar;

    /// The drawing rule: place, size, outline, caption and font.
    void draw(const QRect& place, int type, Decimal colour, const Text& font, const QString& caption);
    /// The bar's width for a share of the allowed time, without an upper limit.
    void setShare(Decimal share);
    int barWidth() const { return timebar->width(); }
    /// The layout set-up's click: marks this table as picked.
    void pick();

protected:
    virtual void lay();
    /// A move's two clicks: the source, refused as said, then the target, which `moveTo` takes in one write unless
    /// it was seated meanwhile.
    void moveClick(bool sourceRefused, const QString& sourceMessageValue, bool merged,
                   const std::function<bool(MapStore&, const Text& target)>& moveTo,
                   const std::function<void(TableButtonBase&)>& resetSource);
    void resizeEvent(QResizeEvent* event) override;
    MapHost& host_;
    bool compact_ = false;
};

/// `tablebtn`: a table of the full edition.
class TableButton : public TableButtonBase {
public:
    TableButton(MapHost& host, std::int64_t key, QWidget* parent);

    Text pbtableno;
    int ptablebind = 0;

    QLabel* notelight;
    QLabel* prnlight;
    QLabel* notelight2;
    QLabel* tbnowlock;

    /// The click on `execbtn`.
    void click();
    /// Shows a row by the table display rule.
    void showRow(const Row& row);
    /// Shows the texts, colour and lights of a look; the bar and warnings only when it has a share.
    void showLook(const TableLook& look);
    /// Blank, empty, bar 0, lights hidden.
    void showEmpty(std::int64_t colourOfEmpty);
    /// The compact labels of a split group.
    void setCompact(bool compact);

protected:
    void lay() override;

private:
    void order();
    void chooseToClear();
    void chooseToReserve();
    void move();
    void merge();
    void split();
    void undoSplit(const Row& row);
    void setupClick();
    void showGroup(const Row& main);
    void drawSplit(TableButton& button, const SplitPlace& place, const Row& main, const Text& arrival, Decimal diners,
                   Decimal amount, const Text& state);
};

/// `qztablebtn`: a table of the light edition.
class LightTableButton : public TableButtonBase {
public:
    LightTableButton(MapHost& host, std::int64_t key, QWidget* parent);
    Text ptableno;

    void click();
    /// Shows table k of an area's row; nothing when the row has no fields for it.
    void showArea(const Row& area);

private:
    void order();
    void move();
    QString stateText(const Text& arrival) const;
};

} // namespace revoz::pos
