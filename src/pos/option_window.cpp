/*
 * Builds the option dialog in two layouts, one for sizes and seasonings and one for set meals, and
 * connects it to the ordering code. The constructor takes the caller's state and builds the rows,
 * opened fills them, and the tiles then change the memos in the window's state. confirm answers
 * with those memos and cancel with fresh ones; the callbacks from standInWindows open the right
 * form and store the answer in the caller's state. The forms have to be registered through
 * registerOptionWindows before those callbacks can open them.
 */
#include "pos/option_window.h"

#include "framework/workspace.h"
#include "pos/stand_in_windows.h"
#include "pos/tile_classes.h"

#include <QFormLayout>
#include <QGridLayout>

namespace revoz::pos {

namespace {

// The name has to match one that OptionTile::touch writes to, or the box stays blank.
QLabel* box(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(120);
    return label;
}

} // namespace

OptionWindow::OptionWindow(const Opening& opening, bool setMeal)
    : Dialog(opening, setMeal ? "套餐選擇" : "餐點選項"), setMeal(setMeal), host(*this, state, opening.app) {
    adjustable = false;
    // The four windows share one struct, so any of their contracts reads it.
    const OptionsAsked asked = given(sizeWindow);
    // Brings in the caller's memos too, so earlier choices show as ticked. The lines below replace
    // the dish and the slot counts and so must come after it.
    state = asked.looks;
    state.ptskno = asked.category;
    state.ptsgno = asked.dish;
    state.ptsmenuno = menuKey(asked.menu);
    // A set meal or a blank source becomes "0", the value the group queries compare with.
    state.podatatype = setMeal || asked.seasoningsFrom.trimmed().empty() ? Text("0") : asked.seasoningsFrom.trimmed();
    // The counts must stand before the rows are built and keep their values afterwards, since the
    // fill loops use them to find the tiles. In 6 columns, 6 slots make one line and 12 make two.
    state.pmtotbtns = state.pmtotbtno = state.pmtotbtnp = 6;
    state.pmtotbtnoi = state.pmtotbtnpi = 12;

    auto* rows = new QWidget;
    auto* stack = new QVBoxLayout(rows);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* boxes = new QWidget;
    auto* form = new QFormLayout(boxes);
    if (setMeal) {
        form->addRow("套餐內容", box("stextbox1"));
        form->addRow("套餐加價", box("stextbox3"));
        stack->addWidget(boxes);
        stack->addWidget(row("menuctnp", "gbtnp", state.pmtotbtnp, 2, 6));
        stack->addWidget(row("menuctnpi", "gbtnpi", state.pmtotbtnpi, 3, 6), 1);
    } else {
        form->addRow("尺寸", box("stextbox1"));
        form->addRow("尺寸價格", box("stextbox3"));
        form->addRow("調味", box("stextbox2"));
        form->addRow("調味加價", box("stextbox4"));
        stack->addWidget(boxes);
        stack->addWidget(row("menuctn", "gbtns", state.pmtotbtns, 1, 6));
        stack->addWidget(row("menuctno", "gbtno", state.pmtotbtno, 2, 6));
        stack->addWidget(row("menuctnoi", "gbtnoi", state.pmtotbtnoi, 3, 6), 1);
    }
    rows->setMinimumSize(780, setMeal ? 420 : 520);
    setContent(custom(rows));
}

/// `kind` 1: the size row (no pager); 2: a group row; 3: an item row.
QWidget* OptionWindow::row(const QString& container, const QString& prefix, int slots, int kind, int columns) {
    // Sizes and items share one tile class and are told apart by the tile's pmode; group tiles
    // differ by layout.
    return makeTileRow(host, container,
                       kind != 2 ? "gmenubtns"
                       : setMeal ? "gmenubtnp"
                                 : "gmenubtno",
                       prefix, slots, columns,
                       kind == 1 ? QString()
                       : setMeal ? "pointbtnp"
                                 : "pointbtns");
}

void OptionWindow::opened() {
    Dialog::opened();
    // Each load depends on the one before, so a failed read ends the filling here.
    if (!setMeal && !loadSizes(host))
        return;
    if (!loadGroups(host, setMeal))
        return;
    // A visible first tile means there is at least one group; loading it at once spares the user
    // an empty item row.
    if (auto* first = host.slot<GroupTile>(setMeal ? "menuctnp" : "menuctno", setMeal ? "gbtnp" : "gbtno", 1);
        first && !first->isHidden())
        first->load();
}

void OptionWindow::confirm() {
    // Set before the answer, which hands the memos over.
    state.memos.lRet = true;
    answer(sizeWindow, state.memos);
    finish(Text("1"));
}

void OptionWindow::cancel() {
    // Fresh memos instead of the edited ones, so nothing ticked in this window reaches the caller.
    answer(sizeWindow, OptionMemos());
    finish();
}

OrderingWindows standInWindows(Workspace& app) {
    OrderingWindows windows;
    // Copied into the callbacks below, but it holds app by reference, so app must outlive the
    // returned windows.
    auto options = [&app](const Contract<OptionsAsked, OptionMemos>& counter,
                          const Contract<OptionsAsked, OptionMemos>& mobile, HostState& state, const DishPlace& place,
                          const Text& seasoningsFrom) {
        const bool onMobile = state._xMobilemark == 1;
        const OptionsAsked asked{
            onMobile ? WindowAt{} : WindowAt{113, 447}, place.category, place.dish, place.menu, seasoningsFrom, state};
        // Without an answer the caller's memos stay as they were.
        if (const std::optional<OptionMemos> chosen = app.open(onMobile ? mobile : counter, asked))
            state.memos = *chosen;
    };
    windows.sizesAndSeasonings = [options](HostState& state, const DishPlace& place, bool categorySeasonings) {
        // This value ends up in podatatype, where "1" selects the category's seasonings.
        options(sizeWindow, mobileSizeWindow, state, place, Text(categorySeasonings ? "1" : "0"));
    };
    windows.setMeal = [options](HostState& state, const DishPlace& place) {
        options(setMealWindow, mobileSetMealWindow, state, place, Text());
    };
    windows.addOn = [&app](AddOnOffer& offer) {
        // The window gets a shared copy, and whatever that holds once open returns is written back
        // to the caller's offer.
        auto shared = std::make_shared<AddOnOffer>(offer);
        app.open(addOnWindow, {shared});
        offer = *shared;
    };
    windows.combination = [&app](const Path& table, const Text& alias, const CombinationOffer& offer) {
        app.open(combinationWindow, {table, alias, offer});
    };
    return windows;
}

void registerOptionWindows(FormRegistry& forms) {
    // One class serves four forms; the last argument is its setMeal and must agree with the form,
    // or the wrong rows are built.
    forms.add<OptionWindow>({sizeWindow.form, opened}, false);
    forms.add<OptionWindow>({mobileSizeWindow.form, opened}, false);
    forms.add<OptionWindow>({setMealWindow.form, opened}, true);
    forms.add<OptionWindow>({mobileSetMealWindow.form, opened}, true);
    forms.add<QuantityPad>({quantityWindow.form, opened});
    forms.add<QuantityPad>({mobileQuantityWindow.form, opened});
    forms.add<AddOnWindow>({addOnWindow.form, opened});
    forms.add<CombinationWindow>({combinationWindow.form, opened});
}

} // namespace revoz::pos
