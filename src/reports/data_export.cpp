/*
 * Runs a report's export program, or offers a CSV of the raw rows or a new program where there is
 * none. exportData looks the script up, and runExportProgram gives it an ExportScript of its own,
 * whose constructor binds rows, variables and workbook routines to the script host before the
 * source runs. Those bound functions share one row cursor, one workbook and one list of files to
 * open. The list is worked off by handOver, which has to come after run.
 */
#include "reports/data_export.h"

#include "core/csv_writer.h"
#include "core/script_library.h"
#include "core/shipped_files.h"
#include "core/temporary_files.h"
#include "platform/banded/workbook.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "reports/messages.h"
#include "reports/written_file.h"

namespace revoz {
namespace {

using Handed = const QVariantList&;

/// What an export program can reach, besides the shared procedures.
class ExportScript {
public:
    /// `form` names the files that the program gives the user.
    ExportScript(Workspace& app, const Report& report, const QString& form)
        : app_(app), rows_(report.rows), form_(form) {
        host_.setTimeLimit(std::chrono::minutes(10));
        offerLibrary(host_, app);
        for (const auto& [name, value] : variablesOf(app, report))
            host_.setValue(name, toScript(value));
        offerRows();
        offerSheet();
        // The name is given without its extension. The called program runs in the same host, so it
        // works on the caller's current row and workbook.
        action("runprg", [this](Handed all) {
            const QString name = all.value(0).toString().trimmed() + ".prg";
            host_.run(readScript(app_.find(name).value_or(app_.resolve("prg\\" + name))), name);
        });
        for (const char* opener : {"excelopen", "wordopen"})
            action(opener, [this](Handed all) { toOpen_.push_back(app_.resolve(all.value(0).toString())); });
        // Runs after the functions above are bound, so that its routines can build on them, and
        // before the program's own source, which can then call them.
        host_.run(QString::fromUtf8(asset("scripts/listing.js")), "listing.js");
    }

    void run(const QString& source, const QString& fileName) { host_.run(source, fileName); }
    /// The files that the program wrote for the user are opened once it has ended, so that no box waits inside it.
    void handOver() {
        // The list is emptied before the first file opens, so a second call would open nothing
        // again.
        for (const Path& file : std::exchange(toOpen_, {}))
            openWritten(app_, file);
    }

private:
    void action(const QString& name, std::function<void(Handed)> work) {
        host_.define(name, [work](Handed all) {
            work(all);
            return QVariant();
        });
    }

    // Binds each column's name to a getter on the cursor: after skip() the same name gives the
    // next row's value. The cursor starts on the first row, where a program expects to stand.
    void offerRows() {
        rows_.first();
        QVariantList columns;
        for (const Column& column : rows_.shape().columns()) {
            const QString name = QString::fromStdString(column.name());
            // The column is held by reference, so rows_ must not be replaced while the host lives.
            host_.defineVariable(name, [this, &column] { return toScript(rows_.row().valueAt(column)); });
            columns << QVariantMap{{"name", name},
                                   {"type", QString(char(column.type))},
                                   {"width", column.width},
                                   {"decimals", column.decimals}};
        }
        host_.define("afields", [columns](Handed) { return columns; });
        host_.define("eof", [this](Handed) { return rows_.pastEnd(); });
        action("gotop", [this](Handed) { rows_.first(); });
        action("skip", [this](Handed) {
            rows_.next();
            app_.dialogs.showProgress(app_.pick(words::exporting), rows_.position(), rows_.size());
        });
        // Text that is no date in the user's style gives a default Date and not an error.
        host_.define("ctod", [this](Handed all) {
            return toScript(Date::parse(all.value(0).toString(), app_.marks.dateStyle()).value_or(Date()));
        });
        // Rounds the second number alone and then adds it, in decimal arithmetic: addRounded(10,
        // 1.256, 2) is 10 + 1.26 = 11.26. Places are held between 0 and 8, and a missing count
        // means 0.
        host_.define("addRounded", [](Handed all) {
            const auto number = [&](int i) { return fromScript(all.value(i), Decimal()).as<Decimal>(); };
            return toScript(number(0) + number(1).rounded(std::clamp(all.value(2).toInt(), 0, 8)));
        });
    }

    // Throws when newSheet has not been called yet, or when showSheet has already closed the
    // workbook.
    banded::Workbook& sheet() {
        if (!sheet_)
            throw Error("請先呼叫excelon");
        return *sheet_;
    }

    void offerSheet() {
        // Replaces a workbook that is still open, whose cells are then lost.
        action("newSheet", [this](Handed) { sheet_.emplace(app_.marks.dateStyle()); });
        // Scripts count rows and columns from 1 and the workbook from 0, hence the - 1 here and in
        // putCell.
        action("setColumnWidth",
               [this](Handed all) { sheet().setColumnWidth(all.value(0).toInt() - 1, all.value(1).toDouble()); });
        action("putCell", [this](Handed all) {
            const QVariantMap look = all.value(3).toMap();
            banded::Workbook::Format format{
                look["font"].toString(),
                look.value("size", 11).toDouble(),
                look["bold"].toBool(),
                look["italic"].toBool(),
                look["wraps"].toBool(),
                look["centred"].toBool() ? banded::Style::Align::Center : banded::Style::Align::Natural};
            // Sides missing from the list get 0 and larger values are cut to 2, so borders of [1,
            // 5] become 1, 2, 0, 0.
            for (int side = 0; side < 4; ++side)
                format.borders[side] = std::clamp(look["borders"].toList().value(side).toInt(), 0, 2);
            const int row = all.value(0).toInt() - 1, column = all.value(1).toInt() - 1;
            // The script value's own type decides: a string of digits stays text, while a number
            // goes through fromScript.
            if (all.value(2).typeId() == QMetaType::QString)
                sheet().putText(row, column, all.value(2).toString(), format);
            else
                sheet().put(row, column, fromScript(all.value(2)), format);
        });
        // The file joins the list once it is saved, so a failed save leaves nothing to open. After
        // the reset a program needs newSheet before it can write cells again.
        action("showSheet", [this](Handed) {
            const Path file = fileForUser(app_, form_, ".xlsx");
            sheet().save(file);
            sheet_.reset();
            toOpen_.push_back(file);
        });
    }

    Workspace& app_;
    ResultSet rows_;
    QString form_;
    std::vector<Path> toOpen_;
    std::optional<banded::Workbook> sheet_;
    // Declared last and so destroyed first, while the rows and the workbook that its functions
    // refer to still exist.
    ScriptHost host_;
};

void exportRaw(Workspace& app, const ResultSet& rows, const QString& form) {
    CsvWriter csv(rows.shape(), CsvWriter::Memos::Included);
    for (const Row& row : rows)
        csv.add(row);
    const Path file = fileForUser(app, form, ".csv");
    csv.save(file);
    openWritten(app, file);
}

/// "ex_pckin" is the program of the form `pckin`.
QString formOf(const QString& program) {
    return program.startsWith("ex_", Qt::CaseInsensitive) ? program.mid(3) : program;
}

// Copies each file in the prg folder whose stem is stdrptexport, whatever its extension, under the
// program's name: for ex_pckin, stdrptexport.prg becomes ex_pckin.prg.
void createFromTemplate(Workspace& app, const QString& program) {
    const Path folder = app.resolve("prg");
    std::vector<std::string> files = fileSystem().list(folder);
    std::erase_if(files,
                  [](const std::string& name) { return !equalNoCase(Path(name).stem().string(), "stdrptexport"); });
    if (files.empty())
        throw FileMissing(folder / "stdrptexport.prg");
    for (const std::string& name : files)
        replaceFile(folder / (program.toStdString() + Path(name).extension().string()), readFile(folder / name));
    app.say(msg::exportProgramMade, program);
}

} // namespace

void runExportProgram(Workspace& app, const Report& report, const QString& source, const QString& fileName) {
    ExportScript script(app, report, formOf(Path(fileName.toStdString()).stem().c_str()));
    {
        // The inner scope ends this object before handOver opens a file. If the script throws,
        // handOver is skipped and nothing is opened.
        const Progress clearsTheWaitWindow(app.dialogs);
        script.run(source, fileName);
    }
    script.handOver();
}

// A ScriptError is noted against the program's file and thrown on to the caller; a run without one
// is noted with nullopt. Without a program, the second question is asked only after the first is
// declined.
void exportData(Workspace& app, const Report& report, const QString& program) {
    const QString name = program + ".prg";
    if (const auto file = app.find(name)) {
        try {
            runExportProgram(app, report, readScript(*file), name);
            app.noteScriptRun(*file, std::nullopt);
        } catch (const ScriptError& fault) {
            app.noteScriptRun(*file, fault);
            throw;
        }
    } else if (app.say(msg::exportRawInstead, name) == Answer::Yes)
        exportRaw(app, report.rows, formOf(program));
    else if (app.say(msg::makeExportProgram, name) == Answer::Yes)
        createFromTemplate(app, program);
}

} // namespace revoz
