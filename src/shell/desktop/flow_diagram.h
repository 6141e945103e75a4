// The picture of the cheque and funds work: its steps, the lanes they stand in, and the arrows between them.
#pragma once

#include "shell/desktop/desktop_canvas.h"

namespace revoz {

struct FlowStep {
    /// The form of a menu bar, or `exchangeStep`.
    QString name;
    QString title;
    QString icon;
    QPointF corner;

    QRectF place() const { return {corner, QSizeF(124, 100)}; }
    /// That of its lane.
    QColor colour() const;
};

/// The step that shows the import and export pop-up.
inline const QString exchangeStep = "mmenuio";

/// In the order of the work, which is the tab order.
const std::vector<FlowStep>& flowSteps();
/// All but the steps themselves, which are hot spots.
void paintFlow(QPainter& painter, const DesktopCanvas& canvas);

} // namespace revoz
