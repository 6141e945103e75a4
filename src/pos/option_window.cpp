#include "pos/option_window.h"

#include "framework/workspace.h"
#include "pos/stand_in_windows.h"
#include "pos/tile_classes.h"

#include <QFormLayout>
#include <QGridLayout>

namespace revoz::pos {

namespace {

std::int64_t wholeAt(const Arguments& arguments, std::size_t index) {
    if (index < arguments.values.size() && arguments.values[index].is<Decimal>())
        return arguments.values[index].as<Decimal>().toInt();
    return 0;
}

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
    if (const auto* given = std::any_cast<std::shared_ptr<OptionHandOver>>(&arguments.extra))
        handOver_ = *given;
    if (!handOver_)
        handOver_ = std::make_shared<OptionHandOver>();
    state = handOver_->looks;
    state.memos = handOver_->memos;
    state.ptskno = wholeAt(arguments, 2);
    state.ptsgno = wholeAt(arguments, 3);
    state.ptsmenuno = menuKey(arguments.text(4));
    state.podatatype = setMeal || arguments.text(6).trimmed().empty() ? Text("0") : arguments.text(6).trimmed();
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
    auto* frame = new QFrame;
    frame->setObjectName(container);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(4);
    for (int i = 1; i <= slots; ++i) {
        const QString name = prefix + QString::number(i);
        QWidget* tile = makeTile(kind != 2 ? "gmenubtns" : setMeal ? "gmenubtnp" : "gmenubtno", host, name, frame);
        grid->addWidget(tile, (i - 1) / columns, (i - 1) % columns);
    }
    if (kind != 1) {
        QWidget* pager = makeTile(setMeal ? "pointbtnp" : "pointbtns", host, "point1", frame);
        grid->addWidget(pager, (slots - 1) / columns, (slots - 1) % columns);
        pager->raise();
    }
    return frame;
}

void OptionWindow::opened() {
    Dialog::opened();
    if (!setMeal && !loadSizes(host))
        return;
    if (!loadGroups(host, setMeal))
        return;
    if (auto* first = host.slot<GroupTile>(setMeal ? "menuctnp" : "menuctno", setMeal ? "gbtnp" : "gbtno", 1);
        first && !first->isHidden())
        first->load();
}

void OptionWindow::confirm() {
    state.memos.lRet = true;
    handOver_->memos = state.memos;
    finish(Text("1"));
}

void OptionWindow::cancel() {
    handOver_->memos = OptionMemos();
    finish();
}

OrderingWindows standInWindows(Workspace& app) {
    OrderingWindows windows;
    auto options = [&app](const char* counter, const char* mobile, HostState& state, const DishPlace& place,
                          const std::optional<Text>& seasonings) {
        auto handOver = std::make_shared<OptionHandOver>(OptionHandOver{state, state.memos});
        const bool onMobile = state._xMobilemark == 1;
        Arguments arguments{.values = {Decimal(onMobile ? 0 : 113), Decimal(onMobile ? 0 : 447),
                                       Decimal(place.category), Decimal(place.dish), place.menu, Decimal(1)},
                            .extra = handOver};
        if (seasonings)
            arguments.values.push_back(*seasonings);
        app.open(onMobile ? mobile : counter, arguments);
        state.memos = handOver->memos;
    };
    windows.sizesAndSeasonings = [options](HostState& state, const DishPlace& place, bool categorySeasonings) {
        options("tsbomadd1", "mtsbomadd1", state, place, Text(categorySeasonings ? "1" : "0"));
    };
    windows.setMeal = [options](HostState& state, const DishPlace& place) {
        options("tsbomadd2", "mtsbomadd2", state, place, std::nullopt);
    };
    windows.addOn = [&app](AddOnOffer& offer) {
        auto shared = std::make_shared<AddOnOffer>(offer);
        app.open("getitemg", {.extra = shared});
        offer = *shared;
    };
    windows.combination = [&app](const Path& table, const Text& alias, const CombinationOffer& offer) {
        app.open("gettsmenui2", {.values = {Text::lossy(QString::fromStdString(table.string())), alias},
                                 .extra = std::make_shared<CombinationOffer>(offer)});
    };
    return windows;
}

void registerOptionWindows(FormRegistry& forms) {
    forms.add<OptionWindow>("tsbomadd1", false);
    forms.add<OptionWindow>("mtsbomadd1", false);
    forms.add<OptionWindow>("tsbomadd2", true);
    forms.add<OptionWindow>("mtsbomadd2", true);
    forms.add<QuantityPad>("tqtyadd");
    forms.add<QuantityPad>("mtqtyadd");
    forms.add<AddOnWindow>("getitemg");
    forms.add<CombinationWindow>("gettsmenui2");
}

} // namespace revoz::pos
