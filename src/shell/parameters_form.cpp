// `setmark`: the settings of the whole installation.
#include "shell/forms.h"

#include "core/temporary_files.h"
#include "framework/look.h"
#include "framework/windows/dialog.h"
#include "shell/messages.h"
#include "shell/rules/branding.h"
#include "shell/rules/system_parameters.h"

#include <QColorDialog>
#include <QLabel>

namespace revoz {
namespace {

class ParametersForm : public Dialog {
public:
    explicit ParametersForm(const Opening& opening) : Dialog(opening, "系統參數設定處理", UsesData::No) {
        setModal(false);
        setContent(pages({{"系統設定", systemPage()}, {"自定欄位", customPage()}, {"單號設定", numberingPage()}}));
        showParameters(app.settings, [this](const AnyField& box, const Value& value) { setValueOf(box, value); });
        showColour(app.settings._xformrgb);
    }

private:
    Editor& textAt(Mark place, const QString& caption = {}) { return text(parameter::text(place), caption); }

    Editor& optionAt(Mark place, const QString& caption, const QStringList& choices) {
        return options(parameter::option(place), caption, choices);
    }

    Item systemPage() {
        sample_->setAlignment(Qt::AlignCenter);
        sample_->setFixedSize(look::widthFor(10), look::boxHeight);
        const QString lengthHint = "(共可輸入20個字元)";
        const Section general{
            "",
            Line{optionAt(mark::dateStyle, "[01]日期型態", {"台灣年", "月日年", "年月日", "日月年"})},
            Line{optionAt(mark::rights, "[02]密碼檢查", {"不使用", "啟動密碼"})},
            Line{Item(note("[03]背景顏色").body(),
                      Beside{sample_, button("更改顏色", [this] { chooseColour(); }).named("colourbtn"), space()})},
            Line{text(parameter::temporaryFolder, "[04]暫存目錄")},
            Line{spin(parameter::decimals, "[05]金額小數位數", 0, 4).beside(note("位(0..4)"))},
            Line{textAt(mark::ledgerFolder, "[06]會計總帳路徑").beside(note(lengthHint))},
            Line{textAt(mark::salesFolder, "[07]進銷存貨路徑").beside(note(lengthHint))}};
        // One card, so that the backup boxes stand in the column of the forecast options.
        const Section others{"", Line{optionAt(mark::forecastInReports, "[09]是否加入資金預估收支資料", {"是", "否"})},
                             Line{text(parameter::backupDisk, "[10]備份磁碟").beside(note("[例如 C ]"))},
                             Line{text(parameter::backupFolder, "備份目錄").beside(note("[例如 QZ_BACK ]"))}};
        return Cards{Line{general, voucherItems()}, Line{others}};
    }

    Item voucherItems() {
        std::vector<Line> lines{Line{Item(space().body(), note("借方")), Item(space().body(), note("貸方"))}};
        int place = 0;
        for (const char* voucher : {"應付票據傳票轉出", "應收票據傳票轉出", "應付兌現傳票轉出", "應收兌現傳票轉出"}) {
            lines.push_back(
                Line{textAt(mark::voucherItems[place], voucher), textAt(mark::voucherItems[place + 1]).frame()});
            place += 2;
        }
        return Section("[08]傳票轉出科目設定:", lines);
    }

    Item customPage() {
        const Item customers = userFields("客   戶   自   定", mark::customerCaptions, mark::customerShown);
        const Item suppliers = userFields("廠   商   自   定", mark::supplierCaptions, mark::supplierShown);
        if (isUnbranded(app)) // its pictures are not the office's to change
            return Cards{Line{customers, suppliers}};
        return Cards{Line{customers, suppliers}, Line{pictures()}};
    }

    Item userFields(const QString& title, Mark captions, Mark shown) {
        std::vector<Line> lines{
            Line{Item(note("自定欄位").body(), note("名    稱 (英文8位)")), Item(space().body(), note("顯示"))}};
        for (int i = 0; i < parameter::userFields; ++i)
            lines.push_back(
                Line{textAt(captions[i], QString("自定(C%1)").arg(i + 1)), check(parameter::tick(shown[i]))});
        return Section(title, lines);
    }

    Item pictures() {
        return Section{
            "自訂系統圖面", Line{optionAt(mark::customPictures, "[1]自訂系統圖面", {"否", "是"})},
            Line{textAt(mark::pictureFolder, "[2]圖檔存放目錄").beside(note("(目錄總長度為40字元,例jpg\\)"))},
            Line{textAt(mark::logoPicture, "[3]LOGO圖檔名")
                     .beside(note("(尺寸:219x59)"))
                     .beside(note("(圖檔名長度10字元含附檔名)"))},
            Line{textAt(mark::bannerPicture, "[4]標頭圖檔名").beside(note("(尺寸:808x59)"))}};
    }

    Item numberingPage() {
        const QStringList schemes{"年月+流水號", "自行輸入", "年月日+流水號", "年月日+流水號(年2碼)"};
        return Section{"", Line{optionAt(mark::bankNumbering, "[01]存提單號", schemes)},
                       Line{optionAt(mark::voucherNumbering, "[02]傳票號碼", schemes)},
                       Line{optionAt(mark::forecastNumbering, "[03]資金預估收支管理單號", schemes)}};
    }

    void chooseColour() {
        const QColor chosen = QColorDialog::getColor(look::colourOf(app.settings._xformrgb), window(), "更改顏色");
        showColour(chosen.isValid() ? chosen.red() | chosen.green() << 8 | chosen.blue() << 16
                                    : app.settings._xformrgb);
    }

    void showColour(int colour) {
        set(parameter::formColour, colour);
        sample_->setStyleSheet("border: 1px solid #aeb5b3; border-radius: 4px; background: " +
                               look::colourOf(colour).name());
    }

    void accept() override {
        app.saveSettings(withParameters(app.settings, panel()));
        chooseTemporaryFolder(app);
        app.say(msg::parametersUpdated);
        finish();
    }

    QLabel* sample_ = new QLabel(" 背 景  ");
};

} // namespace

void registerParametersForm(FormRegistry& forms) {
    forms.add<ParametersForm>({"setmark", bar("系統參數設定", {8, 4})});
}

} // namespace revoz
