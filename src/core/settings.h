// The settings record. It is read from `sysinit.ovl` once at the start. A save puts only what changed into the file as
// it is at that moment, so that what other workstations saved meanwhile, or a restore brought back, stays.
#pragma once

#include "core/marks.h"
#include "platform/os/file_system.h"

#include <map>

namespace revoz {

struct Settings {
    static constexpr const char* fileName = "sysinit.ovl";
    /// Unlocks the passwords in the settings file. It is kept out of backups.
    static constexpr const char* keyFileName = "sysinit.key";
    static constexpr const char* programVersion = "06.00.0016";
    static constexpr const char* standardSearchPath = "data;jpg;prg;rpt;frm;upt;lib";
    static constexpr int standardFormColour = 14215660;

    /// What a new installation starts with.
    static Settings fresh();
    /// Throws FileError when the file cannot be read: going on with defaults would turn the passwords off.
    static Settings load(const Path& file);
    /// The whole record. A kill leaves the old file or the new one.
    void save(const Path& file) const;
    /// Under the file's lock: reads the file as it is now (or takes this record when there is none), puts in what
    /// differs between `before` and `after`, and writes it whole. The file's other settings stay as they are.
    static void saveChanges(const Path& file, const Settings& before, const Settings& after);
    /// Each setting, and each byte of a mark string, that differs between the two; a mark string whose length
    /// changed is taken whole.
    void takeChanges(const Settings& before, const Settings& after);

    /// A text setting by name, in any letter case; null when there is none.
    QString* findText(const QString& name);
    static QStringList textNames();
    /// Never shown, and saved encrypted.
    static bool isSecret(const QString& name);

    Marks marks;

    // The company
    QString _xtitle, _xaddress, _xtel, _xfax, _xmail, _xip, _xetitle, _xeaddress1, _xeaddress2;
    // Whom to ask for help, as the desktop and the about box show it
    QString _xdesigner, _xdesigntel, _xdesignweb, _xdesignmail;
    // Folders
    QString _xtemppath, _xsyspath, _xbkdisk = "C", _xbkdir = "QZ_BACK";
    // The program
    QString _xverno, _xoldverno, _xprogram, _xprgver, _xlog_head;
    // Kept for scripts; the program itself reads none of these
    QString _xchoice, _xcolor1, _xcolor2, _xtextfile, _xbeginno, _xendno, _xservername, _xdbcname, _xsysname, _xdirpath,
        _xtitleno, _xokmark, _xuserright, _xprogram2, _xeaddress3, _xfaxpath;
    // The database server: its ODBC driver, the login when not the program's user, and further keywords such as
    // "PORT=5432"; the server and the database are _xservername and _xdbcname.
    QString _xsqldriver = "SQL Server", _xsqluser, _xsqlkeys;
    /// The user's data groups, and whether the key queries of the local server mode keep to them (1).
    QString _xdtglist = "DBUSER", _xnowdtgno = "DBUSER";
    int _xdtgmark = 0;
    /// The SMS gateway's host name; blank sends nothing.
    QString _xsmshost;
    QString _xftpserver, _xftpuser, _xftppwd, _xftpsource, _xftptarget, _xftpruntime;

    /// The forms' background: red + 256 × green + 65536 × blue.
    int _xformrgb = standardFormColour;
    /// Where forms can be placed, in character cells. The desktop sets them.
    std::array<double, 5> _xtop{}, _xleft{};

    /// Secrets that this workstation has no key for. They read blank here, and a save hands them on as they were.
    std::map<QString, QByteArray> lockedSecrets;
};

/// Keeps every other writer of the settings file out while it lives: the settings' saves, and a restore.
class SettingsLock {
public:
    explicit SettingsLock(const Path& settingsFile);
    SettingsLock(const SettingsLock&) = delete;
    ~SettingsLock();

private:
    std::unique_ptr<File> file_;
};

} // namespace revoz
