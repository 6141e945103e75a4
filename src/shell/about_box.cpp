// `versview`.
#include "shell/forms.h"

#include "framework/form.h"
#include "framework/look.h"
#include "shell/artwork.h"
#include "shell/rules/branding.h"
#include "shell/vendor_links.h"

namespace revoz {
namespace {

constexpr int boxBytes = 40;

class AboutBox : public Form {
public:
    explicit AboutBox(const Opening& opening) : Form(opening, "關於晟禾ERP管理系統", UsesData::No) {
        const bool unbranded = isUnbranded(app);
        if (unbranded)
            setCaption("關於ERP系統");
        setModal(true);
        setCursor(Qt::PointingHandCursor);

        std::vector<Line> lines{fact("software", "軟體名稱", QString(unbranded ? "" : "晟禾") + "璞洹管理系統[實用版]"),
                                fact("version", "版        序", "Ver " + app.settings._xverno),
                                fact("company", "公司名稱", compactTitle(app.settings))};
        // An installation without the designer's address and mail shows no empty rows for them.
        if (!unbranded && !app.settings._xdesignweb.trimmed().isEmpty())
            lines.push_back(
                link("web", "晟禾網站", app.settings._xdesignweb, "點此可連結晟禾ERP全球資訊網", visitVendor));
        if (!unbranded && !app.settings._xdesignmail.trimmed().isEmpty())
            lines.push_back(link("mail", "與我們聯絡", app.settings._xdesignmail, "點此可以email連絡晟禾", mailVendor));
        auto* picture = new ArtworkView({app, unbranded ? "odm_setup01.bmp" : "setup01.bmp"}, Qt::IgnoreAspectRatio);
        picture->setMinimumSize(410, 130);
        setContent(Stack{picture, Section("", lines)});
        cancelButton = &pictureButton("qzexit", "離開", [this] { finish(); }).named("closebtn");
        setFooter(Beside{space(), *cancelButton});
    }

private:
    void opened() override { focus(*cancelButton); }

    Line fact(std::string_view name, const QString& caption, const QString& value) {
        return Line{display({name, boxBytes}, caption, [value] { return Text::lossy(value); }).readOnly()};
    }

    Line link(const QString& name, const QString& caption, const QString& address, const QString& tip,
              void (*follow)(Context&)) {
        Button& face = button(address.trimmed(), [this, follow] { follow(app); }).named(name).tip(tip);
        face.widget()->setProperty("link", true);
        face.widget()->setFixedWidth(look::widthFor(boxBytes));
        return Line{Item(note(caption).body(), face)};
    }
};

} // namespace

void registerAboutBox(FormRegistry& forms) {
    forms.add<AboutBox>({"versview", bar("軟體版本說明", {8, 13}, MenuBar::Kind::About)});
}

} // namespace revoz
