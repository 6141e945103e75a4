// Printing for real, to a print server of the test's own on the loopback address.
#include "platform/banded/layout_file.h"
#include "platform/os/files.h"
#include "reports/cashed_cheques.h"
#include "reports/output_choice.h"
#include "reports/printing.h"
#include "reports/runner.h"
#include "support/office.h"
#include "support/testing.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTimer>

#include <dlfcn.h>

namespace revoz {
namespace {

/// The CUPS library of this process keeps the first server it was told of, whatever CUPS_SERVER says later: each
/// test's own server is named to it anew, and the default again when the test is done. Opened by its name, it is the
/// library that the print support uses.
void pointCupsAt(const char* server) {
    using SetServer = void (*)(const char*);
    static const SetServer set = [] {
        void* library = ::dlopen("libcups.so.2", RTLD_NOW);
        return library ? reinterpret_cast<SetServer>(::dlsym(library, "cupsSetServer")) : nullptr;
    }();
    if (!set)
        throw std::runtime_error("no CUPS library in this process");
    set(server);
}

/// Its one printer, "Office", keeps what its driver was handed.
class PrintServer {
public:
    PrintServer() {
        const std::string root = folder_.path();
        std::filesystem::permissions(root, std::filesystem::perms(0755));
        for (const char* name : {"spool", "state", "cache", "out"})
            makeFolders(folder_ / name);
        std::filesystem::permissions(folder_ / "out", std::filesystem::perms::all);
        replaceFile(folder_ / "cups-files.conf", "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nStateDir " +
                                                     root + "/state\nCacheDir " + root + "/cache\nErrorLog " + root +
                                                     "/log\nAccessLog " + root + "/log\nPageLog " + root +
                                                     "/log\nPrintcap " + root + "/printcap\nFileDevice Yes\n");
        // The free port it is given can be taken by another program before the server listens there: then it ends,
        // and tries another.
        for (int attempt = 1; !start(); ++attempt) {
            if (attempt == 3)
                throw std::runtime_error("the print server would not start: " + log());
        }
        outputOf("/usr/sbin/lpadmin",
                 {"-p", "Office", "-E", "-v", QString("file://") + (folder_ / "out/job.ps").c_str(), "-P",
                  "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"});
        outputOf("/usr/sbin/lpadmin", {"-d", "Office"});
    }

    ~PrintServer() {
        server_.terminate();
        server_.waitForFinished(-1);
        qunsetenv("CUPS_SERVER");
        pointCupsAt(nullptr);
    }

    /// The next job as it came out of the printer's driver, as a PDF.
    QString nextPrintout() {
        ++jobs_;
        const auto done = [&] {
            const QString completed = QString::fromStdString("\n" + lpstat({"-W", "completed", "-o"}));
            return completed.count("\nOffice-") >= jobs_;
        };
        if (const auto printed = waitFor("job " + std::to_string(jobs_) + " to come out of the printer", done);
            !printed) {
            throw std::runtime_error(std::string(printed.message()) + "; the server says:\n" + lpstat({"-t"}) + log());
        }
        const QString pdf = (folder_ / "job.pdf").c_str();
        outputOf("ps2pdf", {"-dAutoRotatePages=/None", (folder_ / "out/job.ps").c_str(), pdf});
        return pdf;
    }
    /// The last job as the server received it.
    QString lastJob() const { return jobFile(jobs_); }
    /// The next job as the server received it, without waiting for its driver; none when nothing more was sent.
    std::optional<QString> nextJob() {
        if (!isFile(jobFile(jobs_ + 1).toStdString()))
            return std::nullopt;
        return jobFile(++jobs_);
    }

private:
    QString jobFile(int job) const { return QString::asprintf("%s/spool/d%05d-001", folder_.path().c_str(), job); }

    /// Whether it answers on a free port of the loopback address.
    bool start() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const std::string address = "127.0.0.1:" + std::to_string(probe.serverPort());
        probe.close();
        replaceFile(folder_ / "cupsd.conf",
                    "Listen " + address +
                        "\nBrowsing No\nWebInterface No\nDefaultAuthType None\nPreserveJobFiles Yes\n"
                        "<Location />\nOrder allow,deny\nAllow all\n</Location>\n<Policy default>\n<Limit All>\nOrder "
                        "deny,allow\n</Limit>\n</Policy>\n");
        qputenv("CUPS_SERVER", address.c_str());
        pointCupsAt(address.c_str());
        server_.start("/usr/sbin/cupsd",
                      {"-f", "-c", (folder_ / "cupsd.conf").c_str(), "-s", (folder_ / "cups-files.conf").c_str()});
        const auto answers = [&] { return lpstat({"-r"}).find("is running") != std::string::npos; };
        const auto settled = waitFor("the print server to answer or end",
                                     [&] { return server_.state() == QProcess::NotRunning || answers(); });
        if (!settled)
            throw std::runtime_error(std::string(settled.message()) + ": " + log());
        if (server_.state() != QProcess::NotRunning)
            return true;
        server_.waitForFinished(-1);
        return false;
    }

    /// What lpstat says, failing or not, in the C locale.
    static std::string lpstat(const QStringList& arguments) {
        return outputOf("sh", QStringList{"-c", "LC_ALL=C lpstat \"$@\" 2>&1; true", "lpstat"} + arguments);
    }
    /// The end of the server's log, and what it wrote to its error output.
    std::string log() {
        const Path file = folder_ / "log";
        std::string text = isFile(file) ? readFile(file) : std::string();
        text = text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
        return text + server_.readAllStandardError().toStdString();
    }

    // Its filters run as the print user, who must reach the job's files.
    TempFolder folder_{placeReachableBy("lp") / "print-XXXXXX"};
    QProcess server_;
    int jobs_ = 0;
};

class OutputChoice : public Form {
public:
    static inline const NumberField devset{"devset", 1};
    explicit OutputChoice(const Opening& opening) : Form(opening, "輸出"), row_(Shape({devset})) {
        row_.append();
        setRecord(row_);
        setContent(pchoice_p(*this, devset));
    }

private:
    ResultSet row_;
};

TEST(Printing, TheOutputChoiceSetsUpThePageOrChoosesThePrinter) {
    PrintServer server;
    Office office;
    office.app.forms.add<OutputChoice>("choice");
    for (const auto& [mark85, dialog] : {std::pair('1', "QPageSetupDialog"), {'0', "QInputDialog"}}) {
        office.app.marks.put(mark::ownPageSetup, mark85);
        QString opened;
        office.with("choice", [&](Form& form) {
            QTimer::singleShot(0, [&] {
                QWidget* window = QApplication::activeModalWidget();
                opened = window ? window->metaObject()->className() : "";
                if (auto* modal = qobject_cast<QDialog*>(window))
                    modal->reject();
            });
            click(form, "prnsetbtn");
            click(form, "exitbtn");
            EXPECT_FALSE(form.isOpen());
        });
        EXPECT_EQ(opened, dialog);
        EXPECT_THAT(office.said(), IsEmpty());
    }
}

TEST(Printing, APageRangeAndAChequeSizedPageReachThePrinter) {
    PrintServer server;
    Office office;
    office.loadSample();
    office.whenOpens("getppage", [](Form& chooser) { type(chooser, "2\t2-9\n"); });
    office.with("pckin", [](Form& form) { click(form, "prtbtn", Qt::RightButton); });
    EXPECT_THAT(outputOf("pdfinfo", {server.nextPrintout()}), testing::ContainsRegex("Pages: +1\n(.|\n)*595 x 842"));
    EXPECT_THAT(outputOf("pdftotext", {server.lastJob(), "-"}),
                testing::AllOf(HasSubstr("2 / 2"), HasSubstr("票面金額")));

    banded::Layout cheque =
        banded::parseLayout("layout 1\npaper 175 85\nband summary 9\n text 0 0 50 9 \"AB1234567\"", "cheque");
    print(office.app, pagesOf(office.app, Report{"", ResultSet(), {}}, cheque));
    EXPECT_THAT(outputOf("pdfinfo", {server.nextPrintout()}),
                testing::ContainsRegex("Page size: +496[.0-9]* x 24[01]"));
    EXPECT_THAT(outputOf("pdftotext", {server.lastJob(), "-"}), HasSubstr("AB1234567"));
    EXPECT_EQ(describePrinter(office.app).size(), 29);

    cheque.printer.name = "Gone";
    EXPECT_EQ(errorOf([&] {
                  print(office.app, pagesOf(office.app, Report{"", ResultSet(), {}}, cheque));
              }),
              "找不到印表機(Gone)");
    EXPECT_THAT(office.said(), IsEmpty());
}

/// The receivable cheques' report on five pages.
class PrintedRanges : public testing::Test {
protected:
    PrintedRanges() { addCashedCheques(office, 170, "客戶"); }

    /// Types `keys` into the page-range chooser that `print` opens. The page numbers in the footers of what reached
    /// the printer, "none" when nothing did, and what was said besides.
    QString printed(const QString& keys, const std::function<void()>& print) {
        office.whenOpens("getppage", [&](Form& chooser) { type(chooser, keys); });
        print();
        QStringList pages;
        if (const auto job = server.nextJob()) {
            static const QRegularExpression footer(R"((\d+) / 5\b)");
            for (auto found = footer.globalMatch(QString::fromStdString(outputOf("pdftotext", {*job, "-"})));
                 found.hasNext();)
                pages << found.next().captured(1);
        }
        return (QStringList{pages.isEmpty() ? "none" : pages.join(' ')} + office.said()).join(' ');
    }

    PrintServer server;
    Office office;
};

TEST_F(PrintedRanges, BothPrintPathsPrintTheRangeThatLiesInTheReportAndRefuseOneBeyondIt) {
    const QString beyond = "none 頁次超出範圍,未列印";
    // The keys: Enter for all pages; else "2" for a range, Tab into its box, and what is typed there.
    const std::tuple<const char*, QString, QString> cases[] = {
        {"\n", "1 2 3 4 5", "1 2 3 4 5"}, {"2\t2-3\n", "2 3", "2 3"},        {"2\t4-9\n", "4 5", "4 5"},
        {"2\t9-4\n", "4 5", "4 5"},       {"2\t9\n", beyond, beyond},        {"2\t9-12\n", beyond, beyond},
        {"2\t12-9\n", beyond, beyond},    {"2\t6-6\n", beyond, beyond},      {"2\t5-5\n", "5", "5"},
        {"2\t3\n", "1 2 3 4 5", "3"},     {"2\t-3\n", "1 2 3 4 5", "1 2 3"}, {"2\t0\n", "1 2 3 4 5", "1"},
        {"2\t\b\n", "1 2 3 4 5", "1"},    {"2\t  2 -  3\n", "2 3", "2 3"},   {"2\t\uff12-\uff13\n", "2 3", "2 3"},
        {"2\t\uff19\n", beyond, beyond},
    };
    office.with("pckin", [&](Form& form) {
        for (const auto& [keys, bar, preview] : cases)
            EXPECT_EQ(printed(keys, [&] { click(form, "prtbtn", Qt::RightButton); }), bar) << keys;
    });
    office.whenOpens("qzpreview", [&](Form& window) {
        for (const auto& [keys, bar, preview] : cases)
            EXPECT_EQ(printed(keys, [&] { click(window, "cmdPrint"); }), preview) << keys;
        click(window, "closebtn");
    });
    office.with("pckin", [](Form& form) { alt(form, 'T'); });
}

} // namespace
} // namespace revoz
