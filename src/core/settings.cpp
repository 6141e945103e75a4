/*
 * Turns the settings record into a JSON document and back, with the passwords sealed in a section
 * of their own. The textSettings table drives the reading, writing, merging and lookup of the text
 * settings, while marks, numbers and form positions have their own steps. load checks the version,
 * reads the values, fills blanks and then unseals the secrets; save works on a copy whose
 * passwords are emptied. saveChanges joins the two under a SettingsLock: it loads the stored
 * record, merges the differences and saves.
 */
#include "core/settings.h"

#include "core/secrets.h"
#include "platform/os/files.h"
#include "platform/os/waiting.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace revoz {
namespace {

// load accepts this number alone, so raising it makes load refuse the files already saved unless
// it learns to read them too.
constexpr int formatVersion = 1;
const QString smsPasswordName = "smsPassword";
const QString ftpPasswordName = "_xftppwd";

// A text setting takes part in load, save, takeChanges and findText through its row here. Names
// have to be in lower case, since findText lowers the name it is asked for.
const std::map<QString, QString Settings::*> textSettings = {
    {"_xtitle", &Settings::_xtitle},
    {"_xsmshost", &Settings::_xsmshost},
    {"_xaddress", &Settings::_xaddress},
    {"_xtel", &Settings::_xtel},
    {"_xfax", &Settings::_xfax},
    {"_xmail", &Settings::_xmail},
    {"_xip", &Settings::_xip},
    {"_xetitle", &Settings::_xetitle},
    {"_xeaddress1", &Settings::_xeaddress1},
    {"_xeaddress2", &Settings::_xeaddress2},
    {"_xdesigner", &Settings::_xdesigner},
    {"_xdesigntel", &Settings::_xdesigntel},
    {"_xdesignweb", &Settings::_xdesignweb},
    {"_xdesignmail", &Settings::_xdesignmail},
    {"_xtemppath", &Settings::_xtemppath},
    {"_xsyspath", &Settings::_xsyspath},
    {"_xbkdisk", &Settings::_xbkdisk},
    {"_xbkdir", &Settings::_xbkdir},
    {"_xverno", &Settings::_xverno},
    {"_xoldverno", &Settings::_xoldverno},
    {"_xprogram", &Settings::_xprogram},
    {"_xprgver", &Settings::_xprgver},
    {"_xlog_head", &Settings::_xlog_head},
    {"_xchoice", &Settings::_xchoice},
    {"_xcolor1", &Settings::_xcolor1},
    {"_xcolor2", &Settings::_xcolor2},
    {"_xtextfile", &Settings::_xtextfile},
    {"_xbeginno", &Settings::_xbeginno},
    {"_xendno", &Settings::_xendno},
    {"_xservername", &Settings::_xservername},
    {"_xdbcname", &Settings::_xdbcname},
    {"_xsysname", &Settings::_xsysname},
    {"_xdirpath", &Settings::_xdirpath},
    {"_xtitleno", &Settings::_xtitleno},
    {"_xokmark", &Settings::_xokmark},
    {"_xuserright", &Settings::_xuserright},
    {"_xprogram2", &Settings::_xprogram2},
    {"_xeaddress3", &Settings::_xeaddress3},
    {"_xfaxpath", &Settings::_xfaxpath},
    {"_xsqldriver", &Settings::_xsqldriver},
    {"_xsqluser", &Settings::_xsqluser},
    {"_xsqlkeys", &Settings::_xsqlkeys},
    {"_xdtglist", &Settings::_xdtglist},
    {"_xnowdtgno", &Settings::_xnowdtgno},
    {"_xftpserver", &Settings::_xftpserver},
    {"_xftpuser", &Settings::_xftpuser},
    {"_xftppwd", &Settings::_xftppwd},
    {"_xftpsource", &Settings::_xftpsource},
    {"_xftptarget", &Settings::_xftptarget},
    {"_xftpruntime", &Settings::_xftpruntime},
};

Path keyFileBeside(const Path& settingsFile) {
    return settingsFile.parent_path() / Settings::keyFileName;
}

QString anchorName(const char* side, std::size_t index) {
    return side + QString::number(index + 1);
}

void readValues(Settings& settings, const QJsonObject& values) {
    // One character of the JSON string stands for one byte, since a mark string need not be whole text.
    for (const char suffix : Marks::suffixes)
        settings.marks.string(suffix) = values[Marks::nameOf(suffix)].toString().toLatin1().toStdString();
    // A name that is absent or holds no string keeps the member's initial value, such as "C" for
    // _xbkdisk; one saved as an empty string is read as empty.
    for (const auto& [name, member] : textSettings)
        settings.*member = values[name].toString(settings.*member);
    // An absent number reads as 0, which applyDefaults then replaces with the standard colour for
    // _xformrgb.
    settings._xformrgb = values["_xformrgb"].toInt();
    settings._xdtgmark = values["_xdtgmark"].toInt();
    for (std::size_t i = 0; i < settings._xtop.size(); ++i) {
        settings._xtop[i] = values[anchorName("_xtop", i)].toDouble();
        settings._xleft[i] = values[anchorName("_xleft", i)].toDouble();
    }
}

QJsonObject valuesOf(const Settings& settings) {
    QJsonObject values{{"_xformrgb", settings._xformrgb}, {"_xdtgmark", settings._xdtgmark}};
    // Byte 0xA4, for example, is written as the character U+00A4, and readValues turns that into
    // the same byte again.
    for (const char suffix : Marks::suffixes)
        values[Marks::nameOf(suffix)] = QString::fromLatin1(QByteArray::fromStdString(settings.marks.string(suffix)));
    for (const auto& [name, member] : textSettings)
        values[name] = settings.*member;
    for (std::size_t i = 0; i < settings._xtop.size(); ++i) {
        values[anchorName("_xtop", i)] = settings._xtop[i];
        values[anchorName("_xleft", i)] = settings._xleft[i];
    }
    return values;
}

void applyDefaults(Settings& settings) {
    const auto orElse = [](QString& setting, const char* fallback) {
        if (setting.trimmed().isEmpty())
            setting = fallback;
    };
    settings.marks.normalise();
    orElse(settings._xprgver, "DBF");
    orElse(settings._xprogram, "00QZ_CKV60");
    orElse(settings._xsqldriver, "SQL Server");
    orElse(settings._xdtglist, "DBUSER");
    orElse(settings._xnowdtgno, "DBUSER");
    orElse(settings._xsyspath, "rpt;prg;udf;jpg;frm;lib");
    if (settings._xformrgb == 0)
        settings._xformrgb = Settings::standardFormColour;
}

} // namespace

Settings Settings::fresh() {
    Settings settings;
    settings.marks = Marks::fresh();
    settings._xverno = settings._xoldverno = programVersion;
    settings._xtemppath = "tmp\\";
    // Set before applyDefaults, which fills a path only when it is blank and would put a different
    // list here.
    settings._xsyspath = standardSearchPath;
    applyDefaults(settings);
    return settings;
}

Settings Settings::load(const Path& file) {
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(readFile(file))).object();
    const QJsonObject values = document["settings"].toObject();
    // Text that is no JSON gives an empty object, whose version reads as 0, so it ends here as
    // well. The mark string has to be present as a string, though it may be empty.
    if (document["version"].toInt() != formatVersion || !values[Marks::nameOf('1')].isString())
        throw FileDamaged(file, "系統參數檔損毀或格式不符,請由備份回復");

    Settings settings;
    readValues(settings, values);
    applyDefaults(settings);
    // The secrets come after the plain values, where save has left the passwords blank. In the
    // other order those blanks would replace what was unsealed.
    const QJsonObject secrets = document["secrets"].toObject();
    for (const QString& name : secrets.keys()) {
        const QByteArray sealed = secrets[name].toString().toLatin1();
        const auto secret = unseal(sealed, keyFileBeside(file));
        if (!secret)
            settings.lockedSecrets[name] = sealed;
        else if (name == smsPasswordName)
            settings.marks.put(mark::smsPassword, Text::fromBytes(*secret));
        else if (name == ftpPasswordName)
            settings._xftppwd = QString::fromStdString(*secret);
    }
    return settings;
}

void Settings::save(const Path& file) const {
    Settings open = *this;
    QJsonObject secrets;
    // Locked secrets go in first, so that a password entered here takes the place of a locked one
    // of the same name.
    for (const auto& [name, sealed] : lockedSecrets)
        secrets[name] = QString::fromLatin1(sealed);
    if (const Text password = marks.text(mark::smsPassword); !password.empty()) {
        secrets[smsPasswordName] = QString::fromLatin1(seal(password.bytes(), keyFileBeside(file)));
        open.marks.put(mark::smsPassword, Text());
    }
    if (!_xftppwd.isEmpty()) {
        secrets[ftpPasswordName] = QString::fromLatin1(seal(_xftppwd.toStdString(), keyFileBeside(file)));
        open._xftppwd.clear();
    }
    const QJsonObject document{{"version", formatVersion}, {"settings", valuesOf(open)}, {"secrets", secrets}};
    replaceFile(file, QJsonDocument(document).toJson().toStdString());
}

void Settings::saveChanges(const Path& file, const Settings& before, const Settings& after) {
    // Taken before the file is read and held until save has returned, so that no other holder of
    // this lock can write in between and lose its changes.
    const SettingsLock lock(file);
    Settings stored = isFile(file) ? load(file) : before;
    stored.takeChanges(before, after);
    stored.save(file);
}

void Settings::takeChanges(const Settings& before, const Settings& after) {
    for (const char suffix : Marks::suffixes) {
        const std::string& was = before.marks.string(suffix);
        const std::string& is = after.marks.string(suffix);
        std::string& here = marks.string(suffix);
        if (was.size() != is.size()) {
            here = is;
            continue;
        }
        // With "ABC" before, "AXC" after and "ABD" stored, only the second byte is copied. The
        // result is "AXD", which keeps the D that was saved elsewhere.
        for (std::size_t i = 0; i < is.size(); ++i) {
            if (was[i] == is[i])
                continue;
            // The stored string may be shorter than the two compared. For a change at index 3, a
            // stored "A" first grows to four bytes, with spaces at 1 to 3.
            if (here.size() <= i)
                here.resize(i + 1, ' ');
            here[i] = is[i];
        }
    }
    for (const auto& [name, member] : textSettings) {
        if (before.*member != after.*member)
            this->*member = after.*member;
    }
    if (before._xformrgb != after._xformrgb)
        _xformrgb = after._xformrgb;
    for (std::size_t i = 0; i < _xtop.size(); ++i) {
        if (before._xtop[i] != after._xtop[i])
            _xtop[i] = after._xtop[i];
        if (before._xleft[i] != after._xleft[i])
            _xleft[i] = after._xleft[i];
    }
}

SettingsLock::SettingsLock(const Path& settingsFile) {
    try {
        file_ = fileSystem().open(settingsFile.parent_path() / "SYSINIT.LCK", OpenMode::Create);
    } catch (const FileError& error) {
        throw FileError(settingsFile, error.cause()); // the user knows the settings by their own file
    }
    using namespace std::chrono_literals;
    // Tries for up to ten seconds. When the constructor throws, the destructor does not run, so
    // unlock is called only by an object that got the lock.
    if (!waitUntil([this] { return file_->tryLock({}, LockKind::Exclusive); }, 10s))
        throw FileInUse(settingsFile);
}

SettingsLock::~SettingsLock() {
    file_->unlock({});
}

// The pointer leads into this record, so it must not outlive it, and writing through it reaches
// the file only with a save.
QString* Settings::findText(const QString& name) {
    const auto found = textSettings.find(name.trimmed().toLower());
    return found == textSettings.end() ? nullptr : &(this->*found->second);
}

// The names come in the map's sorted order, and _xftppwd is among them, so a caller that shows
// values has to ask isSecret.
QStringList Settings::textNames() {
    QStringList names;
    for (const auto& [name, member] : textSettings)
        names << name;
    return names;
}

bool Settings::isSecret(const QString& name) {
    return name.trimmed().toLower() == ftpPasswordName;
}

} // namespace revoz
