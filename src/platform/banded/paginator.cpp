/*
 * Lays out rows as pages by running through them once, or twice when a script reads the page
 * total. The constructor compiles groups and bands; run then looks one row ahead to learn which
 * groups end, and prints headers, details and footers in turn. A band is evaluated to a Strip,
 * makeRoom turns the page if needed, and flow places the strip, split over pages if it is too
 * high. These steps share the row in sight in expressions_, the height reached in y_ and the
 * totals, so the order of look, page turn and accumulation decides what gets printed.
 */
#include "platform/banded/paginator.h"

#include "platform/banded/compiled_band.h"
#include "platform/banded/text_lines.h"
#include "platform/banded/typesetting.h"
#include "platform/os/lock_rule.h"

namespace revoz::banded {
namespace {

using Kind = Band::Kind;

constexpr double tolerance = 0.01;

/// A band with its values, not yet on a page.
struct Strip {
    // Boxes count from the top of the strip and the left margin; put moves them to their place on
    // the paper.
    std::vector<PlacedItem> items;
    double height = 0;
};

class Paginator {
public:
    Paginator(const Layout& layout, const Shape& shape, const Surroundings& surroundings, int pageTotal)
        : layout_(layout), surroundings_(surroundings), blank_(shape),
          expressions_(shape, surroundings.variables, surroundings.library, layout.name), document_{layout.name,
                                                                                                    layout.paper,
                                                                                                    layout.printer},
          bottom_(layout.paper.height() - layout.margins.bottom()) {
        expressions_.nTotpage = pageTotal;
        for (const QString& group : layout.groups)
            groups_.push_back(expressions_.compile(group, 0));
        for (const Band& band : layout.bands)
            compile(band);
        // Pointers to items are taken only now that bands_ has stopped growing, since growth may
        // move what they point to.
        for (CompiledBand& band : bands_) {
            for (CompiledItem& item : band.items) {
                if (item.item.total != LayoutItem::Total::None)
                    totals_.push_back(&item);
            }
        }
    }

    // Runs once per object: it moves the document out, and the page number is not set back.
    Document run(const std::vector<Row>& rows) {
        look(rows.empty() ? &blank_ : &rows.front(), rows.empty() ? 0 : 1);
        openPage();
        std::vector<Value> keys = rows.empty() ? std::vector<Value>{} : keysAt(rows, 0);
        int changed = 1; // the outermost group that ends before this row and starts with it
        for (std::size_t i = 0; i < rows.size(); ++i) {
            int closing = 1; // the outermost group that ends with this row
            std::vector<Value> next;
            if (i + 1 < rows.size()) {
                // This puts the next row in sight, so closeGroups and look must set it back before
                // anything prints.
                next = keysAt(rows, i + 1);
                closing = outermostChange(keys, next);
            }
            if (i > 0)
                closeGroups(changed, rows[i - 1], int(i));
            look(&rows[i], int(i + 1));
            openGroups(changed);
            printDetail(footersBelow(closing));
            changed = closing;
            keys = std::move(next);
            if (surroundings_.progress && i % 256 == 0)
                surroundings_.progress(i);
        }
        if (!rows.empty())
            closeGroups(1, rows.back(), int(rows.size()));
        print(Kind::Summary);
        closePage();
        return std::move(document_);
    }

    bool needsSecondPass() const { return expressions_.scriptsReadPageTotal; }

private:
    void compile(const Band& band) {
        CompiledBand compiled{&band, band.when.isEmpty() ? nullptr : expressions_.compile(band.when, 0)};
        for (const LayoutItem& item : band.items) {
            if (!touchesItsRoom(layout_, band, item))
                continue;
            Style style = item.style;
            style.font = style.font.isEmpty() ? layout_.font : style.font;
            style.size = style.size > 0 ? style.size : layout_.fontSize;
            const int index = int(std::ranges::find(document_.styles, style) - document_.styles.begin());
            if (index == int(document_.styles.size()))
                document_.styles.push_back(style);
            compiled.items.emplace_back(item, band, index, expressions_, surroundings_);
        }
        bands_.push_back(std::move(compiled));
        // Every page gives up this height, even where the band's condition leaves it out: paper of
        // 297 with a bottom margin of 12 and a footer of 8 ends its rows at 277.
        if (band.kind == Kind::PageFooter)
            bottom_ -= band.height;
    }

    std::vector<Value> keysAt(const std::vector<Row>& rows, std::size_t at) {
        look(&rows[at], int(at + 1));
        std::vector<Value> keys;
        for (const Expressions::Compiled& group : groups_)
            keys.push_back(group());
        return keys;
    }

    // Groups nest, so a change at one level ends all inside it. With two groups, (A, 1) to (A, 2)
    // gives 2 and (A, 2) to (B, 2) gives 1. Equal keys give 3, past the last level, so no group
    // closes or opens.
    int outermostChange(const std::vector<Value>& before, const std::vector<Value>& after) const {
        for (std::size_t level = 0; level < before.size(); ++level) {
            if (before[level] != after[level])
                return int(level + 1);
        }
        return int(groups_.size()) + 1;
    }

    /// The footers that close after the row in sight, which its page must have room for as well.
    double footersBelow(int outermost) {
        double height = 0;
        for (int level = outermost; level <= int(groups_.size()); ++level)
            height += heightOf(Kind::GroupFooter, level);
        return height;
    }

    void look(const Row* row, int number) {
        expressions_.row = row;
        expressions_.recno = number;
    }

    // Conditions are judged as each band's turn comes, so a page turned by one band can affect the
    // next. Bands outside groups are asked for with group 0.
    template <class Visit>
    void forEachBand(Kind kind, int group, Visit visit) {
        for (const CompiledBand& band : bands_) {
            if (band.band->kind == kind && band.band->group == group && (!band.when || !band.when().blank()))
                visit(band);
        }
    }

    double heightOf(Kind kind, int group = 0) {
        double height = 0;
        forEachBand(kind, group, [&](const CompiledBand& band) { height += band.band->height; });
        return height;
    }

    Strip evaluate(const CompiledBand& band) const {
        Strip strip{{}, band.band->height};
        strip.items.reserve(band.items.size());
        std::vector<std::size_t> stretching;
        for (const CompiledItem& item : band.items) {
            if (!item.printed())
                continue;
            PlacedItem placed = item.evaluate();
            if (item.item.grows && isText(placed)) {
                addLines(strip, placed, band.band->height);
                continue;
            }
            // Only lines, boxes and pictures get this far with grows set, and these are always
            // kept below, so the index stays right. They are stretched last, when every text has
            // had its say on the height.
            if (item.item.grows)
                stretching.push_back(strip.items.size());
            if (!isText(placed) || !placed.text.isEmpty())
                strip.items.push_back(std::move(placed));
        }
        for (const std::size_t index : stretching)
            strip.items[index].box.adjust(0, 0, 0, strip.height - band.band->height);
        return strip;
    }

    /// Each line becomes an item of its own, so that a page can end between any two.
    void addLines(Strip& strip, const PlacedItem& whole, double bandHeight) const {
        const Style& style = document_.styles[whole.style];
        // Centres a line in its box, with at most half a line of space above. A box of 5 with a
        // step of 4 has an inset of 0.5, so three lines take 13, which is 8 more than the box, and
        // a band of 5.5 becomes 13.5.
        const double step = lineHeight(style),
                     inset = std::max(0.0, (std::min(whole.box.height(), 2 * step) - step) / 2);
        const QStringList lines =
            whole.value.is<Text>() ? wrap(whole.text, style, whole.box.width()) : QStringList{whole.text};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            PlacedItem& line = strip.items.emplace_back(whole);
            line.box = {whole.box.x(), whole.box.y() + inset + double(i) * step, whole.box.width(), step};
            line.text = lines[i];
        }
        const double extra = double(lines.size()) * step + 2 * inset - whole.box.height();
        strip.height = std::max(strip.height, bandHeight + extra);
    }

    bool fits(double height) const { return y_ + height <= bottom_ + tolerance; }

    void put(Strip strip) {
        for (PlacedItem& item : strip.items) {
            item.box.translate(layout_.margins.left(), y_);
            document_.pages.back().push_back(std::move(item));
        }
        y_ += strip.height;
    }

    /// Takes off the top of a strip as many whole lines as the page has room for, and at least one.
    Strip splitOff(Strip& strip) const {
        // With room for 10 and lines of 4 starting at 0, 4 and 8, the third ends at 12, so the cut
        // falls at 8. A line at the very top never sets the cut, which is what lets flow move on.
        double cut = strip.height;
        for (const PlacedItem& item : strip.items) {
            if (isText(item) && item.box.top() > tolerance && !fits(item.box.bottom()))
                cut = std::min(cut, item.box.top());
        }
        Strip top{{}, cut}, rest{{}, strip.height - cut};
        for (PlacedItem& item : strip.items) {
            const bool above = item.box.top() < cut - tolerance || rest.height < tolerance;
            // A line or box across the cut goes on in the rest, copied before its upper part is
            // shortened. A picture stays whole in the top part.
            if (above && !isText(item) && item.kind != LayoutItem::Kind::Picture &&
                item.box.bottom() > cut + tolerance) {
                rest.items.emplace_back(item).box.setTop(cut);
                item.box.setBottom(cut);
            }
            (above ? top : rest).items.push_back(std::move(item));
        }
        for (PlacedItem& item : rest.items)
            item.box.translate(0, -cut);
        strip = std::move(rest);
        return top;
    }

    /// Turns the page, unless it is still empty, when the band asks for it or when so much does not fit.
    bool makeRoom(double height, bool newPage) {
        const bool turn = y_ > top_ + tolerance && (newPage || !fits(height));
        if (turn)
            turnPage();
        return turn;
    }

    void flow(Strip strip) {
        while (!fits(strip.height)) {
            put(splitOff(strip));
            // Nothing is left, or nothing could be cut, as with a tall picture. That was put as it
            // is, past the bottom, and another page would only be blank.
            if (strip.items.empty())
                return;
            turnPage();
        }
        put(std::move(strip));
    }

    void print(Kind kind, int group = 0, double keptWith = 0) {
        forEachBand(kind, group, [&](const CompiledBand& band) {
            Strip strip = evaluate(band);
            if (makeRoom(strip.height + keptWith, band.band->newPage))
                strip = evaluate(band); // it may show the page's number
            flow(std::move(strip));
        });
    }

    /// A group's footer is kept with its last row, so that no page opens on a total alone.
    void printDetail(double keptWith) {
        // The row counts on the page where it starts, so the page is turned before the totals take it in.
        double height = 0;
        bool newPage = false;
        forEachBand(Kind::Detail, 0, [&](const CompiledBand& band) {
            height +=
                std::ranges::any_of(band.band->items, &LayoutItem::grows) ? evaluate(band).height : band.band->height;
            newPage = newPage || band.band->newPage;
        });
        makeRoom(height + keptWith, newPage);
        for (CompiledItem* total : totals_)
            total->accumulate();
        // Set after the page is turned, because closePage shows this row in the footer of the page
        // it ends.
        lastPrinted_ = {expressions_.row, expressions_.recno};
        forEachBand(Kind::Detail, 0, [&](const CompiledBand& band) { flow(evaluate(band)); });
    }

    void openGroups(int outermost) {
        for (int level = outermost; level <= int(groups_.size()); ++level) {
            restartTotals(level);
            double following = heightOf(Kind::Detail); // a heading never stands alone at the foot of a page
            for (int inner = level + 1; inner <= int(groups_.size()); ++inner)
                following += heightOf(Kind::GroupHeader, inner);
            print(Kind::GroupHeader, level, following);
            // Only now, for a page turned while printing the header would otherwise repeat it in
            // openPage and then print it again.
            open_ = level;
        }
    }

    // Inner groups close first, with their last row back in sight, so that footers show its values
    // and not those of the next.
    void closeGroups(int outermost, const Row& lastRow, int number) {
        look(&lastRow, number);
        for (int level = int(groups_.size()); level >= outermost; --level) {
            print(Kind::GroupFooter, level);
            // The group stays open until its footer is out, so that a footer pushed to a new page
            // still gets the repeated heading.
            open_ = level - 1;
        }
    }

    void restartTotals(int level) {
        for (CompiledItem* total : totals_)
            total->restart(level);
    }

    // For bands with a fixed place at the top or foot of a page. They never turn the page, since
    // openPage and closePage are themselves part of turning it.
    void putBands(Kind kind) {
        forEachBand(kind, 0, [&](const CompiledBand& band) { put(evaluate(band)); });
    }

    void openPage() {
        const std::size_t itemsBefore = document_.pages.empty() ? 0 : document_.pages.back().size();
        document_.pages.emplace_back().reserve(itemsBefore);
        restartTotals(0);
        y_ = layout_.margins.top();
        if (++expressions_.pageno == 1)
            putBands(Kind::Title);
        putBands(Kind::PageHeader);
        // The groups that run on from the page before, so that their rows are not left without their heading.
        for (int level = 1; level <= open_; ++level) {
            forEachBand(Kind::GroupHeader, level, [&](const CompiledBand& band) {
                if (band.band->repeats)
                    put(evaluate(band));
            });
        }
        top_ = y_;
    }

    void closePage() {
        const std::pair current(expressions_.row, expressions_.recno);
        // The row in sight may already be the one meant for the next page, while the footer
        // belongs to the last row printed. Before any is printed, the row in sight serves.
        if (lastPrinted_.first)
            look(lastPrinted_.first, lastPrinted_.second);
        // bottom_ already leaves out the page footers, so they start at the same height on every
        // page, however full it is.
        y_ = bottom_;
        putBands(Kind::PageFooter);
        look(current.first, current.second);
    }

    void turnPage() {
        closePage();
        openPage();
    }

    const Layout& layout_;
    const Surroundings& surroundings_;
    Row blank_;
    Expressions expressions_;
    std::vector<Expressions::Compiled> groups_;
    std::vector<CompiledBand> bands_;
    std::vector<CompiledItem*> totals_;
    Document document_;
    // Points into the rows given to run; null until a detail is printed.
    std::pair<const Row*, int> lastPrinted_;
    double y_ = 0;
    int open_ = 0;   ///< the groups whose header is printed and whose footer is not
    double top_ = 0; ///< below the page's header
    double bottom_;  ///< above its footer
};

} // namespace

Document paginate(const Layout& layout, const Shape& shape, const std::vector<Row>& rows,
                  const Surroundings& surroundings) {
    lockrule::require("pagination");
    Paginator first(layout, shape, surroundings, 0);
    Document document = first.run(rows);
    // The first pass gave scripts a total of 0. The second starts afresh with the count that the
    // first one found.
    if (first.needsSecondPass())
        document = Paginator(layout, shape, surroundings, int(document.pages.size())).run(rows);

    // Marks in the text need no second pass: they are replaced once the count is final, without
    // breaking lines anew.
    const QString total = QString::number(document.pages.size());
    for (Page& page : document.pages) {
        for (PlacedItem& item : page) {
            if (item.text.contains(pageTotalMark))
                item.text.replace(pageTotalMark, total);
        }
    }
    return document;
}

} // namespace revoz::banded
