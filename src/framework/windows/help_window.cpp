/*
 * Keeps the user guide as rows of a free table and shows it as a list of topics beside a page.
 * showHelp() first lets layOutHelp() write the table if need be, then reads all rows, finds the
 * topic to start at and hands the rows to the window. guideTopics() cuts the Markdown into those
 * rows, and the window renders a topic's Markdown anew whenever its row is selected.
 */
#include "framework/windows/help_window.h"

#include "core/shipped_files.h"
#include "framework/form.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace revoz {
namespace {

// Row n of the list shows topics_[n], so the two must keep the same order and length.
class HelpWindow : public Form {
public:
    HelpWindow(const Opening& opening, std::vector<Row> topics, int start)
        : Form(opening, "系統操作說明", UsesData::No), topics_(std::move(topics)) {
        auto* contents = new QListWidget;
        auto* page = new QTextBrowser;
        contents->setFixedWidth(270);
        contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page->setMinimumSize(760, 560);
        // A click on a link must not make the browser replace the topic's page.
        page->setOpenLinks(false);
        page->document()->setDocumentMargin(16);
        for (const Row& topic : topics_)
            contents->addItem(topic[helpqz.topic].str());
        connect(contents, &QListWidget::currentRowChanged, page,
                [this, page](int row) { showPage(*page, topics_[row][helpqz.details].str()); });
        // The signal is connected before this call, so selecting the start row also renders the
        // first page.
        contents->setCurrentRow(start);

        adjustable = false;
        cancelButton = &button("離開\\<C", [this] { finish(); }).picture("qzclose");
        setContent(Beside{custom(contents), custom(page)});
        setFooter(Beside{space(), *cancelButton});
    }

private:
    /// Markdown leaves paragraphs close together; a page that is read at length needs air between them.
    static void showPage(QTextBrowser& page, const QString& markdown) {
        // This replaces the whole document, so the spacing below has to be applied again for each
        // page.
        page.setMarkdown(markdown);
        QTextCursor cursor(page.document());
        const auto isCode = [](const QTextBlock& block) {
            return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
        };
        for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
            // setBlockFormat() replaces the whole format, so the changes start from the block's
            // own one to keep what Markdown set, such as indents.
            QTextBlockFormat format = block.blockFormat();
            cursor.setPosition(block.position());
            const bool inTable = cursor.currentTable() != nullptr, code = isCode(block);
            // The heights are percentages of the normal line: 100 for code, 115 in tables, 135 for
            // running text.
            format.setLineHeight(code ? 100 : inTable ? 115 : 135, QTextBlockFormat::ProportionalHeight);
            if (code)
                format.setBackground(QColor(0xf3, 0xf4, 0xf6));
            // Code lines and list items stay close together, and only the last of a run gets the
            // gap: in a list of three items, the third. A block outside both is a group of its
            // own.
            const bool lastOfGroup =
                code ? !isCode(block.next()) : !block.textList() || block.next().textList() != block.textList();
            // A larger margin is kept: 12 stays 12, while 0 becomes 6.
            if (!inTable && lastOfGroup)
                format.setBottomMargin(std::max(format.bottomMargin(), 6.0));
            cursor.setBlockFormat(format);
        }
        // Tables are child frames of the document's root frame. This loop reaches the outermost
        // ones, not a table inside another.
        for (QTextFrame* frame : page.document()->rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                QTextTableFormat format = table->format();
                format.setBorderCollapse(true);
                format.setBorder(1);
                format.setBorderBrush(QColor(0xc9, 0xce, 0xd6));
                format.setCellSpacing(0);
                format.setCellPadding(5);
                format.setBottomMargin(8);
                table->setFormat(format);
                for (int row = 0; row < table->rows(); ++row) {
                    for (int column = 0; column < table->columns(); ++column) {
                        QTextTableCell cell = table->cellAt(row, column);
                        QTextTableCellFormat lines = cell.format().toTableCellFormat();
                        lines.setBorder(1);
                        lines.setBorderBrush(QColor(0xc9, 0xce, 0xd6));
                        // The first row of a Markdown table is its header.
                        if (row == 0)
                            lines.setBackground(QColor(0xf0, 0xf2, 0xf4));
                        cell.setFormat(lines);
                    }
                }
            }
        }
    }

    std::vector<Row> topics_;
};

const char* const fileName = "helpqz.dbf";

} // namespace

std::vector<Row> guideTopics(const QString& markdown) {
    // The marker's code is a single word without blanks. The closing \s* also takes the carriage
    // return that splitting at '\n' leaves on a line.
    static const QRegularExpression start(R"(^<!--\s*(\S+)\s*-->\s*$)"), heading(R"(^#+\s*(.*?)\s*$)");
    std::vector<Row> topics;
    QStringList page;
    // Stores the lines gathered so far in the newest topic and empties the page. Before the first
    // marker there is no topic, so those lines are dropped.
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
        // Only the first heading with text becomes the title, since the topic is no longer empty
        // after it. The heading line also stays in the page.
        if (const auto title = heading.match(line);
            !topics.empty() && topics.back()[helpqz.topic].empty() && title.hasMatch())
            topics.back().set(helpqz.topic, Text(title.captured(1)));
        page << line;
    }
    // No marker follows the last topic, so its page is stored here.
    close();
    return topics;
}

void layOutHelp(const Context& context, bool replace) {
    const Path file = context.resolve(fileName);
    // A help table of other fields, say one copied in with an old data folder, cannot be shown: the guide takes its
    // place, as the next version update would have it.
    const auto foreign = [&file] {
        const Shape stored = FreeTable(file).shape();
        // One missing column is enough to make the table foreign; additional ones do not matter.
        return std::ranges::any_of(helpqz.shape().columns(),
                                   [&stored](const Column& column) { return !stored.find(column); });
    };
    // The order of the tests matters: foreign() opens the file, so it runs only once the file is
    // known to exist.
    if (replace || !isFile(file) || foreign())
        FreeTable::create(file, helpqz.shape(), guideTopics(QString::fromUtf8(asset("help/guide.md"))));
}

bool showHelp(Workspace& app, const QString& topic) {
    layOutHelp(app, false);
    const Path file = app.resolve(fileName);
    std::vector<Row> topics = FreeTable(file).rows().toVector();
    // The topic must equal a code or a title exactly. An empty one matches the first row, and an
    // empty table gives no match at all.
    const auto found = std::ranges::find_if(topics, [&](const Row& row) {
        return topic.isEmpty() || row[helpqz.code].str() == topic || row[helpqz.topic].str() == topic;
    });
    if (found == topics.end())
        return false;
    // Worked out before the rows are moved into the window, after which the iterator could no
    // longer be used.
    const int start = int(found - topics.begin());
    app.show(std::make_unique<HelpWindow>(Opening{app, "helpqz"}, std::move(topics), start));
    return true;
}

} // namespace revoz
