/*
 * Builds the editor window around one draft, with the canvas and the property panel as two views
 * of it. Tools change the draft, and its onChanged refreshes both views, so a tool need not touch
 * them. The layout last read or written is kept beside the draft to tell whether there is
 * something to save. Typed properties reach the draft when their box loses the focus, so methods
 * that read the draft for saving, comparing or previewing first move the focus to the canvas.
 */
#include "reports/designer/designer.h"

#include "platform/banded/layout_file.h"
#include "platform/os/files.h"
#include "reports/designer/canvas.h"
#include "reports/designer/property_panel.h"
#include "reports/messages.h"
#include "reports/page_view.h"

#include <QBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QToolBar>

namespace revoz {

using namespace banded;

namespace {

Layout layoutIn(const Path& file) {
    if (isFile(file))
        return loadLayout(file);
    // The middle number is the band's group, 0 for none, and the last its height in millimetres.
    return {.name = file.filename().c_str(),
            .bands = {{Band::Kind::PageHeader, 0, 20}, {Band::Kind::Detail, 0, 6}, {Band::Kind::PageFooter, 0, 8}}};
}

/// Where each item that cannot print lies.
QStringList offItemsOf(const Layout& layout) {
    QStringList off;
    for (const Band& band : layout.bands) {
        for (const LayoutItem& item : band.items) {
            // Draft::bringInside uses the same test, so the list made on opening names the very
            // items that it moves.
            if (!liesWithin(layout, band, item))
                off << placeOf(band, item);
        }
    }
    return off;
}

} // namespace

// The draft is copied from saved_ and the canvas refers to the draft, so these members must stay
// declared in this order.
Designer::Designer(Workspace& app, const Path& file, std::function<std::vector<Report>()> reports)
    : EditorWindow(app, QString("報表格式調整 - ") + file.filename().c_str(), {1320, 690}), file_(file),
      reports_(std::move(reports)), saved_(layoutIn(file)), draft_(saved_), canvas_(new Canvas(draft_)) {
    addTool("復原", "qzundo", QKeySequence::Undo, [this] { draft_.undo(); });
    addTool("重做", "redo", QKeySequence("Ctrl+Y"), [this] { draft_.redo(); });
    tools_->addSeparator();
    addItemTools();
    addBandTools();
    addTool("刪除", "qzdelete", {}, [this] { draft_.removeSelected(); });
    tools_->addSeparator();
    addTool("預視", "qzprtview", Qt::Key_F5, [this] { preview(); });

    auto* sheet = new QScrollArea;
    sheet->setFrameShape(QFrame::NoFrame);
    sheet->setWidget(canvas_);
    auto* properties = new PropertyPanel(draft_);
    auto* row = new QHBoxLayout;
    row->addWidget(sheet, 1);
    row->addWidget(properties);
    // layout() is the window's Qt layout here, not the report's. The cast is unchecked and relies
    // on EditorWindow having set a box layout.
    static_cast<QBoxLayout*>(layout())->addLayout(row, 1);
    draft_.onChanged = [this, properties] {
        canvas_->refresh();
        properties->refresh();
    };
    // Tab moves between items while the canvas has the focus, so F6 is the key that changes sides.
    connect(addAction("切換", Qt::Key_F6), &QAction::triggered, this,
            [=, this] { (canvas_->hasFocus() ? static_cast<QWidget*>(properties) : canvas_)->setFocus(); });
    canvas_->setFocus();

    // The list is made from saved_, so the message gives the places as the file has them. As
    // saved_ stays as it was, the correction counts as an unsaved change.
    if (const QStringList off = offItemsOf(saved_); !off.isEmpty()) {
        draft_.bringInside();
        app_.say(msg::itemsOffTheirBand, off.join('\n'));
    }
}

Designer::~Designer() {
    canvas_->setFocus(); // a property box that lost the focus later would write to a draft that is gone
}

void Designer::addItemTools() {
    using Kind = LayoutItem::Kind;
    // The item is captured by value, so each use adds a fresh copy with the same starting box.
    const auto tool = [this](const char* caption, const char* picture, Qt::Key key, LayoutItem item) {
        addTool(caption, picture, Qt::CTRL | key, [this, item] { draft_.addItem(item); });
    };
    tool("文字", "item-text", Qt::Key_1, {Kind::Text, {0, 0, 30, 5}, "文字"});
    tool("欄位", "qzsetprg", Qt::Key_2, {Kind::Field, {0, 0, 30, 5}, "recno"});
    // A line is a box without height, here 40 mm long and 2 mm below the band's top.
    tool("線條", "item-line", Qt::Key_3, {Kind::Line, {0, 2, 40, 0}});
    tool("方框", "item-box", Qt::Key_4, {Kind::Box, {0, 0, 30, 5}});
    tool("圖片", "item-picture", Qt::Key_5, {Kind::Picture, {0, 0, 20, 10}, "logo.png"});
    addTool("複製", "qzcopy", QKeySequence("Ctrl+D"), [this] {
        // Copied before addItem, since item() points into a layout that the change may move.
        // Without a current item nothing happens.
        if (LayoutItem copy = draft_.item() ? *draft_.item() : LayoutItem(); draft_.item()) {
            copy.box.translate(2, 0);
            draft_.addItem(copy);
        }
    });
}

void Designer::addBandTools() {
    using Kind = Band::Kind;
    auto* menu = new QMenu(this);
    // Group bands are left out, as a header and a footer are made together by addGroup.
    for (const Kind kind : {Kind::Title, Kind::PageHeader, Kind::Detail, Kind::PageFooter, Kind::Summary})
        menu->addAction(captionOf({kind}), this, [this, kind] { draft_.addBand(kind); });
    addTool("區段", "qzinsertrow", QKeySequence("Ctrl+B"), [menu] { menu->popup(QCursor::pos()); });
    addTool("群組", "qzbrowse", QKeySequence("Ctrl+G"), [this] { draft_.addGroup({}); });
}

// Although const, it can alter the draft, because moving the focus may write a property.
bool Designer::changed() const {
    canvas_->setFocus(); // commits a property that is being typed
    return draft_.layout() != saved_;
}

void Designer::write() {
    canvas_->setFocus();
    makeFolders(file_.parent_path());
    // If saving throws, saved_ keeps its old value and the window still counts as changed.
    saveLayout(draft_.layout(), file_);
    draft_.unmark();
    // Taken after unmark, so that the draft and the saved copy agree on the marks as well.
    saved_ = draft_.layout();
    // Kept as the clerk left them, but not without a word: a lower band or a wider item would vanish from the paper.
    if (const QStringList off = offItemsOf(saved_); !off.isEmpty())
        app_.say(msg::itemsLeftOut, off.join('\n'));
}

// Lays out the first report with the draft as it stands, saved or not. The rows are asked for anew
// each time, and without a report no window opens.
void Designer::preview() {
    canvas_->setFocus();
    const std::vector<Report> reports = reports_();
    if (reports.empty())
        return;
    QDialog window(this);
    window.setWindowTitle("預視");
    window.resize(size());
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new PageView(std::make_shared<Document>(pagesOf(app_, reports.front(), draft_.layout()))));
    window.exec();
}

} // namespace revoz
