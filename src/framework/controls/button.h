// A button. Pressing it, by click or access key, first runs the leave test of the box that has the focus.
#pragma once

#include "core/rights.h"
#include "framework/controls/control.h"

#include <optional>

class QPushButton;

namespace revoz {

class Button : public Control {
public:
    Button(Form& form, const QString& caption, std::function<void()> action);

    Button& named(const QString& name);
    /// By its short name, such as "qzsave".
    Button& picture(const QString& name);
    /// Also what a screen reader calls a button without a caption.
    Button& tip(const QString& text);
    /// The one that the form is there for.
    Button& primary();
    /// Small, beside a box, and no tab stop.
    Button& small();
    /// A helper beside a box, such as a search for its value: Tab stops on it, and Enter passes it by, from box to box.
    Button& aside();
    Button& hidden(bool hidden = true);
    /// Without this right the button is gone, and nothing can press it.
    Button& needs(Right right);
    Button& enabledWhen(std::function<bool()> condition);
    Button& whileEditing();
    Button& whileBrowsing();
    /// For giving up: what is typed is neither tested nor kept.
    Button& skipsLeaveTest();
    /// What is typed stays in its box, untested. Such a button is no tab stop.
    Button& leavesFocusAlone();
    Button& onRightClick(std::function<void()> action);

    /// Does nothing when the button is hidden, disabled or refused.
    void press() { perform(action_); }
    int accessKey() const { return accessKey_; }

    QString caption() const override;
    void setCaption(const QString& caption) override;
    bool visible() const override;
    bool isTabStop() const override { return tabStop_; }
    bool isBox() const override { return false; }
    bool isAside() const { return aside_; }
    bool keyPressed(QKeyEvent& key) override;
    bool rightClicked() override;

private:
    /// What becomes of the box that has the focus.
    enum class OnPress { Test, Discard, Nothing };

    void perform(const std::function<void()>& action);

    QPushButton* face_;
    std::function<void()> action_;
    std::function<void()> rightClickAction_;
    std::optional<Right> right_;
    QString picture_;
    int accessKey_ = 0;
    bool tabStop_ = true;
    bool aside_ = false;
    OnPress onPress_ = OnPress::Test;
    bool running_ = false;
};

} // namespace revoz
