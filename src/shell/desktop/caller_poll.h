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

private:
    QLabel* number_;
    QLabel* name_;
};

/// One look at the host's table. A tick whose table is missing or unreadable changes nothing.
void pollCalls(Workspace& app, CallerPanel& panel);

} // namespace revoz
