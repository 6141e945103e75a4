/*
 * Works out the names and picture files that the desktop shows. A VIPID.KEY file puts the whole
 * choice in the dealer branch, even when its table has no row or cannot be read. Without that file
 * the designer's settings and the marks decide. The result holds file names only, tested for
 * existence here but not opened.
 */
#include "shell/rules/branding.h"

#include "platform/os/files.h"
#include "platform/tables/free_table.h"

namespace revoz {
namespace {

struct Dealer {
    QString name;
    QString telephone;
    bool hasOwnPictures;
};

/// A table that cannot be read counts as empty: it must not keep anybody from work.
std::optional<Dealer> readDealer(const Path& file) try {
    FreeTable table(file);
    Rows rows = table.rows();
    if (!rows.next())
        return std::nullopt;
    const auto field = [&](const char* name) {
        // A table without the column gives an empty text, so an older or shorter table still
        // yields a dealer.
        const Column* column = table.shape().find(name);
        return column ? rows.row().valueAt(*column).str(DateStyle::Taiwan).trimmed() : QString();
    };
    return Dealer{field("vip_name"), field("vip_tel"), field("photo_mark") == "1"};
} catch (const Error&) {
    return std::nullopt;
}

// An absent dealer counts as having own pictures, and each one is then tested by itself:
// viplogo.key if it exists, else vipelogo.key. A dealer with photo_mark "1" must also have
// viplogo.key; without it the banner and showcase fall back to the "vipe" files too, even if
// vipbanner.key exists.
Branding dealerBranding(const Context& context, const std::optional<Dealer>& dealer) {
    const auto exists = [&](const QString& part) { return isFile(context.resolve("vip" + part + ".key")); };
    const bool own = !dealer || (dealer->hasOwnPictures && exists("logo"));
    const auto picture = [&](const QString& part) -> QString {
        return (own && exists(part) ? "vip" : "vipe") + part + ".key";
    };
    return {.designer = dealer ? dealer->name : QString(),
            .telephone = dealer ? dealer->telephone : QString(),
            .showsCaptions = dealer.has_value(),
            .ofDealer = true,
            .logo = picture("logo"),
            .banner = picture("banner"),
            .showcase = picture("show")};
}

// Joins folder and file name with exactly one backslash: "jpg" and "a.gif" give "jpg\a.gif". The
// result is empty unless the mark is on and the file exists.
QString customPicture(const Context& context, Mark fileName) {
    QString path = context.marks.text(mark::pictureFolder).str();
    if (!path.isEmpty() && !path.endsWith('\\'))
        path += '\\';
    path += context.marks.text(fileName).str();
    return context.marks.isOn(mark::customPictures) && isFile(context.resolve(path)) ? path : QString();
}

} // namespace

Branding brandingOf(const Context& context) {
    if (const Path dealerFile = context.resolve("VIPID.KEY"); isFile(dealerFile))
        return dealerBranding(context, readDealer(dealerFile));
    return {.designer = context.settings._xdesigner.trimmed(),
            .telephone = context.settings._xdesigntel.trimmed(),
            .logo = customPicture(context, mark::logoPicture),
            .banner = customPicture(context, mark::bannerPicture)};
}

bool isUnbranded(const Context& context) {
    return isFile(context.resolve("ODM.INI"));
}

QString compactTitle(const Settings& settings) {
    // Removal works in place, so it is done on a copy.
    return QString(settings._xtitle).remove(' ');
}

} // namespace revoz
