// `settitle`: the office's own name and addresses.
#include "shell/forms.h"

#include "framework/windows/dialog.h"
#include "shell/messages.h"
#include "shell/rules/system_parameters.h"

namespace revoz {
namespace {

// Ties a box of the form to the setting of the same name, so loading and saving can run through
// one table.
struct Entry {
    TextField box; ///< named after its setting
    const char* caption;

    // The name must be one that findText knows, since the result is dereferenced at once.
    QString& in(Settings& settings) const { return *settings.findText(QString::fromStdString(box.name())); }
};

const Entry entries[] = {
    {{"_xtitle", 60}, "公司名稱"},     {{"_xaddress", 70}, "公司地址"}, {{"_xetitle", 70}, "英文名稱"},
    {{"_xeaddress1", 70}, "英文地址"}, {{"_xeaddress2", 70}, ""},       {{"_xtel", 30}, "公司電話"},
    {{"_xfax", 30}, "傳真"},           {{"_xmail", 70}, "電子信箱"},    {{"_xip", 70}, "公司網址"},
};

// Loads the entries into boxes on opening and writes them all back on OK. Nothing reaches the
// settings before that.
class TitleForm : public Dialog {
public:
    explicit TitleForm(const Opening& opening) : Dialog(opening, "公司抬頭設定", UsesData::No) {
        okButton.setCaption("確定");
        cancelButton->setCaption("放棄");
        std::vector<Line> lines;
        for (const Entry& entry : entries) {
            // The box width also limits the stored text, so it is used for the layout, the cut and
            // the padding alike.
            lines.push_back(Line{text(entry.box, entry.caption).width(entry.box.width)});
            set(entry.box, Text::lossy(entry.in(app.settings)).cut(entry.box.width));
        }
        setContent(Section("", lines));
    }

private:
    // Fills a copy and saves it in one step, so the settings are not changed entry by entry. Each
    // text is padded to its full width before it is decoded: a name of 10 bytes in a 60-byte box
    // is kept with 50 blanks behind it.
    void accept() override {
        Settings changed = app.settings;
        for (const Entry& entry : entries)
            entry.in(changed) = big5::decode(get(entry.box).padded(entry.box.width));
        app.saveSettings(changed);
        app.say(msg::updated);
        finish();
    }
};

} // namespace

void registerTitleForm(FormRegistry& forms) {
    // The position makes this the fifth bar of pad 8, where menuPads sorts it in.
    forms.add<TitleForm>({"settitle", bar("公司抬頭設定", {8, 5})});
}

} // namespace revoz
