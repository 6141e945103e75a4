// The desktop's watch on the telephony host: once a second it looks for a call waiting at this workstation's
// extension, shows who is calling, and can open the caller's editor or the unlisted-caller window.
#pragma once

#include "framework/workspace.h"

#include <QFrame>

class QLabel;

namespace revoz {

/// "來電:" with the number and the name; hidden while no call is waiting.
class CallerPanel : public QFrame {
public:
    CallerPanel();

    void showCall(const QString& number, const QString& name);
    void clear();
    QString number() const;
    QString name() const;

protected:
    /// The desktop sizes its font to the screen; the lines follow it.
    void changeEvent(QEvent* event) override;

private:
    QLabel* number_; ///< "來電:" and the number
    QLabel* name_;
    QString shown_;
};

/// The desktop's timer work: one look at the host's table a tick. A tick whose table is missing or unreadable changes
/// nothing. Any other failure ends only its own tick: the first of a run of failing ticks shows its box, the others
/// keep quiet until a tick goes through again, and a tick that meets the data busy with other work, or whose wait for
/// it was ended, tries again at the next one.
class CallerPoll {
public:
    CallerPoll(Workspace& app, CallerPanel& panel) : app_(app), panel_(panel) {}
    void operator()();

private:
    void look();

    Workspace& app_;
    CallerPanel& panel_;
    bool failing_ = false;
};

} // namespace revoz
