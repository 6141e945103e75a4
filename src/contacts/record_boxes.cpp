/*
 * Builds boxes tied to a form's fields, with handlers that fill in empty values, and assembles the
 * to-do screen from them. The handlers hold a reference to the form but their own copies of the
 * field handles, so they must not run after the form is gone.
 */
#include "contacts/record_boxes.h"

#include "schema/databases.h"

#include <QLabel>

namespace revoz {

// Five past two in the afternoon gives "14:05:00".
Text timeNow(const Form& form) {
    return form.app.clock().time().toString("HH:mm:ss");
}

// Blanks count as empty; a time already there is kept.
Editor& timeBox(Form& form, const TextField& field, const QString& caption) {
    return form.text(field, caption).onEnter([&form, field] {
        if (form.get(field).trimmed().empty())
            form.set(field, timeNow(form));
    });
}

Editor& dayBox(Form& form, const DateField& field, const QString& caption) {
    return form.date(field, caption).calendar().onEnter([&form, field] {
        if (form.get(field).empty())
            form.set(field, form.app._xtoday);
    });
}

// Unlike the staff filter of the reports, this box is tied to the staff file through in().
KeyEditor& staffBox(Form& form, const TextField& field, const QString& caption) {
    KeyEditor& box = form.key(field, caption).in(sales.salesno).lookup("seeksales");
    box.beside(form.nameOf(field, sales.salesno, sales.salesname).width(12));
    return box;
}

// A date already there wins: ticked on the 3rd, unticked, and ticked again on the 5th, the record
// keeps the 3rd.
Editor& closedTick(Form& form, const NumberField& flag, const DateField& closing, const QString& caption) {
    return form.check(flag, caption).onChange([&form, flag, closing] {
        if (form.get(flag) == 1 && form.get(closing).empty())
            form.set(closing, form.app._xtoday);
    });
}

// Creates the boxes on the form and returns only their layout, which the caller still has to set
// as content.
Item todoScreen(Form& form, const std::vector<Item>& head) {
    // A typed urgency is held to 0 to 9, as the spinner's arrows are.
    Editor& urgency = form.spin(wkmsg.impmark, "急迫度", 0, 9).beside(new QLabel("(0~9)"));
    const Item subject = Section{"[待辦事項]",
                                 Line(head),
                                 Line{form.text(wkmsg.wksub, "待辦主旨")},
                                 Line{form.text(wkmsg.kindno, "待辦類別")},
                                 Line{urgency},
                                 Line{form.text(wkmsg.msgtype, "處理狀況")}};
    // The time spent is entered in minutes, as the label beside it says, although the field is
    // called wkhour.
    const Item staff =
        Section{"[處理人員]", Line{staffBox(form, wkmsg.tsalesno, "建檔人員")},
                Line{staffBox(form, wkmsg.salesno, "處理人員")}, Line{staffBox(form, wkmsg.chsalesno, "轉交人員")},
                Line{form.number(wkmsg.wkhour, "處理時數", "999999").beside(new QLabel("(分)"))}};
    // The closed tick fills only the closing date; the closing time is filled when its own box is
    // entered.
    const Item times =
        Section{"[時程]", Line{dayBox(form, wkmsg.rcdate, "接單日期"), timeBox(form, wkmsg.rctime, "接單時間")},
                Line{dayBox(form, wkmsg.pshipdate, "預計完成"), timeBox(form, wkmsg.pshiptime, "預計時間")},
                Line{closedTick(form, wkmsg.okmark, wkmsg.okdate, "已結案")},
                Line{dayBox(form, wkmsg.okdate, "結案日期"), timeBox(form, wkmsg.oktime, "結案時間")}};
    const Item memos = Beside{Section{"", Line{form.memo(wkmsg.wkmemo, "待辦內容", 4).phrases()},
                                      Line{form.memo(wkmsg.keepmemo, "處理說明", 4).phrases()}},
                              Section{"", Line{form.memo(wkmsg.ntflister, "通知人員", 4).phrases()},
                                      Line{form.memo(wkmsg.okmemo, "結案說明", 4).phrases()}}};
    return Stack{Beside{subject, staff, times}, memos};
}

} // namespace revoz
