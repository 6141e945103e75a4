// `pbackup` and `preduce`: copy the data folder and the settings to a folder of the user's choice, and back.
#include "maintenance/forms.h"
#include "maintenance/messages.h"
#include "maintenance/rules/backup.h"
#include "maintenance/warning_card.h"
#include "platform/os/files.h"

namespace revoz {
namespace {

const TextField sourceField("source", 254), targetField("target", 254);

struct FolderBox {
    QString label;
    /// The folder it starts with, in the working folder.
    const char* standard;
    /// Why the copy cannot start when the folder is not there.
    const Wording* whenMissing;
};

struct Copy {
    QString caption;
    FolderBox source, target;
    /// The box of the data folder, which the refusal for a file in use names.
    const TextField* dataBox;
    /// Refused before anything is asked while anybody else is in the data folder.
    bool needsDataAlone = false;
    void (*check)(const Context&, const FolderPair&);
    void (*run)(Context&, const FolderPair&);
    Message success;
    /// Said with the cause when a copy fails for other reasons than a file in use.
    Message failure;
};

class CopyForm : public Form {
public:
    CopyForm(const Opening& opening, const Copy& copy) : Form(opening, copy.caption, UsesData::No), copy_(copy) {
        setModal(true);
        setContent(
            Stack{warningCard(*this, "注意",
                              {"1.執行本功能,系統必需於專用狀況下", "2.請確認無其他使用者，以免造成資料的流失"}),
                  Section{"", Line{folderBox(sourceField, copy.source)}, Line{folderBox(targetField, copy.target)}}});
        setFooter(Beside{space(), pictureButton("qzsure", "確定", [this] { confirm(); }).named("confirm").primary(),
                         pictureButton("qzclose2", "離開", [this] { finish(); }).named("quit").skipsLeaveTest()});
    }

private:
    Editor& folderBox(const TextField& field, const FolderBox& box) {
        Button& browser = button("瀏覽", [this, &field] { browse(field); }).picture("qzfolder");
        browser.named("browse" + QString::fromStdString(field.name()));
        Editor& editor = text(field, box.label).width(50).beside(browser);
        // A working folder whose name no box can hold is left out: relative names start there anyway.
        const QString whole = QString::fromStdString((app.folder / box.standard / "").string());
        set(field, Text::lossy(whole).cut(field.width).str() == whole ? Text(whole) : Text(box.standard));
        return editor;
    }

    void browse(const TextField& field) {
        const auto chosen = app.dialogs.chooseFile({FileQuestion::Kind::Folder, "請選擇一磁碟目錄", app.folder});
        set(field, chosen ? Text(chosen->string().c_str()) : Text());
    }

    QString typed(const TextField& field) const { return get(field).str().trimmed(); }

    Path existingFolder(const TextField& field, const FolderBox& box) const {
        const Path folder = app.resolve(typed(field));
        if (!isFolder(folder))
            throw Error(app.pick(*box.whenMissing).toStdString());
        return folder;
    }

    bool mayEmpty(const Path& target) {
        const std::vector<std::string> others = othersThatWouldGo(target);
        if (others.empty())
            return true;
        constexpr std::size_t named = 5;
        QStringList names;
        for (std::size_t i = 0; i < std::min(others.size(), named); ++i)
            names << QString::fromStdString(others[i]);
        if (others.size() > named)
            names << app.pick(words::moreFiles).arg(others.size());
        Said question = app.fill(msg::confirmEmptyFolder, QString::fromStdString(target.string()));
        question.text += '\n' + names.join("、");
        return app.dialogs.ask(MessageBox::cautious(question.text, app.pick(words::choiceWindow))) == Answer::Yes;
    }

    /// Somebody else is in the data folder, which the copy would replace.
    bool refusedAsInUse() {
        const Path data = app.resolve(typed(*copy_.dataBox));
        if (!copy_.needsDataAlone || typed(*copy_.dataBox).isEmpty() || !isFolder(data) || !othersInData(app, data))
            return false;
        app.say(msg::copySourceBusy, typed(*copy_.dataBox));
        return true;
    }

    void confirm() {
        if (refusedAsInUse())
            return;
        if (app.say(msg::othersMustLeave) != Answer::Yes)
            return;
        if (typed(sourceField).isEmpty() || typed(targetField).isEmpty())
            throw Error("目錄不可為空白，請輸入");
        const FolderPair folders{existingFolder(sourceField, copy_.source), existingFolder(targetField, copy_.target)};
        copy_.check(app, folders);
        try {
            if (!mayEmpty(folders.target))
                return;
            const Progress progress(app.dialogs, "資料整理中,請稍後!");
            copy_.run(app, folders);
        } catch (const FileInUse&) {
            app.say(msg::copySourceBusy, typed(*copy_.dataBox));
            return;
        } catch (const FileError& error) {
            // A full disk or a refused permission is no matter of other users.
            app.say(app.failedSave(copy_.failure, error));
            return;
        }
        app.say(copy_.success);
    }

    const Copy copy_;
};

} // namespace

void registerBackupForms(FormRegistry& forms) {
    const FolderBox storage{"資料存放目錄", "BAK", &words::storageFolderMissing};
    forms.add<CopyForm>({"pbackup", bar("資料備份處理", {8, 9})},
                        Copy{.caption = "資料庫備份",
                             .source = {"資料庫來源", "DATA", &words::sourceFolderMissing},
                             .target = storage,
                             .dataBox = &sourceField,
                             .check = checkBackupFolders,
                             .run = backUp,
                             .success = msg::backupDone,
                             .failure = msg::backupUnfinished});
    forms.add<CopyForm>({"preduce", bar("資料還原處理", {8, 10})},
                        Copy{.caption = "資料庫還原",
                             .source = storage,
                             .target = {"資料還原目錄", "DATA", &words::restoreFolderMissing},
                             .dataBox = &targetField,
                             .needsDataAlone = true,
                             .check = checkRestoreFolders,
                             .run = restore,
                             .success = msg::restoreDone,
                             .failure = msg::restoreUnfinished});
}

} // namespace revoz
