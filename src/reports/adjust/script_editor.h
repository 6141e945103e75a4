// The editor of adjust scripts and export programs.
#pragma once

#include "reports/adjust/editor_window.h"

class QLabel;
class QPlainTextEdit;

namespace revoz {

class ScriptError;

class ScriptEditor : public EditorWindow {
public:
    ScriptEditor(Workspace& app, const QString& writtenPath);

    /// Goes to the faulty line, and shows what is wrong with it.
    void point(const ScriptError& error);

private:
    bool changed() const override;
    void write() override;
    void compile();

    QString name_;
    QPlainTextEdit* code_;
    QLabel* status_;
};

/// Opens the editor; when it has closed, shows the message and compiles. A fault opens the editor again on its line.
/// False when the script is left faulty.
bool editAndCompile(Workspace& app, const QString& writtenPath, const Said& beforeCompiling);

} // namespace revoz
