// `registry` and `wkregistry`: the day's lists of messages and of to-do items, coloured by urgency. A click on a row's
// closed tick opens the one-record edit of that row (`newsvevent`, `newwkmsg`).
//
// A list is a snapshot of the day, narrowed in memory; nothing it removes reaches the table.
#include "contacts/contracts.h"
#include "contacts/forms.h"

#include "contacts/columns.h"
#include "contacts/rules/records.h"
#include "platform/tables/view_buffer.h"
#include "schema/databases.h"

namespace revoz {
namespace {

const DateField dayBox("ldtoday");
const NumberField daysBox("lndays", 4);
const TextField staffChoice("lcsalesno", 10), phoneBox("lctel", 20), nameBox("lcname", 40), subjectBox("lcwksub", 60),
    kindBox("lckindno", 20);

/// The colours of urgency 0 to 9, which an adjust script may change.
const std::array<const char*, 10> urgencyColours{"255,255,255", "255,255,255", "255,255,255", "255,255,255",
                                                 "255,148,40",  "255,184,113", "104,255,180", "255,255,151",
                                                 "255,155,205", "255,0,0"};

/// What one day's list differs in from the other.
struct DayList {
    QString caption;
    const View& view;
    const NumberField& closed;
    const NumberField& urgency;
    Contract<RowToEdit> editWindow;
    /// The columns after the closed tick.
    std::vector<GridColumn> columns;
    /// The filter boxes after the date, and how they narrow the rows.
    std::function<std::vector<Line>(Form&)> filters;
    std::function<void(ResultSet&, const Form&, Date today)> narrow;
    bool dials = false;
};

class DayListForm : public Form {
public:
    DayListForm(const Opening& opening, const DayList& list)
        : Form(opening, list.caption), list_(list), rows_(app.data, list.view, [this] { return Value(day_); }) {
        setModal(true);
        for (int urgency = 0; urgency < 10; ++urgency)
            scriptProperties["prgb" + QString::number(urgency)] = urgencyColours[urgency];
        std::vector<GridColumn> columns{GridColumn::tick(list.closed, "結案", [this] { editCurrent(); })};
        columns.insert(columns.end(), list.columns.begin(), list.columns.end());
        Grid& grid =
            this->grid(rows_, columns).rowsInSight(16).rowColour([this](const Row& row) { return colourOf(row); });
        std::vector<Line> filters{Line{date(dayBox, "今天日期").calendar(), number(daysBox, "查詢天數", "9999")}};
        for (const Line& line : list.filters(*this))
            filters.push_back(line);
        // Enter in a filter box runs the query, with the boxes as they stand.
        defaultButton = &button("查詢資料", [this] { query(); }).named("querybtn").primary();
        std::vector<Item> buttons{space(), *defaultButton};
        if (list.dials)
            buttons.push_back(button("撥電話", [this] { app.open("phonecall"); }).named("dialbtn"));
        buttons.push_back(button("程式調整", [this] { openAdjustWindow(); }).named("adjustbtn"));
        cancelButton = &button("結束作業", [this] { finish(); }).named("closebtn").skipsLeaveTest();
        buttons.push_back(*cancelButton);
        setContent(Stack{Section("", filters), grid});
        setFooter(Beside(buttons));
        set(dayBox, app._xtoday);
        day_ = app._xtoday;
    }

private:
    /// The adjust script has run: its colours count from the first list on.
    void opened() override {
        readColours();
        rows_.requery();
        Form::opened();
    }

    void readColours() {
        for (int urgency = 0; urgency < 10; ++urgency) {
            const QStringList parts = scriptProperties["prgb" + QString::number(urgency)].split(',');
            colours_[urgency] = parts.size() == 3 ? QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(),
                                                           parts[2].trimmed().toInt())
                                                  : QColor(Qt::white);
        }
    }

    QColor colourOf(const Row& row) const {
        const int urgency = row[list_.urgency].toInt();
        return colours_[urgency >= 1 && urgency <= 9 ? urgency : 0];
    }

    void query() {
        day_ = get(dayBox);
        rows_.requery();
        ResultSet narrowed(rows_.shape());
        narrowed.rows() = rows_.rows();
        list_.narrow(narrowed, *this, app._xtoday);
        rows_.assign(std::move(narrowed));
        readColours();
        refresh();
    }

    /// The tick stays as it is: the edit shows the record, and the list shows it as stored afterwards.
    void editCurrent() {
        if (rows_.pastEnd())
            return;
        app.open(list_.editWindow, {std::shared_ptr<ResultSet>(std::shared_ptr<void>(), &rows_)});
        pCondflag = FormState::Edit;
        query();
    }

    DayList list_;
    Date day_;
    ViewBuffer rows_;
    std::array<QColor, 10> colours_;
};

DayList messageList() {
    return {"電話留言查詢系統",
            svevent_tv,
            svevent.clsmark,
            svevent.impmark,
            messageEdit,
            {GridColumn(svevent.datatype, "處理狀況").wide(10),
             {svevent.tradedate, "日    期"},
             {svevent.tradetime, "時間"},
             {svevent.tradeno, "留言單號"},
             staffName(svevent.tsalesno, "建檔人員"),
             staffName(svevent.psalesno, "留言業務"),
             GridColumn(svevent.ctmname, "來電客戶/廠商名稱").wide(24),
             GridColumn(svevent.tel, "來電電話").wide(14),
             memoStart(svevent.askmemo, "留  言  內  容")},
            [](Form& form) {
                return std::vector<Line>{Line{form.text(nameBox, "客戶名稱"), form.text(phoneBox, "電話號碼")},
                                         Line{form.combo(staffChoice, "業務人員", sales.salesno, sales.salesname)}};
            },
            [](ResultSet& rows, const Form& form, Date today) {
                narrowMessages(
                    rows,
                    {form.get(staffChoice), form.get(phoneBox), form.get(nameBox), int(form.get(daysBox).toInt())},
                    today);
            },
            true};
}

DayList todoList() {
    return {"待辦事項查詢系統",
            wkmsg_tv,
            wkmsg.okmark,
            wkmsg.impmark,
            todoEdit,
            {GridColumn(wkmsg.msgtype, "處理狀況").wide(10),
             {wkmsg.tradedate, "日    期"},
             {wkmsg.tradetime, "時間"},
             {wkmsg.tradeno, "待辦單號"},
             staffName(wkmsg.tsalesno, "建檔人員"),
             staffName(wkmsg.salesno, "處理人員"),
             GridColumn(wkmsg.wksub, "待辦主旨").wide(28),
             memoStart(wkmsg.wkmemo, "待辦內容")},
            [](Form& form) {
                return std::vector<Line>{Line{form.combo(staffChoice, "處理人員", sales.salesno, sales.salesname)},
                                         Line{form.text(subjectBox, "待辦主旨"), form.text(kindBox, "待辦類別")}};
            },
            [](ResultSet& rows, const Form& form, Date today) {
                narrowTodos(
                    rows,
                    {form.get(staffChoice), form.get(subjectBox), form.get(kindBox), int(form.get(daysBox).toInt())},
                    today);
            }};
}

} // namespace

void registerDayLists(FormRegistry& forms) {
    forms.add<DayListForm>({"registry", onDesktop}, messageList());
    forms.add<DayListForm>({"wkregistry", onDesktop}, todoList());
}

} // namespace revoz
