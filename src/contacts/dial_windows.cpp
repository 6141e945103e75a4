// `callout`: a party's numbers, each with a button that has the telephony host dial it.
#include "contacts/forms.h"
#include "contacts/rules/caller_id.h"
#include "contacts/rules/wording.h"
#include "framework/controls/grid.h"
#include "framework/form.h"
#include "framework/layout.h"

namespace revoz {
namespace {

const TextField tel("tel", 30);

/// No message follows a call made, so that several numbers can be dialled in turn.
void dialFrom(Workspace& app, const Text& number) {
    try {
        dial(telephonyFolder(app), app._xtelidno, number, app.clock());
    } catch (const Error&) {
        app.msgbox(wording::dialHostBroken);
    }
}

class PartyNumbersWindow : public Form {
public:
    explicit PartyNumbersWindow(const Opening& opening)
        : Form(opening, "電話撥號群組視窗"),
          numbers_(arguments.rows ? arguments.rows : std::make_shared<ResultSet>(Shape{tel})) {
        setModal(true);
        Grid& list = grid(*numbers_, {GridColumn(tel, "電話"), GridColumn::button("撥號", "撥號", [this] {
                                          if (!numbers_->pastEnd())
                                              dialFrom(app, numbers_->row()[tel]);
                                      })});
        list.rowsInSight(8);
        cancelButton = &pictureButton("qzexit", "離開", [this] { finish(); }).named("exitbtn");
        setContent(list);
        setFooter(Beside{space(), *cancelButton});
    }

private:
    std::shared_ptr<ResultSet> numbers_;
};

} // namespace

void registerDialWindows(FormRegistry& forms) {
    forms.add<PartyNumbersWindow>("callout");
}

} // namespace revoz
