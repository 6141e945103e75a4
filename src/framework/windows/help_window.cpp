#include "framework/windows/help_window.h"

#include "framework/form.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"

#include <QListWidget>
#include <QTextBrowser>

namespace revoz {
namespace {

class HelpWindow : public Form {
public:
    HelpWindow(const Opening& opening, std::vector<Row> topics, int start)
        : Form(opening, "系統操作說明", UsesData::No), topics_(std::move(topics)) {
        auto* contents = new QListWidget;
        auto* page = new QTextBrowser;
        contents->setFixedWidth(230);
        page->setMinimumSize(700, 520);
        page->setOpenLinks(false);
        page->document()->setDocumentMargin(16);
        for (const Row& topic : topics_)
            contents->addItem(topic[helpqz.topic].str());
        connect(contents, &QListWidget::currentRowChanged, page,
                [this, page](int row) { page->setMarkdown(topics_[row][helpqz.details].str()); });
        contents->setCurrentRow(start);

        adjustable = false;
        cancelButton = &button("離開\\<C", [this] { finish(); }).picture("qzclose");
        setContent(Beside{custom(contents), custom(page)});
        setFooter(Beside{space(), *cancelButton});
    }

private:
    std::vector<Row> topics_;
};

} // namespace

bool showHelp(Workspace& app, const QString& topic) {
    const Path file = app.resolve("helpqz.dbf");
    if (!isFile(file))
        return false;
    std::vector<Row> topics = FreeTable(file).rows().toVector();
    const auto found = std::ranges::find_if(topics, [&](const Row& row) {
        return topic.isEmpty() || row[helpqz.code].str() == topic || row[helpqz.topic].str() == topic;
    });
    if (found == topics.end())
        return false;
    const int start = int(found - topics.begin());
    app.show(std::make_unique<HelpWindow>(Opening{app, "helpqz"}, std::move(topics), start));
    return true;
}

} // namespace revoz
