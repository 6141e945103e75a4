/*
 * Draws one goods tile and passes touches on it to the host. The host sets the goods properties
 * and calls refresh, which copies the display switches from the host's state, fills the parts and
 * decides which are visible. Refresh ends by running resizeEvent, since the layout depends on
 * those switches as well as on the size. Shape3 lies over all other parts and takes the touch,
 * which goes to onTouch when the tile has a goods code.
 */
#include "pos/goods_tiles.h"

#include "framework/workspace.h"

#include <QFileInfo>

#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace revoz::pos {

// Members are initialised in the order of their declaration, so Shape1 and Shape2 exist before the
// text boxes that take them as parents.
GoodsTile::GoodsTile(Host& host, const QString& name, QWidget* parent, GoodsTileKind kind)
    : QFrame(parent), Image1(new QLabel(this)), Slabel1(new QLabel(this)), Shape1(new QFrame(this)),
      Stextbox1(new QLineEdit(Shape1)), Shape2(new QFrame(this)), Stextbox2(new QLineEdit(Shape2)),
      Shape3(new TouchLayer("Shape3", this, &host.app)), kind(kind), host_(host) {
    setObjectName(name);
    setFrameStyle(QFrame::NoFrame);
    setMinimumSize(110, 80);
    QSizePolicy policy = sizePolicy();
    // A hidden tile keeps its cell, so the other tiles of the grid don't move or grow.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setStyleSheet(
        QString("QFrame#%1 { background: #f7f7f2; border: 1px solid #c9c9bd; border-radius: 4px; }").arg(name));
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Slabel1->setObjectName("Slabel1");
    Slabel1->setWordWrap(true);
    Slabel1->setAlignment(Qt::AlignCenter);
    for (auto [shape, box, shapeName, boxName] :
         {std::tuple{Shape1, Stextbox1, "Shape1", "Stextbox1"}, std::tuple{Shape2, Stextbox2, "Shape2", "Stextbox2"}}) {
        shape->setObjectName(shapeName);
        shape->setFrameStyle(QFrame::NoFrame);
        shape->setAutoFillBackground(true);
        box->setObjectName(boxName);
        box->setEnabled(false);
        box->setFrame(false);
        auto* layout = new QVBoxLayout(shape);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->addWidget(box);
    }
    Stextbox1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Stextbox2->setAlignment(Qt::AlignCenter);
    Shape1->setStyleSheet("background: #fff3c4; color: #3a3a30;");
    Shape2->setStyleSheet("background: #eef3e8; color: #3a3a30;");
    Shape3->raise();
    Shape3->onClick = [this] {
        // An empty tile, or one without a handler, ignores the touch. The handler's result isn't
        // used here.
        if (onTouch && !pgoodno.trimmed().empty())
            onTouch(*this);
    };
    refresh();
}

// Stacks two bands of 24 pixels at the bottom, name above price: in a tile 80 high the name starts
// at 32 and the price at 56. Without the name band, Slabel1 gets the room above the price, or
// nearly the whole tile when no price is shown: 52 or 72 pixels high.
void GoodsTile::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect all = rect();
    const int band = 24;
    Image1->setGeometry(all);
    Slabel1->setGeometry(all.adjusted(4, 4, -4, -band));
    Shape2->setGeometry(0, all.height() - 2 * band, all.width(), band);
    Shape1->setGeometry(0, all.height() - band, all.width(), band);
    if (!pshowname)
        Slabel1->setGeometry(all.adjusted(4, 4, -4, pshowpri ? -band : -4));
    Shape3->setGeometry(all);
    Shape3->raise();
}

void GoodsTile::refresh() {
    const QFont font(host_.state.lcFont_Default_name.str(), host_.state.lnFont_Default_size);
    for (QWidget* text :
         {static_cast<QWidget*>(Slabel1), static_cast<QWidget*>(Stextbox1), static_cast<QWidget*>(Stextbox2)})
        text->setFont(font);
    Slabel1->setText(pgoodname.trimmed().str());
    Stextbox2->setText(pgoodname.trimmed().str());
    Stextbox1->setText(QString::fromStdString(pprice.fixed(host_.state.decimals.price)));
    // A box shows the text around its cursor: at its start, a name too long for the box keeps its beginning.
    Stextbox1->setCursorPosition(0);
    Stextbox2->setCursorPosition(0);
    pshowpic = host_.state.pshowpic;
    pshowpri = host_.state.pshowpri;
    // The name band goes with the picture mode; without pictures Slabel1 shows the name instead.
    pshowname = host_.state.pshowpic;
    const QString picture = ppath.trimmed().str();
    if (pshowpic) {
        Slabel1->hide();
        if (!picture.isEmpty() && QFileInfo(picture).isFile()) {
            Image1->setPixmap(QPixmap(picture));
            Image1->show();
        } else {
            Image1->clear();
            Image1->hide();
        }
    } else {
        Slabel1->show();
        Image1->clear();
        Image1->hide();
    }
    Shape1->setVisible(pshowpri);
    // A zero price hides only the number, while its band stays.
    Stextbox1->setVisible(pshowpri && !pprice.isZero());
    Shape2->setVisible(pshowname);
    Stextbox2->setVisible(pshowname);
    // Has to follow the visibility set above, which it overrides: a tile without goods shows only
    // its frame.
    if (pgoodno.trimmed().empty())
        for (QWidget* part : {static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Shape2),
                              static_cast<QWidget*>(Image1), static_cast<QWidget*>(Slabel1)})
            part->hide();
    // Qt sends a resize event only when the size changes, so one is made here to apply changed
    // switches at the same size.
    QResizeEvent resized(size(), size());
    resizeEvent(&resized);
}

} // namespace revoz::pos
