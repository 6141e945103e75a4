// The buttons that the record bar and the list bar share, and the help bar.
#pragma once

#include "framework/form.h"
#include "framework/rules/messages.h"

namespace revoz {

/// A bar button in both languages.
struct BarFace {
    const char* name;
    const char* picture;
    Wording caption;
    Wording tip;
};

Button& makeBarButton(Form& form, const BarFace& face, std::function<void()> action);

/// Each comes with its right, and is enabled in the states in which it makes sense.
namespace barbutton {

Button& add(Form& form, std::function<void()> action);
Button& query(Form& form, std::function<void()> action);
Button& edit(Form& form, std::function<void()> action);
Button& remove(Form& form, std::function<void()> action);
Button& leave(Form& form, std::function<void()> action);
Button& save(Form& form, std::function<void()> action);
Button& undo(Form& form, std::function<void()> action);
Button& print(Form& form, std::function<void()> action);
Button& adjust(Form& form);

} // namespace barbutton

/// Calculator, help and calendar. The help button shows the topic, if there is one.
Item fhelp(Form& form, const QString& ptopic = {});

/// "傳郵件" (`msmail`): opens the mail program with the message that `compose` gives.
Button& msmail(Form& form, std::function<Mail()> compose);

} // namespace revoz
