// Compositions of the usual boxes that the control library offers to forms and add-ons: pairs and triples of boxes,
// a strip of dates, a slider, picture fields, a list box and a lending tile for goods.
#pragma once

#include "framework/form.h"

class QListWidget;

namespace revoz {

/// `dbgetkey`: two boxes, each captioned "說明".
Item dbgetkey(Form& form, const TextField& first, const TextField& second);
/// `db3getkey`: three of them.
Item db3getkey(Form& form, const TextField& first, const TextField& second, const TextField& third);
/// `dbfgetkey`: two code boxes of a master table.
Item dbfgetkey(Form& form, const TextField& first, const TextField& second, const TextField& code);
/// A picture button of `dbwgetkey`: the strip has no action of its own, so each does what the form gives it.
struct StripButton {
    QString picture;
    /// What a screen reader and the tooltip say, since the button has no caption.
    QString tip;
    /// Without one the button stays disabled.
    std::function<void()> action;
};
/// `dbwgetkey`: a caption, seven dates (the third hidden) and four picture buttons, named "dbwbtn1" to "dbwbtn4".
Item dbwgetkey(Form& form, const QString& caption, const std::array<DateField, 7>& dates,
               const std::array<StripButton, 4>& buttons = {{{"qztop"}, {"qzback"}, {"qznext"}, {"qzend"}}});

/// `getslider`: a slider whose value goes into the field, captioned "目前刻度", while the form adds or edits.
Item getslider(Form& form, const NumberField& field, int minimum, int maximum);
/// `getimage`: the JPEG picture whose path the field holds, with a button that picks one while adding or editing.
Item getimage(Form& form, const TextField& path);
/// `getphoto`: a BMP picture kept whole in a memo field. 新增 takes a file in, 修改 opens a copy in the desktop's
/// picture program and takes it back when it was changed, once the form is active again.
Item getphoto(Form& form, const TextField& memo);
/// `lbox`: a list with the edit menu on a right click.
QListWidget* lbox(Form& form);

/// The file's bytes, as a memo holds them: a memo cannot end in blanks or zero bytes, so such a file gets one mark
/// byte more, which photoBytes() drops again.
Text photoMemo(const std::string& bytes);
std::string photoBytes(const Text& memo);

/// `gobj`: a tile for one lendable item of goods.
class GoodsTile : public QWidget {
public:
    /// What the tile needs of the lending forms and the goods table, which belong to the shop.
    struct Services {
        /// Lends; true when the goods is lent afterwards.
        std::function<bool(const Text& goodno, const Text& ctmno)> borrowadd;
        /// Takes back; true when the goods is free afterwards.
        std::function<bool(const Text& goodno, const Text& ctmno, const Text& tradeno)> retboradd;
        struct Goods {
            Text ctmno, btradeno, goodname;
            Date bedate;
        };
        std::function<std::optional<Goods>(const Text& goodno)> goods;
        std::function<Text(const Text& ctmno)> memberName;
    };

    GoodsTile(Services services, QWidget* parent = nullptr);

    Text pgoodno, pgoodname, pctmno, pctmname, ptradeno;
    Date pbedate;
    QString prgb = "255,255,255";
    bool pgstatus = false; ///< free
    bool pshow = false;    ///< compact

    void refresh();
    /// What a click on the tile does.
    void click();
    /// The four lines as shown, blank where hidden.
    QStringList shown() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Services services_;
    std::array<QWidget*, 4> lines_{};
    std::array<QLineEdit*, 4> boxes_{};
};

} // namespace revoz
