// Message boxes, the wait window and file dialogs as real windows. While these exist, long work keeps all windows
// painting.
#pragma once

#include "core/dialogs.h"

#include <memory>

namespace revoz {

class WindowDialogs : public Dialogs {
public:
    WindowDialogs();
    ~WindowDialogs() override;

    Answer ask(const MessageBox& box) override;
    void showWait(const QString& text, bool untilKey) override;
    void showProgress(const QString& text, std::int64_t done, std::int64_t total) override;
    void clearWait() override;
    std::optional<Path> chooseFile(const FileQuestion& question) override;
    void beep() override;
    bool tabPressed() override;
    std::optional<QString> askPassword(const QString& prompt) override;

private:
    class WaitWindow;
    class TabWatch;

    std::unique_ptr<WaitWindow> wait_;
    std::unique_ptr<TabWatch> tabs_;
};

} // namespace revoz
