/*
 * Shows a picture in a fixed frame and reports whether the user chose OK, which answers a blank
 * text where quit answers nothing.
 */
#include "framework/windows/picture_window.h"

#include "framework/windows/dialog.h"

#include <QLabel>

namespace revoz {
namespace {

class PictureWindow : public Dialog {
public:
    PictureWindow(const Opening& opening, const QString& path) : Dialog(opening, path, UsesData::No) {
        const QSize room(480, 360);
        const QPixmap picture(QString::fromStdString(app.resolve(path).string()));
        auto* frame = new QLabel;
        frame->setFixedSize(room);
        frame->setAlignment(Qt::AlignCenter);
        // Bounding by the picture's own size keeps small ones from being enlarged: 100 x 50 stays
        // so, while 960 x 360 becomes 480 x 180.
        if (!picture.isNull())
            frame->setPixmap(
                picture.scaled(room.boundedTo(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        setContent(frame);
        defaultButton = &okButton;
    }

private:
    void accept() override { finish(Text()); }
};

} // namespace

bool showphoto(Workspace& app, const QString& path) {
    return app.show(std::make_unique<PictureWindow>(Opening{app, "showphoto"}, path)).has_value();
}

} // namespace revoz
