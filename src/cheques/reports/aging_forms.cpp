// The aging analyses of cheques received and issued.
#include "cheques/reports/cheque_report.h"

#include "cheques/rules/aging.h"
#include "framework/look.h"

#include <QLabel>

namespace revoz {
namespace {

/// Several boxes under one caption.
Item captioned(const QString& caption, std::vector<Item> boxes) {
    // The list was taken by value, so the spacer does not end up in the caller's boxes.
    boxes.push_back(space());
    auto* label = new QLabel(caption);
    label->setObjectName("label");
    label->setFixedHeight(look::boxHeight);
    return {label, Beside(boxes)};
}

/// Outstanding and cashed start ticked.
Line statusTicks(Form& form, const QStringList& statuses) {
    std::vector<Item> ticks;
    // One tick for each word, so a side with three states gets three and one with six gets six.
    // Both lists must begin with outstanding and cashed, because the first two positions are the
    // ones ticked. filter::keeps has to have an entry for every word.
    for (int i = 0; i < statuses.size(); ++i) {
        form.set(filter::keeps[i], i < 2);
        ticks.push_back(form.check(filter::keeps[i], statuses[i]));
    }
    return {captioned("票據狀況", ticks)};
}

// Gives the filters their first values while it makes the boxes: today as the base date, one group
// of 30 days, and the base date as the kind of date, since optionsLine chooses option 1 by
// default.
std::vector<Line> agingBoxes(Form& form, const Register& side, const QString& ownDate, const QStringList& statuses) {
    form.set(filter::baseDate, form.app._xtoday);
    form.set(filter::interval, 30);
    form.set(filter::groups, 1);
    return {optionsLine(form, filter::dateKind, "日期類別", {"依基礎日", ownDate}),
            Line{form.date(filter::baseDate, "基礎日期")},
            Line{captioned("票齡區間", {form.number(filter::interval, "間隔", "9999"),
                                        form.number(filter::groups, "組數", "9999")})},
            statusTicks(form, statuses), partnersLine(form, side.partners)};
}

// Tells the layout what aging() was asked for. Both read the same filters, so the printed headings
// agree with the rows.
banded::Variables agingVariables(const Form& form, const Register& side) {
    banded::Variables variables{{"lnDatetype", form.get(filter::dateKind)},
                                {"dInitdate", form.get(filter::baseDate)},
                                {"lnAd", form.get(filter::groups)},
                                {"lnGap", form.get(filter::interval)}};
    // The layout counts its ticks from 1 and filter::keeps from 0, so keeps[0] becomes lChkbox1.
    // The count comes from statusWords(side), and it should equal the number of ticks made from
    // the words given to agingOf.
    for (int i = 0; i < statusWords(side).size(); ++i)
        variables["lChkbox" + QString::number(i + 1)] = form.get(filter::keeps[i]);
    // With the prefix "lc" and customers the range arrives as lcBctmno and lcEctmno.
    return withPartnerRange(variables, form, side.partners, "lc");
}

ChequeReport agingOf(const Register& side, const QString& caption, const QString& ownDate,
                     const QStringList& statuses) {
    // The functions outlive this call, so they capture copies of the side and the words.
    // References to the parameters would dangle by the time the form runs them.
    return {.caption = caption,
            .boxes = [=](Form& form) { return agingBoxes(form, side, ownDate, statuses); },
            .rows = [side](DataFolder& data, const Panel& filters) { return aging(data, side, filters); },
            .variables = [side](const Form& form) { return agingVariables(form, side); },
            .whenEmpty = msg::noDataInPeriod};
}

} // namespace

void registerAgingForms(FormRegistry& forms) {
    // The form's name also decides the layout: pckage prints with rpckage, and pckoage below with
    // rpckoage.
    forms.add<ChequeReportForm>(
        {"pckage", bar("期間票齡分析報表", {1, 9})},
        agingOf(receivable, "應收票齡分析表", "依收票日", {"未兌", "兌現", "退票", "票貼", "轉付", "撤票"}));
    forms.add<ChequeReportForm>({"pckoage", bar("應付票齡分析報表", {2, 5})},
                                agingOf(payable, "應付票齡分析表", "依開票日", {"未兌", "兌現", "作廢"}));
}

} // namespace revoz
