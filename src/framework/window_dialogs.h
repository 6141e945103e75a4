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

    void showProgress(const QString& text, std::int64_t done, std::int64_t total) override;
    void showNow(const QString& text) override;
    void clearWait() override;
    bool stopAsked() override;
    void beep() override;
    bool tabPressed() override;
    std::optional<QString> askPassword(const QString& prompt) override;

private:
    Answer answer(const MessageBox& box) override;
    void showText(const QString& text, bool untilKey) override;
    bool keepTrying(const QString& text, const QString& stop, const std::function<bool()>& done) override;
    void showSteps(const QString& text, std::int64_t done, std::int64_t total, const QString& stopping) override;
    std::optional<Path> choose(const FileQuestion& question) override;

    class WaitWindow;
    class TabWatch;

    std::unique_ptr<WaitWindow> wait_;
    std::unique_ptr<TabWatch> tabs_;
};

} // namespace revoz
