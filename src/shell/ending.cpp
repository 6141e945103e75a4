#include "shell/ending.h"

#include "framework/controls/button.h"
#include "framework/form.h"
#include "shell/messages.h"

#include <algorithm>

namespace revoz {

bool mayEnd(Workspace& app) {
    // A record being added or edited can be saved while its save button takes a press.
    const bool unsaved = std::ranges::any_of(
        app.openForms(), [](const Form* form) { return form->saveButton && form->saveButton->enterable(); });
    return !unsaved || app.dialogs.ask(MessageBox::cautious(app.pick(msg::confirmEndUnsaved.words),
                                                            app.pick(words::choiceWindow))) == Answer::Yes;
}

} // namespace revoz
