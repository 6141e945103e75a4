#include "reports/designer/property_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QScopedValueRollback>

namespace revoz {

using namespace banded;

namespace {

QWidget* together(std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 1);
    return row;
}

QWidget* named(const char* name, QWidget* widget) {
    widget->setObjectName(name);
    return widget;
}

const std::vector<std::pair<QString, QSizeF>> papers{{"A4 直式", {210, 297}},
                                                     {"A4 橫式", {297, 210}},
                                                     {"A5 橫式", {210, 148}},
                                                     {"B4 直式", {250, 353}},
                                                     {"支票", {175, 85}}};

} // namespace

// `pick` names a member, and serves for both reading and writing.
template <class Pick>
auto PropertyPanel::ofItem(Pick pick) {
    using T = std::decay_t<decltype(pick(std::declval<LayoutItem&>()))>;
    return Property<T>{[=, this] { return draft_.item() ? pick(*draft_.item()) : T(); },
                       [=, this](const T& value) { draft_.changeItem([&](LayoutItem& item) { pick(item) = value; }); }};
}

template <class Pick>
auto PropertyPanel::ofBand(Pick pick) {
    using T = std::decay_t<decltype(pick(std::declval<Band&>()))>;
    return Property<T>{[=, this] { return draft_.band() ? pick(*draft_.band()) : T(); },
                       [=, this](const T& value) { draft_.changeBand([&](Band& band) { pick(band) = value; }); }};
}

template <class Pick>
auto PropertyPanel::ofLayout(Pick pick) {
    using T = std::decay_t<decltype(pick(std::declval<Layout&>()))>;
    return Property<T>{[=, this] { return pick(draft_.layout()); },
                       [=, this](const T& value) { draft_.change([&](Layout& layout) { pick(layout) = value; }); }};
}

PropertyPanel::PropertyPanel(Draft& draft) : draft_(draft) {
    setFixedWidth(300);
    addItemPage();
    addBandPage();
    addPaperPage();
    setCurrentIndex(2);
    refresh();
}

void PropertyPanel::refresh() {
    const QScopedValueRollback quiet(showing_, true);
    for (const auto& show : showers_)
        show();
    widget(0)->setEnabled(draft_.item());
    widget(1)->setEnabled(draft_.band());
    if (std::exchange(hadItem_, draft_.item()) != hadItem_ || (currentIndex() == 0 && !hadItem_))
        setCurrentIndex(draft_.item() ? 0 : draft_.band() ? 1 : 2);
}

QFormLayout* PropertyPanel::addPage(const QString& title) {
    auto* page = new QWidget;
    addTab(page, title);
    return new QFormLayout(page);
}

QWidget* PropertyPanel::text(const Property<QString>& property) {
    auto* box = new QLineEdit;
    showers_.push_back([=] { box->setText(property.get()); });
    connect(box, &QLineEdit::editingFinished, this, [=] { property.set(box->text()); });
    return box;
}

QWidget* PropertyPanel::number(const Property<double>& property, double least) {
    auto* box = new QDoubleSpinBox;
    box->setRange(least, 1000);
    box->setSingleStep(0.5);
    box->setKeyboardTracking(false);
    showers_.push_back([=] { box->setValue(property.get()); });
    connect(box, &QDoubleSpinBox::valueChanged, this, [=, this](double value) {
        if (!showing_)
            property.set(value);
    });
    return box;
}

QWidget* PropertyPanel::flag(const QString& caption, const Property<bool>& property) {
    auto* box = new QCheckBox(caption);
    showers_.push_back([=] { box->setChecked(property.get()); });
    connect(box, &QCheckBox::clicked, this, property.set);
    return box;
}

QWidget* PropertyPanel::list(const QStringList& entries, const Property<QString>& property) {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->addItems(entries);
    showers_.push_back([=] { box->setEditText(property.get()); });
    const auto store = [=] { property.set(box->currentText()); };
    connect(box, &QComboBox::activated, this, store);
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, store);
    return box;
}

template <class Enum>
QWidget* PropertyPanel::choice(const QStringList& captions, const Property<Enum>& property) {
    auto* box = new QComboBox;
    box->addItems(captions);
    showers_.push_back([=] { box->setCurrentIndex(int(property.get())); });
    connect(box, &QComboBox::activated, this, [=](int index) { property.set(Enum(index)); });
    return box;
}

void PropertyPanel::addItemPage() {
    const auto edge = [this](qreal (QRectF::*get)() const, void (QRectF::*set)(qreal)) {
        return number({[=, this] { return draft_.item() ? (draft_.item()->box.*get)() : 0; },
                       [=, this](double mm) { draft_.changeItem([&](LayoutItem& item) { (item.box.*set)(mm); }); }},
                      -1000);
    };
    const auto colour = [this](QColor Style::*member) {
        const auto property = ofItem([member](auto& item) -> auto& { return item.style.*member; });
        return list({"", "#000000", "#808080", "#ececec", "#c00000"},
                    {[=] { return property.get().isValid() ? property.get().name() : ""; },
                     [=](const QString& name) {
                         property.set(QColor(name.isEmpty() && member == &Style::colour ? "black" : name));
                     }});
    };
    QFormLayout* form = addPage("項目");
    form->addRow("內容(&T)", named("source", text(ofItem([](auto& item) -> auto& { return item.source; }))));
    form->addRow("左、上", together({named("left", edge(&QRectF::left, &QRectF::moveLeft)),
                                     edge(&QRectF::top, &QRectF::moveTop)}));
    form->addRow("寬、高",
                 together({edge(&QRectF::width, &QRectF::setWidth), edge(&QRectF::height, &QRectF::setHeight)}));
    form->addRow("字型", list(QStringList("") + QFontDatabase::families(),
                              ofItem([](auto& item) -> auto& { return item.style.font; })));
    form->addRow("大小、對齊", together({number(ofItem([](auto& item) -> auto& { return item.style.size; })),
                                         choice({"自動", "靠左", "置中", "靠右"},
                                                ofItem([](auto& item) -> auto& { return item.style.align; }))}));
    form->addRow("", together({flag("粗體", ofItem([](auto& item) -> auto& { return item.style.bold; })),
                               flag("斜體", ofItem([](auto& item) -> auto& { return item.style.italic; })),
                               flag("底線", ofItem([](auto& item) -> auto& { return item.style.underline; }))}));
    form->addRow("顏色、底色", together({colour(&Style::colour), colour(&Style::fill)}));
    form->addRow("線寬", number(ofItem([](auto& item) -> auto& { return item.style.pen; })));
    form->addRow("數字格式", list({"", "amount", "999,999,999", "999,999,999.99"},
                                  ofItem([](auto& item) -> auto& { return item.picture; })));
    form->addRow("", together({flag("零不印", ofItem([](auto& item) -> auto& { return item.blankWhenZero; })),
                               flag("自動加高", ofItem([](auto& item) -> auto& { return item.grows; }))}));
    form->addRow(
        "合計、歸零",
        together({choice({"無", "加總", "筆數", "末筆"}, ofItem([](auto& item) -> auto& { return item.total; })),
                  choice({"自動", "群組", "每頁", "不歸零"}, ofItem([](auto& item) -> auto& { return item.reset; }))}));
    form->addRow("合計條件", text(ofItem([](auto& item) -> auto& { return item.counting; })));
    form->addRow("列印條件", text(ofItem([](auto& item) -> auto& { return item.when; })));
}

void PropertyPanel::addBandPage() {
    const auto group = [this] { return draft_.band() ? draft_.band()->group : 0; };
    const auto regroup = [=, this](const QString& expression) {
        if (group())
            draft_.change([&](Layout& layout) { layout.groups[group() - 1] = expression; });
    };
    QFormLayout* form = addPage("區段");
    form->addRow("高度", number(ofBand([](auto& band) -> auto& { return band.height; })));
    form->addRow("列印條件", text(ofBand([](auto& band) -> auto& { return band.when; })));
    form->addRow("", flag("從新的一頁開始", ofBand([](auto& band) -> auto& { return band.newPage; })));
    QWidget* repeats = flag("跨頁時在每頁重印", ofBand([](auto& band) -> auto& { return band.repeats; }));
    showers_.push_back(
        [=, this] { repeats->setEnabled(draft_.band() && draft_.band()->kind == Band::Kind::GroupHeader); });
    form->addRow("", repeats);
    QWidget* expression = named(
        "group", text({[=, this] { return group() ? draft_.layout().groups[group() - 1] : QString(); }, regroup}));
    showers_.push_back([=] { expression->setEnabled(group()); });
    form->addRow("群組依據", expression);
}

void PropertyPanel::addPaperPage() {
    const auto paper = ofLayout([](auto& layout) -> auto& { return layout.paper; });
    const auto side = [=, this](qreal (QSizeF::*get)() const, void (QSizeF::*set)(qreal)) {
        return number({[=] { return (paper.get().*get)(); },
                       [=, this](double mm) { draft_.change([&](Layout& layout) { (layout.paper.*set)(mm); }); }},
                      10);
    };
    const auto margin = [this](qreal (QMarginsF::*get)() const, void (QMarginsF::*set)(qreal)) {
        return number({[=, this] { return (draft_.layout().margins.*get)(); },
                       [=, this](double mm) { draft_.change([&](Layout& layout) { (layout.margins.*set)(mm); }); }},
                      -100);
    };
    QStringList names;
    for (const auto& [name, size] : papers)
        names << name;
    const Property<std::size_t> standard{
        [=] { return std::ranges::find(papers, paper.get(), &std::pair<QString, QSizeF>::second) - papers.begin(); },
        [=](std::size_t index) { paper.set(index < papers.size() ? papers[index].second : paper.get()); }};
    QFormLayout* form = addPage("紙張");
    form->addRow("紙張", choice(names << "自訂", standard));
    form->addRow("寬、高",
                 together({side(&QSizeF::width, &QSizeF::setWidth), side(&QSizeF::height, &QSizeF::setHeight)}));
    form->addRow("左、右邊界", together({margin(&QMarginsF::left, &QMarginsF::setLeft),
                                         margin(&QMarginsF::right, &QMarginsF::setRight)}));
    form->addRow("上、下邊界", together({margin(&QMarginsF::top, &QMarginsF::setTop),
                                         margin(&QMarginsF::bottom, &QMarginsF::setBottom)}));
    form->addRow("字型", list(QFontDatabase::families(), ofLayout([](auto& layout) -> auto& { return layout.font; })));
    form->addRow("大小", number(ofLayout([](auto& layout) -> auto& { return layout.fontSize; }), 1));
    form->addRow("專用印表機", list(QStringList("") + QPrinterInfo::availablePrinterNames(),
                                    ofLayout([](auto& layout) -> auto& { return layout.printer.name; })));
    form->addRow("紙匣", list({"", "Manual"}, ofLayout([](auto& layout) -> auto& { return layout.printer.tray; })));
}

} // namespace revoz
