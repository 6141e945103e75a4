#include "reports/page_range.h"

#include "framework/form.h"
#include "framework/windows/dialog.h"
#include "reports/messages.h"

#include <QRegularExpression>

namespace revoz {
namespace {

const NumberField scope("scope", 1), firstPage("lnbegpageno", 4), lastPage("lnendpageno", 4);
const TextField rangeBox("pages", 11);

int leadingNumber(const QString& text) {
    static const QRegularExpression digits(R"(^\s*(\d{1,9}))");
    return digits.match(text).captured(1).toInt();
}

class Chooser : public Form {
public:
    Chooser(const Opening& opening, const QString& caption) : Form(opening, caption, UsesData::No) {
        setModal(true);
        adjustable = false;
        showCloseBox([this] { finish("ALL"); });
        const auto offerRange = [this] {
            if (get(scope) == 2)
                set(rangeBox, "    1-100");
        };
        setContent(Section{"", Line{options(scope, {}, {"全部", "頁數"}).onChange(offerRange)},
                           Line{note("請輸入頁數範圍   [例: 1-20]")},
                           Line{text(rangeBox).mask("99999-99999").enabledWhen([this] { return get(scope) == 2; })}});
        set(scope, 1);
        defaultButton = &button("確定列印\\<G", [this] { finish(answer()); }).picture("qzsure").primary();
        cancelButton = &button("取消列印\\<C", [this] { finish(); }).picture("qzquit").skipsLeaveTest();
        setFooter(Beside{space(), *defaultButton, *cancelButton});
    }

private:
    Text answer() const { return get(scope) == 1 ? "ALL" : get(rangeBox).empty() ? "-" : get(rangeBox).trimmed(); }
};

class OlderChooser : public Dialog {
public:
    OlderChooser(const Opening& opening, int total, PageRange& range)
        : Dialog(opening, opening.app.pick(words::pageRangeWindow), UsesData::No), range_(range) {
        std::exchange(cancelButton, nullptr)->hidden();
        setContent(Section{"", Line{note(app.pick(words::totalPages).arg(total)),
                                    number(firstPage, app.pick(words::printFromPage)),
                                    number(lastPage, app.pick(words::toPage))}});
        set(firstPage, 1);
        set(lastPage, total);
    }

private:
    void accept() override {
        range_ = {panel().option(firstPage), panel().option(lastPage)};
        if (range_.last < range_.first) {
            std::swap(range_.first, range_.last);
            app.say(msg::pagesSwapped, QString("%1").arg(range_.first, 5), QString("%1").arg(range_.last, 5));
        }
        finish();
    }

    PageRange& range_;
};

} // namespace

PageRange PageRange::forBar(const QString& answer) {
    return {leadingNumber(answer.section('-', 0, 0)), leadingNumber(answer.section('-', 1))};
}

PageRange PageRange::forPreview(const QString& answer) {
    if (!answer.contains('-'))
        return {};
    const PageRange typed = forBar(answer);
    const int first = std::max(typed.first, 1);
    return {first, typed.last ? typed.last : first};
}

std::optional<PageRange> PageRange::of(int pageCount) const {
    const int start = first && last ? std::min(first, last) : first;
    if (start > pageCount)
        return std::nullopt;
    return first && last ? PageRange{start, std::min(std::max(first, last), pageCount)} : PageRange{1, pageCount};
}

std::optional<QString> getppage(Workspace& app, const Wording& caption) {
    const auto answer = app.show(std::make_unique<Chooser>(Opening{app, "getppage"}, app.pick(caption)));
    return answer ? std::optional(answer->str()) : std::nullopt;
}

PageRange getpageno(Workspace& app, int nTotpage) {
    PageRange range;
    app.show(std::make_unique<OlderChooser>(Opening{app, "getpageno"}, nTotpage, range));
    return range;
}

} // namespace revoz
