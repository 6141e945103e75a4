// The five imports: customers, suppliers and accounting items from a file the user names, and cheques from the sales
// package. They share one adjust script, and close through their own exit button.
#include "exchange/forms.h"

#include "exchange/messages.h"
#include "exchange/rules/cheque_imports.h"
#include "exchange/rules/outside_tables.h"
#include "framework/form.h"
#include "framework/rules/record_logic.h"
#include "platform/os/files.h"
#include "platform/tables/row_converter.h"
#include "schema/ga.h"

namespace revoz {
namespace {

const NumberField duplicatesBox("duplicate", 1);

class ImportForm : public Form {
protected:
    ImportForm(const Opening& opening, const QString& caption, const QString& word)
        : Form(opening, caption), confirmation_(word) {
        internalName = "payin";
        set(duplicatesBox, 1);
    }

    /// The boxes above the duplicates' option and the buttons.
    void setScreen(std::vector<Line> lines) {
        lines.push_back(Line{options(duplicatesBox, "重覆資料處理", {"忽略", "取代"})});
        setContent(Section{"", lines});
        Button& run = button("確定匯入", [this] { start(); }).picture("qzsure").named("runbtn").primary();
        Button& leave = pictureButton("qzquit", "離開", [this] { finish(); }).named("exitbtn").skipsLeaveTest();
        setFooter(Beside{space(), run, leave});
    }

    /// The file to read; none when it has said why there is none.
    virtual std::optional<Path> source() = 0;
    virtual ImportKind kind() = 0;

private:
    void start() {
        if (app.say(msg::confirmNobodyUses, confirmation_) != Answer::Yes)
            return;
        if (const std::optional<Path> file = source())
            app.say(outcome(*file));
    }

    Said outcome(const Path& file) {
        try {
            const Progress progress(app.dialogs, "處理中,請稍待 ");
            importTable(app.data, file, kind(), Duplicates(panel().option(duplicatesBox)), progress);
        } catch (const FileInUse& error) {
            return app.fill(msg::fileInUse, QString::fromStdString(error.path().filename().string()));
        } catch (const FileMissing& error) {
            return {MessageKind::Warning, error.what()};
        } catch (const UnreadableSource& error) {
            return {MessageKind::Warning, error.what()};
        } catch (const UnfitSource& error) {
            return {MessageKind::Warning, error.what()};
        } catch (const CodeTooLong& error) {
            return {MessageKind::Warning, error.what()};
        } catch (const FileError& error) {
            return app.failedSave(msg::saveFailedResave, error);
        }
        return app.fill(msg::imported);
    }

    /// What the import replaces, for the question before it.
    QString confirmation_;
};

// Long enough for any path the picker hands back; the box shows fifty characters of it.
const TextField fileBox("filename", 254);

/// Rows of any table file that has our code field, fields by name.
class MasterImport : public ImportForm {
public:
    MasterImport(const Opening& opening, const QString& caption, const QString& word, const TextField& code,
                 bool startsInSalesFolder)
        : ImportForm(opening, caption, word), code_(code) {
        Button& browse = button("瀏覽", [this] { pick(); }).picture("qzfolder").named("browbtn");
        setScreen({Line{text(fileBox, "匯入檔案路徑及名稱").width(50).beside(browse)}});
        // As it stands, on any system: the folder leads to the same place through resolve().
        const Text salesFolder = app.marks.text(mark::salesFolder);
        set(fileBox, startsInSalesFolder && !salesFolder.empty() ? salesFolder : Text("C:\\TEMP\\"));
    }

private:
    void pick() {
        const auto file = app.dialogs.chooseFile(
            {.title = "請選擇欲匯入之資料檔", .start = app.folder, .filter = "DBF (*.dbf *.DBF)"});
        set(fileBox, QString::fromStdString(file.value_or(Path()).string()));
    }

    std::optional<Path> source() override {
        const QString written = get(fileBox).trimmed().str();
        if (!written.endsWith(".dbf", Qt::CaseInsensitive)) {
            app.say(msg::notDbf);
            return std::nullopt;
        }
        if (const Path file = app.resolve(written); isFile(file))
            return file;
        app.say(msg::fileNotFound);
        return std::nullopt;
    }

    ImportKind kind() override { return {.target = code_.table, .code = code_}; }

    TextField code_;
};

const RangeFields<Text> partnerRange{{"bpartner", 10}, {"epartner", 10}};
const RangeFields<Date> settledRange{DateField("bdatadate"), DateField("edatadate")};

/// The package's receipts or payments of a range of partners and settlement dates.
class ChequeImport : public ImportForm {
public:
    ChequeImport(const Opening& opening, const Register* side, const QString& caption, const QString& word)
        : ImportForm(opening, caption, word), side_(*side) {
        const PartnerKind& partners = side_.partners;
        setScreen({Line{codeRange(partnerRange, partners.word + "代號 從", partners.code, partners.lookup)},
                   Line{dateRange(settledRange, "沖帳日期 從")}});
        set(settledRange, {app._xtoday, app._xtoday});
    }

private:
    std::optional<Path> source() override {
        const std::optional<Path> folder = outsideFolder(app, mark::salesFolder);
        if (!folder) {
            app.say(msg::setSalesFolder);
            return std::nullopt;
        }
        return outsideTable(*folder, chequeSource(side_));
    }

    ImportKind kind() override { return chequeImport(side_, panel()[partnerRange], panel()[settledRange]); }

    const Register& side_;
};

} // namespace

void registerImportForms(FormRegistry& forms) {
    forms.add<MasterImport>({"inctm", bar("客戶資料匯入處理", {5, 1})}, QString("客戶基本資料匯入處理系統"),
                            QString("客戶"), ctm.ctmno, true);
    forms.add<MasterImport>({"insup", bar("廠商資料匯入處理", {5, 2})}, QString("廠商基本資料匯入處理系統"),
                            QString("廠商"), sup.supno, true);
    forms.add<MasterImport>({"initems", bar("科目會計資料匯入", {5, 5})}, QString("會計科目基本資料匯入處理系統"),
                            QString("會計科目"), items.itemno, false);
    forms.add<ChequeImport>({"incheckin", bar("應收票據資料匯入", {5, 3})}, &receivable,
                            QString("應收票據資料匯入處理系統"), QString("應收票據"));
    forms.add<ChequeImport>({"incheckout", bar("應付票據資料匯入", {5, 4})}, &payable,
                            QString("應付票據資料匯入處理系統"), QString("應付票據"));
}

} // namespace revoz
