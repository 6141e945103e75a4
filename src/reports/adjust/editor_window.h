// What the script editor and the designer share: a tool bar, saving, and a question before changes are lost.
#pragma once

#include "framework/workspace.h"

#include <QDialog>

class QToolBar;

namespace revoz {

class EditorWindow : public QDialog {
public:
    void reject() override;

protected:
    EditorWindow(Workspace& app, const QString& title, QSize size);

    virtual bool changed() const = 0;
    virtual void write() = 0;
    QAction* addTool(const QString& caption, const QString& picture, const QKeySequence& keys,
                     std::function<void()> action);

    Workspace& app_;
    QToolBar* tools_;
};

} // namespace revoz
