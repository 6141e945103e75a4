// A place on the desktop that answers a click, Enter or the space bar.
#pragma once

#include "framework/controls/control.h"
#include "framework/look.h"
#include "shell/artwork.h"

namespace revoz {

class DesktopCanvas;

struct SpotLook {
    enum class Kind {
        Tile,    ///< a step of the flow diagram
        Tool,    ///< a small icon with its caption
        Logo,    ///< on the dark heading
        Picture, ///< nothing but `picture`
    };

    Kind kind = Kind::Tool;
    QString title;
    QString detail;
    QIcon icon;
    QColor colour = look::accent;
    Artwork picture;
    /// An installation's own picture, in place of the highlight that is drawn.
    Artwork highlight;
    /// A spot that would do nothing now is pale.
    std::function<bool()> usable;
};

class HotSpot : public Control {
public:
    /// Without an action it only lights up, and is no tab stop.
    HotSpot(Form& form, const DesktopCanvas& canvas, SpotLook look, std::function<void()> action);

    QString caption() const override { return look_.title; }
    void setCaption(const QString& caption) override;
    bool isTabStop() const override { return bool(action_); }
    void entered(Arrival arrival) override;
    bool keyPressed(QKeyEvent& key) override;

private:
    class Face;

    void press();

    SpotLook look_;
    std::function<void()> action_;
    bool reachedByKey_ = false; ///< a click needs no focus ring
};

} // namespace revoz
