// Anything on a form that can have the focus: a box, a button, a grid. The form owns it; the form's gate drives it.
#pragma once

#include <QStringList>

#include <functional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace revoz {

class Form;

class Control {
public:
    enum class Arrival { Forward, Backward, Mouse };

    explicit Control(Form& form) : form_(form) {}
    Control(const Control&) = delete;
    virtual ~Control() = default;

    /// The control that this very widget is the face of, if any.
    static Control* of(const QWidget* widget);

    void addName(const QString& name) { names_ << name; }
    bool isNamed(const QString& name) const { return names_.contains(name, Qt::CaseInsensitive); }
    /// The stem of its counted name.
    virtual QString kindName() const { return {}; }
    virtual QString caption() const { return {}; }
    virtual void setCaption(const QString&) {}

    QWidget* widget() const { return widget_; }
    /// The widget with whatever stands beside it.
    virtual QWidget* frame() const { return widget_; }
    virtual QWidget* captionWidget() const { return nullptr; }
    virtual QWidget* focusWidget() const { return widget_; }

    virtual bool visible() const { return visible_; }
    virtual bool enabled() const { return enabled_ && (!enabledWhen_ || enabledWhen_()); }
    void setVisible(bool visible);
    void setEnabled(bool enabled);

    // For the gate.
    virtual bool enterable() const;
    virtual bool isTabStop() const { return true; }
    /// Takes a value, and so is where Enter goes and where a form opens; a button or the tabs of pages is none.
    virtual bool isBox() const { return true; }
    /// The control that the gate knows: a grid, for one of its cells.
    virtual Control* outermost() { return this; }
    virtual void entered(Arrival) {}
    /// Commits and tests. False keeps the focus here.
    virtual bool leave() { return true; }
    virtual void left() {}
    virtual void discard() {}
    virtual void refresh();
    // These return true when they have used the event up.
    virtual bool keyPressed(QKeyEvent&) { return false; }
    virtual bool clicked(QWidget&, QMouseEvent&, bool /*arriving*/) { return false; }
    virtual bool rightClicked() { return false; }
    virtual bool takesEnter() const { return false; }
    virtual bool scrolls() const { return false; }

protected:
    void setWidget(QWidget* widget);
    /// Runs a form's hook, and shows what it changed.
    void run(const std::function<void()>& hook) const;

    Form& form_;
    std::function<bool()> enabledWhen_;

private:
    QWidget* widget_ = nullptr;
    QStringList names_;
    bool visible_ = true;
    bool enabled_ = true;
};

/// A widget that handles its own keys and clicks.
class CustomControl : public Control {
public:
    CustomControl(Form& form, QWidget* widget) : Control(form) { setWidget(widget); }

    bool takesEnter() const override { return true; }
    bool scrolls() const override { return true; }
};

} // namespace revoz
