// tour DIR [form ...]: writes every screen to DIR/forms/<name>.png and every report to DIR/reports/<layout>.pdf, from
// a fresh installation with the sample company. It fails on an unexpected message, a Qt warning, or a form that does
// not fit 1366 x 768. Set QT_SCALE_FACTOR=2 to see the screens at 200 %. `tour --till FORM FOLDER` instead opens one
// development ordering host at the real screen (till.cpp).
#include "tour.h"

#include "framework/controls/choice_editors.h"
#include "framework/focus_gate.h"
#include "platform/banded/pdf.h"
#include "platform/os/files.h"
#include "reports/report_form.h"
#include "support/no_display.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdio>
#include <set>

namespace revoz {
namespace {

/// What is left of the screen inside a maximised main window with its menu.
constexpr QSize room(1366, 690);

int faults = 0;

void fault(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    ++faults;
}

void noteWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && !text.contains("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        fault("Qt: " + text);
}

class Tour {
public:
    explicit Tour(const Path& output) : output_(output) {
        makeFolders(output / "forms");
        makeFolders(output / "reports");
        office_.loadSample();
    }

    void run(const QStringList& only) {
        for (const auto& [name, factory] : office_.app.forms.all()) {
            if (only.isEmpty() || only.contains(name))
                visit(name);
        }
        for (const auto& [name, scene] : scenes()) {
            if (only.isEmpty() || only.contains(name))
                play(name, scene);
        }
        for (const std::string& file : fileSystem().list(office_.app.resolve("rpt"))) {
            if (only.isEmpty() && !layouts_.contains(Path(file).stem().c_str()))
                fault(QString("no form printed ") + file.c_str());
        }
    }

private:
    void checked(const QString& name, const std::function<void()>& work) {
        office_.app.attempt(work);
        for (const QString& message : office_.said())
            fault(name + ": " + message);
    }

    void play(const QString& name, const Scene& scene) {
        checked(name, [&] { scene(office_, [&](QWidget& window) { photograph(window, name); }); });
    }

    void visit(const QString& name) {
        const Stop stop = stops().contains(name) ? stops().at(name) : Stop();
        checked(name, [&] {
            office_.with(name, stop.arguments ? stop.arguments(office_) : Arguments(), [&](Form& form) {
                if (stop.prepare)
                    stop.prepare(office_, form);
                else if (form.control("loadbtn"))
                    click(form, "loadbtn");
                look(form);
            });
        });
    }

    void look(Form& form) {
        if (const QSize size = form.minimumSizeHint(); size.boundedTo(room) != size)
            fault(QString("%1 needs %2 x %3").arg(form.name()).arg(size.width()).arg(size.height()));
        photograph(form, form.name());
        reachByKeyboard(form, form.name());
        if (auto* book = form.findChild<QTabWidget*>()) {
            for (int page = 1; page < book->count(); ++page) {
                book->setCurrentIndex(page);
                photograph(form, form.name() + '-' + QString::number(page + 1));
                reachByKeyboard(form, form.name() + '-' + QString::number(page + 1));
            }
        }
        if (auto* report = dynamic_cast<ReportForm*>(&form))
            printAll(*report);
        if (form.control("editbtn")) {
            click(form, "editbtn");
            photograph(form, form.name() + "-edit");
            office_.said(); // a form with no record to edit says so
        }
    }

    /// Every button in sight is reached by Tab or Shift+Tab, or pressed by an access key, F2 in its box, Enter or Esc.
    void reachByKeyboard(Form& form, const QString& where) {
        if (!form.isOpen())
            return;
        std::set<const Control*> reached;
        Control* first = form.gate().current();
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            if (first && form.isOpen())
                form.focus(*first);
            bool away = false;
            // A grid takes a Tab for each of its lines; a box that refuses to be left ends the walk.
            for (int tabs = 0; tabs < 300 && form.isOpen(); ++tabs) {
                const Control* before = form.gate().current();
                press(form, key);
                const Control* now = form.gate().current();
                if (!now || (now == before && !dynamic_cast<const Grid*>(now)))
                    break;
                reached.insert(now);
                away = away || now != first;
                if (away && now == first)
                    break;
            }
        }
        for (const QString& message : office_.said())
            fault(where + ": Tab says " + message);
        std::set<const Button*> byKey{form.defaultButton, form.cancelButton};
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (const auto* box = dynamic_cast<const Editor*>(Control::of(widget)))
                byKey.insert(box->sideButton());
        }
        // The row buttons of a grid go by Ctrl+Insert, Ctrl+Delete and Ctrl+D; the keys of a pad, that only add their
        // word to a box, are typed there.
        const auto otherwise = [](const Button& button) {
            return button.isNamed("Scmdbtn1") || button.isNamed("Scmdbtn2") || button.isNamed("Scmdbtn3") ||
                   (!button.isTabStop() && button.caption().size() == 1);
        };
        for (QPushButton* face : form.findChildren<QPushButton*>()) {
            const auto* button = dynamic_cast<const Button*>(Control::of(face));
            if (button && form.isOpen() && button->enterable() && !button->accessKey() && !byKey.contains(button) &&
                !reached.contains(button) && !otherwise(*button))
                fault(where + ": no key reaches the button " +
                      (button->caption().isEmpty() ? face->toolTip() : button->caption()));
        }
    }

    void photograph(QWidget& window, const QString& name) {
        QApplication::processEvents();
        if (!window.grab().save(QString::fromStdString((output_ / "forms").string()) + '/' + name + ".png"))
            fault("cannot save the picture of " + name);
    }

    /// An option can choose another layout, so each is tried.
    void printAll(ReportForm& form) {
        print(form);
        const QStringList said = office_.said();
        for (QRadioButton* option : form.findChildren<QRadioButton*>()) {
            auto* box = dynamic_cast<Editor*>(Control::of(option->parentWidget()));
            const Value before = box->value();
            box->setValue(int(option->parentWidget()->findChildren<QRadioButton*>().indexOf(option)) + 1);
            print(form);
            box->setValue(before);
        }
        office_.said(); // an option may select nothing
        for (const QString& message : said)
            fault(form.name() + ": " + message);
    }

    void print(ReportForm& form) {
        for (const Report& report : form.reports()) {
            if (!layouts_.insert(report.layout).second)
                continue;
            const banded::Document document = pagesOf(office_.app, report);
            banded::writePdf(document, output_ / "reports" / (report.layout.toStdString() + ".pdf"));
        }
    }

    Path output_;
    Office office_;
    std::set<QString> layouts_;
};

} // namespace

std::map<QString, Stop>& stops() {
    static std::map<QString, Stop> all;
    return all;
}

std::map<QString, Scene>& scenes() {
    static std::map<QString, Scene> all;
    return all;
}

std::map<QString, Till>& tills() {
    static std::map<QString, Till> all;
    return all;
}

int runTill(int argc, char** argv);

} // namespace revoz

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--till")
        return revoz::runTill(argc, argv);
    revoz::useNoDisplay();
    qunsetenv("QT_LOGGING_RULES");
    qInstallMessageHandler(revoz::noteWarning);
    const QApplication application(argc, argv);
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "Usage: tour DIR [form ...]\n");
        return EXIT_FAILURE;
    }
    revoz::Tour(std::filesystem::absolute(argv[1])).run(QApplication::arguments().mid(2));
    return revoz::faults ? EXIT_FAILURE : EXIT_SUCCESS;
}
