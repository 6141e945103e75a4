/*
 * Shows a finished document in a modal window: the view does the paging, zooming and searching,
 * and the tool bar and keys call it. The form shares the document with the view but keeps its own
 * pointer, which printing and converting use. The view reports each move through onMoved, which
 * rewrites the label with page, total and zoom. The two functions at the end differ in the kind
 * they pass, and that decides whether the search and conversion tools are added.
 */
#include "reports/preview.h"

#include "core/utilities.h"
#include "framework/form.h"
#include "platform/banded/saved_document.h"
#include "reports/conversion.h"
#include "reports/messages.h"
#include "reports/page_range.h"
#include "reports/page_view.h"
#include "reports/printing.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace revoz {
namespace {

const TextField sought("sought", 24);

class Preview : public Form {
public:
    enum class Kind { Plain, WithConversions };

    Preview(const Opening& opening, banded::Document document, Kind kind)
        : Form(opening, kind == Kind::Plain ? opening.app.pick(words::preview) : opening.app.pick(words::reportPreview),
               UsesData::No),
          document_(std::make_shared<banded::Document>(std::move(document))), view_(new PageView(document_)),
          place_(new QLabel) {
        setModal(true);
        adjustable = false;
        std::vector<Item> bar = viewTools();
        if (kind == Kind::WithConversions)
            addConversionTools(bar);
        // The close button is made after the conversion tools but joins the bar last, so it stands
        // at the end in both kinds.
        cancelButton = &pictureButton("qzclose", "結束", [this] { finish(); }).named("closebtn").skipsLeaveTest();
        bar.insert(bar.end(), {space(), *cancelButton});
        setToolBar(Bar(bar));
        pages_ = &custom(view_);
        setContent(*pages_);
        view_->onMoved = [this] {
            place_->setText(QString("%1 / %2　%3%").arg(view_->page()).arg(view_->pageCount()).arg(view_->zoom()));
        };
        view_->goToPage(1);
        resize(app.area ? app.area->window()->size() : screen()->availableSize());
    }

private:
    Button& tool(const char* name, const char* picture, const QString& tip, std::function<void()> action) {
        return pictureButton(picture, tip, std::move(action)).named(name);
    }

    std::vector<Item> viewTools() {
        place_->setObjectName("place");
        // A fixed least width keeps the buttons beside the label from shifting as its numbers
        // grow.
        place_->setMinimumWidth(130);
        place_->setAlignment(Qt::AlignCenter);
        return {tool("cmdPrint", "qzprint", "列印文件", [this] { printPages(); }),
                divider(),
                tool("topbtn", "qztop", "第一頁", [this] { view_->goToPage(1); }),
                tool("backbtn", "qzback", "上一頁", [this] { view_->goToPage(view_->page() - 1); }),
                place_,
                tool("nextbtn", "qznext", "下一頁", [this] { view_->goToPage(view_->page() + 1); }),
                tool("endbtn", "qzend", "最後一頁", [this] { view_->goToPage(view_->pageCount()); }),
                tool("smaller", "qzlook", "縮小", [this] { view_->zoomBy(-1); }),
                tool("larger", "zoom-in", "放大", [this] { view_->zoomBy(1); })};
    }

    void addConversionTools(std::vector<Item>& bar) {
        // Of the two kinds, this one alone sets defaultButton here, and handleKey takes that as
        // the sign that the search field is on the bar.
        defaultButton = &tool("findbtn", "qzlocate", "Seek string data", [this] { findText(); });
        bar.insert(bar.end(), {divider(), text(sought), *defaultButton, divider(),
                               tool("openbtn", "qzfolder", "開啟報表檔", [this] { openSaved(); })});
        // Each button's action holds a reference to its conversion, so the list must outlive the
        // window. The document is looked up at the click.
        for (const Conversion& conversion : conversions())
            bar.push_back(pictureButton("file-" + conversion.code, conversion.tip, [&] {
                              convert(app, conversion, *document_);
                          }).named(conversion.code));
        bar.push_back(tool("qzmailbtn", "qzemail", "E-MAIL電子郵件", [this] { startMail(app); }));
    }

    // The view needs the focus to receive Home, End, Page Up, Page Down and the zoom keys.
    void opened() override { focus(*pages_); }

    // True means that the key is used up. Find without a search field returns false, like a key
    // that is not known here.
    bool handleKey(QKeyEvent& key) override {
        if (key.matches(QKeySequence::Print))
            printPages();
        else if (key.matches(QKeySequence::Find) && defaultButton)
            focus(sought);
        else
            return false;
        return true;
    }

    void printPages() {
        // A cancelled question prints nothing. The answer "5" prints page 5 alone here, whereas
        // the report bar takes it as all pages.
        if (const auto answer = getppage(app, words::previewPageRangeWindow))
            print(app, *document_, PageRange::forPreview(*answer));
    }

    void findText() {
        // An empty field is passed over without a message. Since the search goes round, the
        // message means that no item on the view's pages holds the text.
        if (!get(sought).empty() && !view_->findNext(get(sought).trimmed().str()))
            app.say(msg::searchFoundNothing);
    }

    /// Only to look at: printing and converting stay with the report.
    void openSaved() {
        const FileQuestion question{FileQuestion::Kind::Open, "Select a report to open", app.folder,
                                    "RPD File (*.rpd *.RPD);;XML File (*.xml *.XML)"};
        // The loaded document goes to the view alone, which starts at its page 1 with no mark;
        // document_ is not touched.
        if (const auto file = app.dialogs.chooseFile(question))
            view_->setDocument(std::make_shared<banded::Document>(banded::loadDocument(*file)));
    }

    // Must stay declared before view_: members are initialised in this order, and the view is
    // built from this pointer.
    std::shared_ptr<const banded::Document> document_;
    PageView* view_;
    QLabel* place_;
    Control* pages_;
};

} // namespace

void showPreview(Workspace& app, banded::Document document) {
    app.show(std::make_unique<Preview>(Opening{app, "preview"}, std::move(document), Preview::Kind::Plain));
}

void qzpreview(Workspace& app, banded::Document document) {
    app.show(std::make_unique<Preview>(Opening{app, "qzpreview"}, std::move(document), Preview::Kind::WithConversions));
}

} // namespace revoz
