/*
 * Lays the pages of a document in one tall column and keeps the reader's place as the value of the
 * vertical scroll bar, in pixels. The zoom gives pixelsPerMm, that gives pageSize, and pitch is
 * the height of one page with its gap; paging, painting and searching all count in pitches. After
 * a change of document or zoom, the scroll ranges must be fitted before a new value is set, or Qt
 * cuts the value at the old range.
 */
#include "reports/page_view.h"

#include <QPainter>
#include <QScrollBar>
#include <QtEvents>

namespace revoz {
namespace {

constexpr int gap = 14;
constexpr std::array zoomSteps{25, 50, 75, 100, 125, 150, 200, 300};

} // namespace

PageView::PageView(std::shared_ptr<const banded::Document> document) {
    setFrameShape(NoFrame);
    setMinimumSize(600, 300);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
    setDocument(std::move(document));
}

void PageView::setDocument(std::shared_ptr<const banded::Document> document) {
    // The painter is made before the move, which leaves the parameter null. The old mark must go
    // because its indexes belong to the former pages; the zoom stays.
    painter_.emplace(*document);
    document_ = std::move(document);
    found_ = {0, -1};
    fitScrollBars();
    goToPage(1);
}

double PageView::pixelsPerMm() const {
    // At zoom 100, 110 pixels to the inch give about 4.33 to the millimetre: a page of 210 x 297
    // mm becomes 909 x 1286 pixels, and the pitch 1300.
    return zoom_ / 100.0 * 110 / 25.4;
}

QSize PageView::pageSize() const {
    return (document_->paper * pixelsPerMm()).toSize();
}

int PageView::pitch() const {
    return pageSize().height() + gap;
}

int PageView::page() const {
    // The page at the middle of the window counts: with pitch 1300, height 800 and value 900, (900
    // + 400) / 1300 + 1 is 2. Half a pitch is the limit, or with several small pages in sight the
    // top one would not be the current one.
    return std::min(pageCount(),
                    (verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2) / pitch() + 1);
}

void PageView::goToPage(int number) {
    verticalScrollBar()->setValue((std::clamp(number, 1, pageCount()) - 1) * pitch());
    // setValue reports nothing when the value stays the same, so the repaint and onMoved are set
    // off here as well.
    scrollContentsBy(0, 0);
}

void PageView::zoomBy(int steps) {
    // The place is kept in pitches, so the same spot stays at the top: 1950 at pitch 1300 is 1.5
    // pages, which becomes 2433 at pitch 1622.
    const double place = double(verticalScrollBar()->value()) / pitch();
    const int step = int(std::ranges::find(zoomSteps, zoom_) - zoomSteps.begin()) + steps;
    zoom_ = zoomSteps[std::clamp(step, 0, int(zoomSteps.size()) - 1)];
    fitScrollBars();
    verticalScrollBar()->setValue(qRound(place * pitch()));
    scrollContentsBy(0, 0);
}

void PageView::fitScrollBars() {
    // The last page can always be scrolled to the top.
    verticalScrollBar()->setRange(0, pageCount() * pitch() - std::min(pitch(), viewport()->height() - gap));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, pageSize().width() + 2 * gap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

bool PageView::findNext(const QString& text) {
    // The first turn starts behind the last hit, and the extra last turn searches that page again
    // from its start. So a sole hit is found again, and a failed search leaves the old mark.
    for (int turn = 0; turn <= pageCount() && !text.isEmpty(); ++turn) {
        const int number = (found_.first + turn) % pageCount();
        const banded::Page& items = document_->pages[number];
        for (int index = turn == 0 ? found_.second + 1 : 0; index < int(items.size()); ++index) {
            if (!items[index].text.contains(text, Qt::CaseInsensitive))
                continue;
            found_ = {number, index};
            const QPoint middle = (items[index].box.center() * pixelsPerMm()).toPoint();
            verticalScrollBar()->setValue(number * pitch() + std::max(0, middle.y() - viewport()->height() / 2));
            horizontalScrollBar()->setValue(middle.x() - viewport()->width() / 2);
            scrollContentsBy(0, 0);
            return true;
        }
    }
    return false;
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8D, 0x96, 0x96));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int scrolled = verticalScrollBar()->value();
    const int left = std::max(gap, (viewport()->width() - pageSize().width()) / 2) - horizontalScrollBar()->value();
    for (int number = scrolled / pitch(); number < pageCount() && number * pitch() < scrolled + viewport()->height();
         ++number) {
        painter.save();
        painter.translate(left, gap + number * pitch() - scrolled);
        painter.fillRect(QRect({}, pageSize()), Qt::white);
        if (found_.first == number && found_.second >= 0) {
            const QRectF box = document_->pages[number][found_.second].box;
            // The mark goes over the white sheet but under the items, which stay readable.
            painter.fillRect(QRectF(box.topLeft() * pixelsPerMm(), box.size() * pixelsPerMm()),
                             QColor(0xFF, 0xD9, 0x8A));
        }
        painter_->paint(painter, document_->pages[number], pixelsPerMm());
        painter.restore();
    }
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    if (onMoved)
        onMoved();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home: return goToPage(1);
    case Qt::Key_End: return goToPage(pageCount());
    case Qt::Key_PageUp: return goToPage(page() - 1);
    case Qt::Key_PageDown: return goToPage(page() + 1);
    case Qt::Key_Plus: return zoomBy(1);
    case Qt::Key_Minus: return zoomBy(-1);
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier)
        zoomBy(event->angleDelta().y() > 0 ? 1 : -1);
    else
        QAbstractScrollArea::wheelEvent(event);
}

} // namespace revoz
