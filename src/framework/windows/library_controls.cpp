/*
 * Builds ready-made groups of controls that a form places as one item, and a tile that lends and
 * takes back goods. The builders create their boxes and buttons through the form and tie them to
 * its fields. Pictures are not pushed into their box: PictureBox asks its source function at each
 * refresh. Photos pass through photoMemo() on their way into a memo and through photoBytes() on
 * their way out. GoodsTile keeps its own state, which click() changes through its services and
 * refresh() turns into what is seen.
 */
#include "framework/windows/library_controls.h"

#include "framework/controls/button.h"
#include "framework/controls/control.h"
#include "framework/controls/key_editor.h"
#include "framework/edit_menu.h"
#include "framework/rules/messages.h"
#include "platform/os/files.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>

namespace revoz {
namespace {

/// A picture that follows the record: it is drawn anew at each refresh.
class PictureBox : public Control {
public:
    // The source is called at every refresh, so whatever it captures by reference must live as
    // long as this control.
    PictureBox(Form& form, std::function<QImage()> source) : Control(form), source_(std::move(source)) {
        label_ = new QLabel;
        label_->setFixedSize(160, 120);
        label_->setAlignment(Qt::AlignCenter);
        label_->setFrameShape(QFrame::StyledPanel);
        setWidget(label_);
    }
    bool enterable() const override { return false; }
    bool isTabStop() const override { return false; }
    void refresh() override {
        Control::refresh();
        const QImage image = source_();
        // The picture is stretched to the label's 160 by 120 without keeping its proportions. A
        // null image clears the one shown before.
        label_->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(label_->size())));
    }
    const QLabel& label() const { return *label_; }

private:
    std::function<QImage()> source_;
    QLabel* label_;
};

class SliderControl : public Control {
public:
    SliderControl(Form& form, const NumberField& field, int minimum, int maximum) : Control(form), field_(field) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(minimum, maximum);
        slider->setFixedWidth(200);
        QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) {
            // Outside an editing state the slider can be moved, but the field keeps its value.
            if (isEditing(form_.state()))
                run([&] { form_.set(field_, Decimal(value)); });
        });
        setWidget(slider);
    }

private:
    NumberField field_;
};

bool editing(const Form& form) {
    return isEditing(form.state());
}

QString pictureTitle(const Form& form) {
    return form.app.pick(words::choosePictureFile);
}

/// Takes an edited copy back when the form is active again.
class CopyWatch : public QObject {
public:
    // As a child of the form, the watch is deleted along with it, so form_ stays valid for as long
    // as events arrive.
    CopyWatch(Form& form, TextField memo) : QObject(&form), form_(form), memo_(std::move(memo)) {
        form.installEventFilter(this);
    }
    // One copy is watched at a time; a new call replaces the earlier one.
    void watch(Path copy, std::string bytes) {
        copy_ = std::move(copy);
        bytes_ = std::move(bytes);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The form becomes active when the user comes back from the picture program. If it is not
        // being edited then, the change is not lost: bytes_ stays as it was, and a later
        // activation during editing takes it.
        if (event->type() == QEvent::WindowActivate && !copy_.empty() && editing(form_) && isFile(copy_)) {
            std::string now = readFile(copy_);
            // Comparing with the bytes last seen keeps a mere change of windows from touching the
            // memo.
            if (now != bytes_) {
                form_.set(memo_, photoMemo(now));
                // Moved only after photoMemo() has read it, and kept so that the same change is
                // not taken twice.
                bytes_ = std::move(now);
                form_.refresh();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form& form_;
    TextField memo_;
    Path copy_;
    std::string bytes_;
};

/// What the box keeps of a chosen picture: its whole path where the field holds it, as stored rows have it; else the
/// path below the working folder, which the picture is loaded through. Nothing when neither fits, since a cut path
/// names another file.
std::optional<Text> picturePathToKeep(const Path& chosen, const Path& folder, const TextField& field) {
    const auto fits = [&](const Path& path) -> std::optional<Text> {
        Text text(QString::fromStdString(path.string()));
        return field.type == FieldType::Memo || text.width() <= field.width ? std::optional(std::move(text))
                                                                            : std::nullopt;
    };
    if (auto whole = fits(chosen))
        return whole;
    // lexically_relative() compares only names, so both paths are brought to the same normal form
    // first.
    const Path below =
        chosen.lexically_normal().lexically_relative(std::filesystem::absolute(folder).lexically_normal());
    // Empty means that no relative path exists, as between two drives; a leading ".." means that
    // the picture lies outside the folder.
    if (below.empty() || *below.begin() == "..")
        return std::nullopt;
    return fits(below);
}

} // namespace

Item dbgetkey(Form& form, const TextField& first, const TextField& second) {
    return Section{"", Line{form.text(first, "說明"), form.text(second, "說明")}};
}

Item db3getkey(Form& form, const TextField& first, const TextField& second, const TextField& third) {
    return Section{"", Line{form.text(first, "說明"), form.text(second, "說明"), form.text(third, "說明")}};
}

Item dbfgetkey(Form& form, const TextField& first, const TextField& second, const TextField& code) {
    return Section{"", Line{form.key(first, "說明").in(code).bare(), form.key(second, "說明").in(code).bare()}};
}

Item dbwgetkey(Form& form, const QString& caption, const std::array<DateField, 7>& dates,
               const std::array<StripButton, 4>& buttons) {
    std::vector<Item> cells{new QLabel(caption)};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        Editor& box = form.date(dates[i]);
        // The third date box is created and bound to its field like the others, but not shown.
        if (i == 2)
            box.setVisible(false);
        cells.emplace_back(box);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const StripButton& button = buttons[i];
        // A button without an action still takes its place in the strip, with an empty function
        // and permanently disabled. The names run from dbwbtn1 to dbwbtn4.
        const bool given = bool(button.action);
        cells.emplace_back(form.pictureButton(
                                   button.picture, button.tip, given ? button.action : [] {})
                               .named(QString("dbwbtn%1").arg(i + 1))
                               .enabledWhen([given] { return given; }));
    }
    return Bar(cells);
}

Item getslider(Form& form, const NumberField& field, int minimum, int maximum) {
    return Section{"", Line{form.make<SliderControl>(field, minimum, maximum)},
                   Line{form.number(field, form.app.pick(words::sliderScale))}};
}

Item getimage(Form& form, const TextField& path) {
    // The field is captured by value because the function runs long after this call has returned.
    // resolve() lets a path kept relative to the working folder load as well.
    Control& picture = form.make<PictureBox>([&form, path] {
        return QImage(QString::fromStdString(form.app.resolve(form.get(path).str().trimmed()).string()));
    });
    Button& choose = form.pictureButton("qzfolder", form.app.pick(words::choosePicture), [&form, path] {
        const FileQuestion question{
            FileQuestion::Kind::Open,           pictureTitle(form), form.app.folder, "JPG (*.jpg *.JPG *.jpeg)", {},
            form.app.pick(words::choosePicture)};
        if (const auto chosen = form.app.dialogs.chooseFile(question)) {
            // When neither form of the path fits, the user is told and the field keeps its old
            // value.
            if (const std::optional<Text> kept = picturePathToKeep(*chosen, form.app.folder, path))
                form.set(path, *kept);
            else
                form.app.say(msg::picturePathTooLong, QString::fromStdString(chosen->string()), path.width);
        }
    });
    choose.enabledWhen([&form] { return editing(form); });
    return Section{"", Line{form.text(path, form.app.pick(words::picturePath)), choose}, Line{picture}};
}

// A picture that ends in a blank or a zero byte gets 0xFF behind it, so the memo ends in neither.
// Empty input stays empty, so that no photo does not turn into a lone mark byte.
Text photoMemo(const std::string& bytes) {
    if (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        return Text::fromBytes(bytes + '\xFF');
    return Text::fromBytes(bytes);
}

std::string photoBytes(const Text& memo) {
    std::string bytes = memo.bytes();
    // A bitmap says how long it is; what lies beyond is the mark byte.
    if (bytes.size() >= 6 && bytes.starts_with("BM")) {
        // Bytes 2 to 5 hold the length, lowest byte first, so the loop runs backwards: 36 30 00 00
        // in hexadecimal gives 0x3036, or 12342. The cast to an unsigned byte keeps values above
        // 127 from turning negative.
        std::uint32_t length = 0;
        for (int i = 5; i >= 2; --i)
            length = length << 8 | std::uint8_t(bytes[std::size_t(i)]);
        // A longer memo is cut to the stated length, which removes the mark; a shorter one is
        // filled up with zero bytes. Data that does not begin with BM is returned as it is.
        if (length < bytes.size())
            bytes.resize(length);
        else if (length > bytes.size())
            bytes.resize(length, '\0');
    }
    return bytes;
}

Item getphoto(Form& form, const TextField& memo) {
    Control& picture = form.make<PictureBox>([&form, memo] {
        const std::string bytes = photoBytes(form.get(memo));
        return QImage::fromData(QByteArray::fromStdString(bytes));
    });
    // The form owns the watch, so the plain pointer stays good for the button's action.
    auto* watch = new CopyWatch(form, memo);
    Button& add = form.button(form.app.pick(words::photoNew), [&form, memo] {
        const FileQuestion question{
            FileQuestion::Kind::Open,           pictureTitle(form), form.app.folder, "BMP (*.bmp *.BMP)", {},
            form.app.pick(words::choosePicture)};
        if (const auto chosen = form.app.dialogs.chooseFile(question))
            form.set(memo, photoMemo(readFile(*chosen)));
    });
    Button& change = form.button(form.app.pick(words::photoChange), [&form, memo, watch] {
        const std::string bytes = photoBytes(form.get(memo));
        // The remainder limits the random part of the name to eight digits.
        const Path copy = form.app.temporaryFolder / ("photo" + std::to_string(randomId() % 100000000) + ".bmp");
        replaceFile(copy, bytes);
        // The watch is told the bytes just written before the program opens the file, so that any
        // later difference is the user's edit.
        watch->watch(copy, bytes);
        form.app.desktop.openDocument(copy);
    });
    // Enlarging is left to the picture program.
    Button& enlarge = form.button(form.app.pick(words::photoEnlarge), [] {});
    for (Button* button : {&add, &change, &enlarge})
        button->enabledWhen([&form] { return editing(form); });
    return Section{form.app.pick(words::photoSection), Line{picture}, Line{add, change, enlarge}};
}

QListWidget* lbox(Form& form) {
    auto* list = new QListWidget;
    // Qt sends customContextMenuRequested only under this policy.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QListWidget::customContextMenuRequested, list,
                     [&form, list](const QPoint& at) { showEditMenu(form, list->mapToGlobal(at), {}); });
    // The list has no parent yet; the caller has to place it in a window, which then owns it.
    return list;
}

GoodsTile::GoodsTile(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
    auto* layout = new QGridLayout(this);
    // The captions stand in the same order as the values in refresh().
    const char* captions[] = {"貨號:", "貨名:", "會員:", "有效止日:"};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* caption = new QLabel(captions[i]);
        boxes_[i] = new QLineEdit;
        boxes_[i]->setReadOnly(true);
        boxes_[i]->setFocusPolicy(Qt::NoFocus);
        // Box and caption let the mouse through, so that a click anywhere on the tile reaches its
        // mousePressEvent().
        boxes_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins({});
        row->addWidget(caption);
        row->addWidget(boxes_[i]);
        layout->addWidget(line, int(i), 0);
        // Caption and box share one line widget, so refresh() can hide both together.
        lines_[i] = line;
    }
    refresh();
}

void GoodsTile::refresh() {
    // The slash is there even when a part is blank: a number without a name gives "A01/".
    const QString member = QStringList{pctmno.trimmed().str(), pctmname.trimmed().str()}.join('/');
    const QStringList values{pgoodno.str(), pgoodname.str(), member,
                             pbedate.empty() ? QString() : pbedate.digits().c_str()};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(values[qsizetype(i)]);
    const QStringList rgb = prgb.split(',');
    // "128,255,0" gives its three parts. A part that is missing or not a number counts as 0, so an
    // empty text gives black.
    const QColor colour(rgb.value(0).toInt(), rgb.value(1).toInt(), rgb.value(2).toInt());
    bool opaque = pgstatus;
    // While pgstatus is true the tile is coloured and shows only the goods; otherwise it is
    // transparent and adds member and date.
    std::array<bool, 4> visible{true, true, !pgstatus, !pgstatus};
    // pshow overrules both: no colour, no member or date, and nothing at all when the goods number
    // is blank.
    if (pshow) {
        opaque = false;
        visible[2] = visible[3] = false;
        if (pgoodno.trimmed().empty())
            visible[0] = visible[1] = false;
    }
    setAutoFillBackground(opaque);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setVisible(visible[i]);
}

QStringList GoodsTile::shown() const {
    QStringList texts;
    // isVisibleTo() ignores whether the tile itself is on screen. A hidden line gives an empty
    // text, so each value keeps its position.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        texts << (lines_[i]->isVisibleTo(this) ? boxes_[i]->text() : QString());
    return texts;
}

void GoodsTile::click() {
    if (pgoodno.trimmed().empty())
        return;
    if (pgstatus) {
        // The result is turned round: a successful borrowadd() makes pgstatus false, and a failed
        // one leaves it true and the other fields untouched.
        pgstatus = !services_.borrowadd(pgoodno, pctmno);
        if (!pgstatus) {
            if (const auto goods = services_.goods(pgoodno)) {
                pctmno = goods->ctmno;
                ptradeno = goods->btradeno;
                pbedate = goods->bedate;
                pgoodname = goods->goodname;
                // Must follow the assignment of pctmno, since the name is looked up for the member
                // just read.
                pctmname = services_.memberName(pctmno);
            }
        }
    } else {
        pgstatus = services_.retboradd(pgoodno, pctmno, ptradeno);
        if (pgstatus) {
            // The goods number stays, so the next click can lend the same goods again. The date
            // stays too, but its line is hidden in this state.
            pctmno = pctmname = ptradeno = pgoodname = Text();
        }
    }
    // Runs after failures as well, so the tile always shows the fields as they now stand.
    refresh();
}

void GoodsTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        click();
    QWidget::mousePressEvent(event);
}

} // namespace revoz
