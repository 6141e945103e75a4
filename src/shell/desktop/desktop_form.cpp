// `revoz_ck86`: the desktop. A heading, the flow diagram with its hot spots, and a shelf of tools.
#include "shell/forms.h"

#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/poll_timer.h"
#include "maintenance/weekday_backup.h"
#include "platform/os/files.h"
#include "reports/adjust/adjust_windows.h"
#include "reports/forms.h"
#include "shell/desktop/caller_poll.h"
#include "shell/desktop/flow_diagram.h"
#include "shell/desktop/hot_spot.h"
#include "shell/ending.h"
#include "shell/menus.h"
#include "shell/messages.h"
#include "shell/rules/branding.h"
#include "shell/rules/menu_table.h"
#include "shell/vendor_links.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace revoz {
namespace {

using Kind = SpotLook::Kind;

constexpr QRectF heading(0, 0, 1366, 76);
constexpr QRectF logoPlace(18, 8, 219, 59);
constexpr QRectF bannerPlace(260, 8, 808, 59);
constexpr QRectF toolShelf(0, 620, 1366, 70);
constexpr int extensionButtons = 7;

QRectF onShelf(double left, double width = 64) {
    return {left, toolShelf.top() + 5, width, 60};
}

struct Wizard {
    const char* caption;
    const char* icon;
    const char* highlight;
    Mark wizardSwitch;
    const char* form;
};

/// The spot of the customer service desk, and the window it opens.
constexpr const char* serviceSpot = "service";
// The 來電 wizard opens the same window, and its spot already bears the name `registry`, so the
// desk's spot needs a name of its own.
constexpr const char* serviceForm = "registry";

constexpr Wizard wizards[] = {
    {"待辦", "flow-todo", "qz_img03.jpg", mark::todo, "wkregistry"},
    {"來電", "qzphone", "qz_img06.jpg", mark::callerId, "registry"},
    {"郵件", "qzemail", "qz_img04.jpg", mark::mail, "addmail"},
    {"簡訊", "qzsms", "qz_img05.jpg", mark::sms, "addmsg2"},
};

// The backdrop window. Everything on it shares one canvas in design units: spots, labels and
// pictures are widgets, while the lanes, arrows, shelf and rules are painted beneath them by
// paintScene(). A spot's action is bound when the spot is made, but the rights and menu bar of a
// flow step are looked up when the action runs.
class DesktopForm : public Form {
public:
    explicit DesktopForm(const Opening& opening)
        : Form(opening, "璞洹管理系統", UsesData::No), background_(app, "qz_ckv50.jpg"),
          headingPicture_(app, "heading.png"),
          canvas_(*new DesktopCanvas([this](QPainter& painter, const DesktopCanvas&) { paintScene(painter); })) {
        becomeBackdrop();
        setContent(&canvas_);
        const Branding branding = brandingOf(app);
        // The order of these calls is the Tab order. addSteps() comes first, so spots_ begins with
        // the first flow step, where handleKey() starts when nothing has the focus.
        addSteps();
        addExtensionButtons();
        addTools();
        addHeading(branding);
        addCredits(branding);
        // Put after the banner, so that it lies on top where the two overlap: the banner's place
        // reaches 1068 and the panel starts at 1040.
        canvas_.put(callPanel_, {1040, 12, 300, 52}, 15); // in the heading, where it catches the eye
        // The switch as it was at the start: a change takes effect at the next start.
        if (app.marks.isOn(mark::callerId))
            callTimer_.start();
        callTimer_.setObjectName("calltimer");
        app.settings._xtop = {0, 3.75, 4.80, 10};
        app.settings._xleft = {0, 0.5, 10.63, 0};
    }

private:
    /// No spot wears the focus ring until a key asks for one.
    void opened() override {}

    // The arrow keys search `spots_`, so a spot made without this method would be out of their
    // reach.
    HotSpot& spot(const QString& name, const QRectF& place, SpotLook look, std::function<void()> action) {
        auto& made = make<HotSpot>(canvas_, std::move(look), std::move(action));
        made.addName(name);
        canvas_.put(made.widget(), place);
        spots_.push_back(&made);
        return made;
    }

    SpotLook tool(const QString& caption, const QString& icon, const QString& highlight) {
        return {.title = caption, .icon = app.icon(icon), .highlight = {app, highlight}};
    }

    void addSteps() {
        const QPixmap pointer(QString::fromStdString(app.find("harrow.cur").value_or(Path()).string()));
        for (const FlowStep& step : flowSteps()) {
            SpotLook look{Kind::Tile, step.title, "資料匯入與傳票轉出", app.icon(step.icon, step.colour()),
                          step.colour()};
            // The exchange step has no form of its own and keeps this action; the other steps have
            // it replaced below.
            std::function<void()> action = [this] { showExchangeMenu(); };
            if (step.name != exchangeStep) {
                look.detail = barOf(app.forms.screens(), step.name).prompt;
                // `step` may be held by reference, because flowSteps() returns a static list that
                // is never rebuilt.
                look.usable = [this, &step] { return app.forms.find(step.name) != nullptr; };
                action = [this, &step] { openFunction(barOf(app.forms.screens(), step.name)); };
            }
            const HotSpot& made = spot(step.name, step.place(), look, action);
            if (!pointer.isNull())
                made.widget()->setCursor(QCursor(pointer, 0, 0));
        }
    }

    void addExtensionButtons() {
        std::vector<Item> buttons;
        // The buttons `mainscrudf1` to `mainscrudf7` start hidden, in a strip from 588 to 618 that
        // fits between the lanes, which end at 586, and the shelf at 620.
        for (int i = 1; i <= extensionButtons; ++i)
            buttons.emplace_back(udfbtn(*this, "mainscrudf" + QString::number(i)).hidden());
        buttons.push_back(space());
        canvas_.put(Beside(buttons).body(), {24, 588, 1318, 30});
    }

    void addTools() {
        label("start", "啟動", onShelf(872, 48), look::muted);
        double left = 924;
        for (const Wizard& wizard : wizards) {
            SpotLook look = tool(wizard.caption, wizard.icon, wizard.highlight);
            look.usable = [this, &wizard] {
                return app.marks.isOn(wizard.wizardSwitch) && app.forms.find(wizard.form);
            };
            spot(wizard.form, onShelf(left), look, [this, &wizard] { app.open(wizard.form); });
            // Spots are 64 wide, so a step of 66 leaves 2 between them: they start at 924, 990,
            // 1056 and 1122, and the last ends at 1186, short of the rule at 1200.
            left += 66;
        }
        // The order of the two tests matters: a refused ending starts no backup, and a backup that
        // returns false leaves the program running.
        spot("backup7", onShelf(1212), tool("備份", "flow-backup", "qz_img07.jpg"), [this] {
            if (mayEnd(app) && weekdayBackup(app))
                QApplication::exit();
        });
        spot("exit", onShelf(1278), tool("結束", "qzexit", "qz_img08.jpg"), [this] {
            if (mayEnd(app))
                QApplication::exit();
        });
    }

    void addHeading(const Branding& branding) {
        // The object names depend on the branding: a dealer's logo is `viplogo` and the banner
        // `m1`, otherwise it is the other way round.
        const bool ownLogo = picture(branding.ofDealer ? "viplogo" : "m1", branding.logo, logoPlace);
        picture(branding.ofDealer ? "m1" : "viplogo", branding.banner, bannerPlace);
        // When picture() found no logo it put nothing at this place, so the spot brings
        // `emblem.png` and the Logo kind instead.
        spot("versview", logoPlace,
             {.kind = ownLogo ? Kind::Picture : Kind::Logo,
              .title = "璞洹管理系統",
              .detail = "票據與銀行資金",
              .colour = Qt::white,
              .picture = {app, ownLogo ? "" : "emblem.png"},
              .highlight = {app, "qz_img01.jpg"}},
             [this] { app.open("versview", {barOf(app.forms.screens(), "versview").position}); });

        HotSpot& adjust =
            spot("adjust", {1298, 16, 44, 44}, {.icon = app.icon("qzadjust", Qt::white), .colour = Qt::white},
                 [this] { editDesktopScript(app); });
        adjust.widget()->setToolTip("調整劃面");
        adjust.widget()->setAccessibleName("調整劃面");
        // Looked at once, while the desktop is built: a file added later shows nothing until the
        // desktop is built again.
        adjust.setVisible(isFile(app.resolve("sysinit.set")));
    }

    void addCredits(const Branding& branding) {
        const Artwork showcase(app, branding.showcase);
        // Without a showcase picture the spot is made but hidden, and in an unbranded program its
        // action does nothing.
        spot("Morvane", onShelf(24, 96), {.kind = Kind::Picture, .title = "網站", .picture = showcase}, [this] {
            if (!isUnbranded(app))
                visitVendor(app);
        }).setVisible(bool(showcase));
        label("system", "系統:璞洹管理系統[實用版]", {132, 634, 220, 21}, look::ink);
        label("version", "Ver " + app.settings._xverno, {132, 655, 220, 21}, look::muted);

        // The customer service desk: the day's telephone messages, while caller ID is on.
        SpotLook service = tool("客服", "flow-service", "qz_img02.jpg");
        service.usable = [this] { return app.marks.isOn(mark::callerId); };
        spot(serviceSpot, onShelf(360), service, [this] {
            if (app.marks.isOn(mark::callerId))
                app.open(serviceForm);
        });
        const auto captioned = [&](const char* caption, const QString& value) {
            return branding.showsCaptions && !value.isEmpty() ? caption + value : value; // no caption over nothing
        };
        label("designer", captioned("設計:", branding.designer), {432, 634, 420, 21}, look::muted);
        label("telephone", captioned("電話:", branding.telephone), {432, 655, 420, 21}, look::muted);
    }

    void label(const QString& name, const QString& text, const QRectF& place, const QColor& colour) {
        auto* shown = new QLabel(text);
        shown->setObjectName(name);
        shown->setTextFormat(Qt::PlainText);
        shown->setStyleSheet("color: " + colour.name());
        canvas_.put(shown, place, 13);
    }

    /// False, and nothing shown, when there is no such picture.
    bool picture(const QString& name, const QString& file, const QRectF& place) {
        const Artwork artwork(app, file);
        if (!artwork)
            return false;
        auto* view = new ArtworkView(artwork, Qt::KeepAspectRatio);
        view->setObjectName(name);
        canvas_.put(view, place);
        return true;
    }

    // Painted from back to front. The window colour goes first, so that a background picture which
    // is missing or partly transparent still leaves a filled surface; the flow diagram comes last,
    // on top.
    void paintScene(QPainter& painter) const {
        const QTransform stretch = canvas_.stretch();
        painter.fillRect(canvas_.rect(), palette().window());
        background_.paint(painter, canvas_.rect(), Qt::IgnoreAspectRatio);
        headingPicture_.paint(painter, stretch.mapRect(heading), Qt::IgnoreAspectRatio);
        const QRect shelf = stretch.mapRect(toolShelf).toAlignedRect();
        painter.fillRect(shelf, Qt::white);
        painter.fillRect(QRect(shelf.topLeft(), QSize(shelf.width(), 1)), look::line);
        // Each rule stands 12 units before the spots it sets apart: the service desk at 360, the
        // wizards at 924 and the backup at 1212. It is one pixel wide at any scale.
        for (const double left : {348.0, 912.0, 1200.0}) {
            const QRect rule = stretch.mapRect(onShelf(left).adjusted(0, 12, 0, -12)).toRect();
            painter.fillRect(QRect(rule.topLeft(), QSize(1, rule.height())), look::line);
        }
        paintFlow(painter, canvas_);
    }

    // With rights off, the window opens without a position. With rights on, a position that has no
    // entry in `_xur` may be opened; only an entry that lacks Right::Open is refused.
    void openFunction(const MenuBar& bar) {
        const auto rights = app._xur.find(bar.position);
        if (!app.marks.rightsOn())
            app.open(bar.form);
        else if (rights == app._xur.end() || rights->second.grants(Right::Open))
            app.open(bar.form, {bar.position});
        else
            app.say(msg::notAllowed);
    }

    void showExchangeMenu() {
        const QWidget* tile = control(exchangeStep)->widget();
        // With the mouse on the tile the menu opens at the pointer; reached by key, the pointer
        // may be anywhere, so the menu opens at the tile's centre.
        mmenuio(app, tile->underMouse() ? QCursor::pos() : tile->mapToGlobal(tile->rect().center()));
    }

    /// The arrow keys lead to the nearest spot in their direction.
    bool handleKey(QKeyEvent& key) override {
        static const std::map<int, QPoint> directions{
            {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
        const auto direction = directions.find(key.key());
        if (direction == directions.end())
            return false;
        // With no current control the first spot gets the focus. Where neighbour() finds nothing
        // the focus stays, yet the key still counts as handled.
        const Control* from = gate().current();
        if (HotSpot* next = from ? neighbour(*from, direction->second) : spots_.front())
            gate().moveTo(*next);
        return true;
    }

    // Splits the way to each candidate into `ahead`, along the arrow, and `aside`, across it. The
    // test 4 * ahead > aside drops what lies behind or too far to the side, and also the starting
    // spot, where both are 0. The lowest ahead + 2 * aside wins: a spot 235 ahead and level scores
    // 235, one 157 ahead and 152 aside scores 461, so the level one is taken.
    HotSpot* neighbour(const Control& from, QPoint direction) const {
        const auto centre = [this](const Control& of) {
            return of.widget()->mapTo(this, of.widget()->rect().center());
        };
        std::map<int, HotSpot*> byDistance;
        for (HotSpot* candidate : spots_) {
            const QPoint way = centre(*candidate) - centre(from);
            const int ahead = QPoint::dotProduct(way, direction), aside = (way - ahead * direction).manhattanLength();
            // On equal scores emplace() keeps the entry already there, so the spot made earlier
            // wins.
            if (4 * ahead > aside && candidate->enterable() && candidate->isTabStop())
                byDistance.emplace(ahead + 2 * aside, candidate);
        }
        return byDistance.empty() ? nullptr : byDistance.begin()->second;
    }

    Artwork background_;
    Artwork headingPicture_;
    DesktopCanvas& canvas_;
    std::vector<HotSpot*> spots_;
    // Must stay declared before callTimer_, whose poll is built with a reference to the panel. The
    // canvas owns it once put() has added it to the layout.
    CallerPanel* callPanel_ = new CallerPanel;
    PollTimer callTimer_{std::chrono::seconds(1), CallerPoll(app, *callPanel_), this};
};

} // namespace

// Pairs a spot's name with the form it opens; the two differ only for the service desk. The
// exchange tile is left out, since it opens a menu and not a form.
std::vector<std::pair<QString, QString>> desktopSpots() {
    std::vector<std::pair<QString, QString>> spots;
    for (const FlowStep& step : flowSteps()) {
        if (step.name != exchangeStep)
            spots.emplace_back(step.name, step.name);
    }
    for (const Wizard& wizard : wizards)
        spots.emplace_back(wizard.form, wizard.form);
    spots.emplace_back(serviceSpot, serviceForm);
    spots.emplace_back("versview", "versview");
    return spots;
}

void registerDesktopForm(FormRegistry& forms) {
    forms.add<DesktopForm>({"revoz_ck86", opened});
}

} // namespace revoz
