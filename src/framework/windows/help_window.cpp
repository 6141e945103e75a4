#include "framework/windows/help_window.h"

#include "core/shipped_files.h"
#include "framework/form.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"

#include <QListWidget>
#include <QRegularExpression>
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

const char* const fileName = "helpqz.dbf";

} // namespace

std::vector<Row> guideTopics(const QString& markdown) {
    static const QRegularExpression start(R"(^<!--\s*(\S+)\s*-->\s*$)"), heading(R"(^#+\s*(.*?)\s*$)");
    std::vector<Row> topics;
    QStringList page;
    const auto close = [&] {
        if (!topics.empty())
            topics.back().set(helpqz.details, Text(page.join('\n').trimmed()));
        page.clear();
    };
    for (const QString& line : markdown.split('\n')) {
        if (const auto code = start.match(line); code.hasMatch()) {
            close();
            topics.push_back(Row(helpqz.shape()).set(helpqz.code, Text(code.captured(1))));
            continue;
        }
        if (const auto title = heading.match(line);
            !topics.empty() && topics.back()[helpqz.topic].empty() && title.hasMatch())
            topics.back().set(helpqz.topic, Text(title.captured(1)));
        page << line;
    }
    close();
    return topics;
}

void layOutHelp(const Context& context, bool replace) {
    const Path file = context.resolve(fileName);
    if (replace || !isFile(file))
        FreeTable::create(file, helpqz.shape(), guideTopics(QString::fromUtf8(asset("help/guide.md"))));
}

bool showHelp(Workspace& app, const QString& topic) {
    layOutHelp(app, false);
    const Path file = app.resolve(fileName);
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
