// Finished pages on the screen, one below the other. Only those in sight are painted.
#pragma once

#include "platform/banded/page_painter.h"

#include <QAbstractScrollArea>

namespace revoz {

class PageView : public QAbstractScrollArea {
public:
    explicit PageView(std::shared_ptr<const banded::Document> document);

    void setDocument(std::shared_ptr<const banded::Document> document);
    int pageCount() const { return int(document_->pages.size()); }
    /// From 1.
    int page() const;
    void goToPage(int number);
    int zoom() const { return zoom_; }
    /// To the next larger or smaller step.
    void zoomBy(int steps);
    /// Marks and shows the next item that holds the text, going round at the end. False when there is none.
    bool findNext(const QString& text);

    std::function<void()> onMoved;

private:
    double pixelsPerMm() const;
    QSize pageSize() const;
    int pitch() const;
    void fitScrollBars();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { fitScrollBars(); }
    void scrollContentsBy(int, int) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    std::shared_ptr<const banded::Document> document_;
    std::optional<banded::PagePainter> painter_;
    int zoom_ = 100;
    std::pair<int, int> found_{0, -1}; ///< page and item, from 0
};

} // namespace revoz
