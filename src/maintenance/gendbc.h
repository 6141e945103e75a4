// The maintenance panel: an entry, two passes and their progress. By default the passes work on one database, whose
// tables a host names in pTablelist().
#pragma once

#include "framework/form.h"
#include "maintenance/messages.h"
#include "maintenance/rules/structure_update.h"

class QLabel;
class QProgressBar;

namespace revoz {

class Gendbc : public Form {
public:
    static inline const TextField entryField{"entry", 254};

    /// The answer is "FAILED" when the operator leaves after a pass that was refused or went wrong.
    Gendbc(const Opening& opening, const QString& caption);

protected:
    /// Call once from the constructor. The host's buttons stand before the close button.
    void arrange(const std::vector<Item>& hostButtons = {});

    /// Fills `cDbcname` and `cTable`.
    virtual void pTablelist() {}
    /// "執行維護", for an entry that is no command.
    virtual void maintain(const QString& entry);
    /// "結構更新".
    virtual void restructure(const QString& entry);
    /// The language of the panel's messages.
    virtual bool speaksEnglish() const { return app.marks.english(); }
    QString worded(const Wording& words) const { return words.in(speaksEnglish()); }
    Answer tell(const Message& message, const QString& value = {}) {
        const QString text = worded(message.words);
        return app.say({message.kind, value.isNull() ? text : text.arg(value)});
    }

    void pressRestructure();
    // The passes, with their progress and their closing word.
    void pack(Packing packing);
    void update(StructureUpdate update);

    QString cDbcname;
    QStringList cTable;

private:
    QString entry() const { return get(entryField).str().trimmed(); }
    void pressMaintain();
    void takeCommand(const QString& command);
    void runScript(const QString& command);
    /// Whether a form is open on the data, here or at another workstation.
    bool pcheckdbf() { return app.data.anyoneInside(); }
    /// False, after saying so, when the data is in use.
    bool beginPass();
    Tables hostTables() const;
    void showProgress(int done, int total);
    void endPass(const Message& message);

    QProgressBar* bar_ = nullptr;
    QLabel* percentage_ = nullptr;
    bool failed_ = false;
};

} // namespace revoz
