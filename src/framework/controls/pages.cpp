/*
 * Shows groups of controls on tabbed pages. The control's own widget is the tab bar, which takes
 * the focus, while frame() gives the whole book.
 */
#include "framework/controls/pages.h"

#include "framework/form.h"

#include <QTabBar>
#include <QTabWidget>

namespace revoz {

Pages::Pages(Form& form, const std::vector<std::pair<QString, Item>>& pages)
    : Control(form), book_(new QTabWidget(form.shelf())) {
    setWidget(book_->tabBar());
    for (const auto& [title, content] : pages)
        book_->addTab(content.whole(), title);
    // Connected after the pages are added, since the first addTab() already changes the current
    // page and would refresh the form too early.
    QObject::connect(book_, &QTabWidget::currentChanged, book_, [&form] { form.app.attempt([&] { form.refresh(); }); });
}

void Pages::turnTo(int page) {
    book_->setCurrentIndex(page);
}

void Pages::turnBy(int pages) {
    const int count = book_->count();
    // The second remainder lifts negative results: from page 0 of 3, one back gives -1, then 2.
    if (count > 0)
        book_->setCurrentIndex(((book_->currentIndex() + pages) % count + count) % count);
}

bool Pages::shows(const Control& control) const {
    const QWidget* page = book_->currentWidget();
    return page && page->isAncestorOf(control.widget());
}

QWidget* Pages::frame() const {
    return book_;
}

} // namespace revoz
