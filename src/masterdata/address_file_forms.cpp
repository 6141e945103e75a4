// The two windows that work on a whole address file: the conversion and the import.
#include "masterdata/forms.h"

#include "framework/form.h"
#include "masterdata/messages.h"
#include "masterdata/rules/address_import.h"
#include "platform/os/files.h"

namespace revoz {
namespace {

// Belongs to no table; it only gives the box a name and a width for the path.
const TextField fileBox("filename", 254);

// What the conversion and the import share: a box for the file, a button to choose one and a
// button to run. start lets only an existing file through to workOn, where the derived class does
// its work.
class AddressFileForm : public Form {
protected:
    AddressFileForm(const Opening& opening, const QString& caption, const QString& usualFile, const QString& action,
                    const QString& remark = {})
        : Form(opening, caption) {
        setModal(true);
        std::vector<Line> lines{
            Line{text(fileBox, "全省地址資料檔")
                     .beside(button("瀏覽", [this] { browse(); }).picture("qzfolder").named("browbtn"))}};
        if (!remark.isEmpty())
            lines.push_back(Line{note(remark)});
        setContent(Section("", lines));
        Button& run = button(action, [this] { start(); }).picture("qzrun").named("runbtn").primary();
        cancelButton = &pictureButton("qzclose2", "離開", [this] { finish(); }).named("exitbtn").skipsLeaveTest();
        setFooter(Beside{space(), run, *cancelButton});

        // A folder's name can hold characters that a box cannot; the bare name leads to the same file.
        const QString path = QString::fromStdString(app.resolve(usualFile).string());
        set(fileBox, Text::lossy(path).str() == path ? path : usualFile);
    }

    // Receives the resolved path of a file that was there a moment ago. The implementation itself
    // tells the result and decides whether the window closes.
    virtual void workOn(const Path& file) = 0;

private:
    void browse() {
        // Without a choice the empty path empties the box, and start then returns without a
        // message.
        const auto file = app.dialogs.chooseFile(
            {.title = "請選擇欲匯入之資料檔", .start = app.folder, .filter = "DBF (*.dbf *.DBF)"});
        set(fileBox, QString::fromStdString(file.value_or(Path()).string()));
    }

    void start() {
        const QString written = get(fileBox).trimmed().str();
        if (written.isEmpty())
            return;
        if (const Path file = app.resolve(written); isFile(file))
            workOn(file);
        else
            app.say(msg::fileNotFound);
    }
};

class AddressConversion : public AddressFileForm {
public:
    explicit AddressConversion(const Opening& opening)
        : AddressFileForm(opening, "全省地址轉檔處理", "rall1.dbf", "地址轉檔", "*此處理可產生全省地址匯入所需的檔案") {
    }

private:
    void workOn(const Path& file) override {
        // The result goes to oaddr.dbf, the name that the import below offers at first, so the two
        // can be run in turn without choosing a file. The Progress is a temporary and ends with
        // this statement, before the message.
        const bool converted = convertAddresses(file, app.resolve("oaddr.dbf"), Progress(app.dialogs, "地址轉檔中"));
        app.say(converted ? msg::addressesConverted : msg::addressConversionFailed);
        // After a failure the window stays open, so another file can be tried.
        if (converted)
            finish();
    }
};

/// Answers only when it has replaced the tree.
class AddressImport : public AddressFileForm {
public:
    explicit AddressImport(const Opening& opening)
        : AddressFileForm(opening, "全省地址匯入系統", "oaddr.dbf", "匯入資料") {}

private:
    void workOn(const Path& file) override {
        // No error is caught here: one that is thrown skips both the message and the answer below,
        // so the caller never takes a broken import for a finished one.
        importAddresses(app.data, file, Progress(app.dialogs, "匯入資料中"));
        app.say(msg::addressesImported);
        // The path is never empty here, as start has tested it. `addredit` takes this answer as
        // the sign that its listed nodes are out of date, and closes.
        finish(get(fileBox));
    }
};

} // namespace

void registerAddressFileForms(FormRegistry& forms) {
    forms.add<AddressConversion>({"addrtran2", opened});
    forms.add<AddressImport>({"addrtran", opened});
}

} // namespace revoz
