// The ordering host's own database: the menu tables, the sale being taken, the goods it is priced from and the
// promotions. The tiles of this folder read and write these tables only; no form of the cheque register opens them,
// and the structure update of the register leaves them alone.
#pragma once

#include "platform/tables/table.h"

#include <vector>

namespace revoz::pos {

/// One menu.
struct TsmenuTable : Table {
    TsmenuTable();
    TextField tsmno = text("tsmno", 10);
    TextField tsmname = text("tsmname", 40);
    TextField tsmfont = text("tsmfont", 40); ///< "name,size," or blank for the default font
    NumberField tsmcolor = number("tsmcolor", 10);
    NumberField tsmbcolor = number("tsmbcolor", 10);
    NumberField showmk = number("showmk", 1);
};

/// One category of a menu.
struct TsmmkTable : Table {
    TsmmkTable();
    TextField tsmno = text("tsmno", 10);
    NumberField pkno = number("pkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField mkdname = text("mkdname", 40);
    TextField tskfont = text("tskfont", 40);
    NumberField tskcolor = number("tskcolor", 10);
    NumberField tskbcolor = number("tskbcolor", 10);
    NumberField tstqty = number("tstqty", 3); ///< seasoning groups attached to the whole category
};

/// One dish of a category.
struct TsmmgTable : Table {
    TsmmgTable();
    TextField tsmno = text("tsmno", 10);
    NumberField kpkno = number("kpkno", 5);
    NumberField pkno = number("pkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField goodno = text("goodno", 20);
    TextField goodname2 = text("goodname2", 40);
    NumberField listprice = number("listprice", 14, 4);
    NumberField cost = number("cost", 14, 4);
    TextField mkdname = text("mkdname", 40);
    TextField tsgfont = text("tsgfont", 40);
    NumberField tsgcolor = number("tsgcolor", 10);
    NumberField tsgbcolor = number("tsgbcolor", 10);
    NumberField pakmark = number("pakmark", 1); ///< 1 set meal
    NumberField tstqty = number("tstqty", 3);
    NumberField sizeqty = number("sizeqty", 3);
    NumberField pakqty = number("pakqty", 3);
    NumberField stopmark = number("stopmark", 1);
    NumberField kbmark = number("kbmark", 1); ///< 1 open the quantity pad after adding
    NumberField nosmark = number("nosmark", 1);
    NumberField notdis = number("notdis", 1);
};

/// One size of a dish.
struct TsmmgsTable : Table {
    TsmmgsTable();
    TextField tsmno = text("tsmno", 10);
    NumberField kpkno = number("kpkno", 5);
    NumberField gpkno = number("gpkno", 5);
    NumberField pkno = number("pkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField sizename = text("sizename", 20);
    NumberField listprice = number("listprice", 14, 4);
};

/// A seasoning group attached to a dish.
struct TsmmgtTable : Table {
    TsmmgtTable();
    TextField tsmno = text("tsmno", 10);
    NumberField kpkno = number("kpkno", 5);
    NumberField gpkno = number("gpkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField gtstno = text("gtstno", 20);
};

/// A seasoning group attached to a whole category.
struct TsmmktTable : Table {
    TsmmktTable();
    TextField tsmno = text("tsmno", 10);
    NumberField kpkno = number("kpkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField gtstno = text("gtstno", 20);
};

/// A set-meal group of a dish.
struct TsmmgpTable : Table {
    TsmmgpTable();
    TextField tsmno = text("tsmno", 10);
    NumberField kpkno = number("kpkno", 5);
    NumberField gpkno = number("gpkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField gtstno = text("gtstno", 20);
    TextField pkname = text("pkname", 60);
};

/// A seasoning group.
struct TststTable : Table {
    TststTable();
    TextField gtstno = text("gtstno", 20);
    TextField gtstname = text("gtstname", 40);
};

/// One seasoning of a group.
struct TststmTable : Table {
    TststmTable();
    TextField gtstno = text("gtstno", 20);
    NumberField pkno = number("pkno", 10);
    NumberField line_no = number("line_no", 5);
    TextField tstname = text("tstname", 60);
    NumberField addprice = number("addprice", 14, 4);
    NumberField oneflag = number("oneflag", 1); ///< choosing it clears the group's other choices
    NumberField maxflag = number("maxflag", 3); ///< most choices of the group
    NumberField bbackcolor = number("bbackcolor", 10);
    TextField gfontname = text("gfontname", 40);
    NumberField gfontcolor = number("gfontcolor", 10);
};

/// A set-meal group head.
struct TststgTable : Table {
    TststgTable();
    TextField gtstno = text("gtstno", 20);
    NumberField addmark = number("addmark", 1);     ///< 0 an add price counts once, else once per unit
    NumberField taddpri = number("taddpri", 14, 4); ///< above 0: the whole group's add price
};

/// One set-meal part of a group.
struct TststgiTable : Table {
    TststgiTable();
    TextField gtstno = text("gtstno", 20);
    NumberField pkno = number("pkno", 10);
    NumberField line_no = number("line_no", 5);
    TextField pkgoodname = text("pkgoodname", 60);
    TextField goodno = text("goodno", 20);
    NumberField addprice = number("addprice", 14, 4);
    NumberField oneflag = number("oneflag", 1);
    NumberField maxflag = number("maxflag", 3);
    NumberField qtyflag = number("qtyflag", 1); ///< 1 ask the part's quantity
    NumberField bbackcolor = number("bbackcolor", 10);
    TextField gfontname = text("gfontname", 40);
    NumberField gfontcolor = number("gfontcolor", 10);
};

/// The head of the sale being taken: one row.
struct OutpTable : Table {
    OutpTable();
    NumberField imaxno = number("imaxno", 10); ///< last line serial issued
    NumberField bmaxno = number("bmaxno", 10); ///< last dish group issued
    TextField ctmno = text("ctmno", 10);
    NumberField taxrate = number("taxrate", 6, 2);
    NumberField taxamount = number("taxamount", 14, 4);
    NumberField taxamount0 = number("taxamount0", 14, 4);
};

/// The lines of the sale being taken.
struct OpitemTable : Table {
    OpitemTable();
    NumberField line_no = number("line_no", 5);
    NumberField pkno = number("pkno", 10);
    NumberField bpkno = number("bpkno", 10);
    TextField goodno = text("goodno", 20);
    TextField goodname2 = text("goodname2", 60);
    NumberField tradeqty = number("tradeqty", 14, 4);
    NumberField tradeqty2 = number("tradeqty2", 14, 4);
    NumberField saleprice = number("saleprice", 14, 4);
    NumberField saleprice2 = number("saleprice2", 14, 4); ///< before add prices; what promotions change
    NumberField listprice = number("listprice", 14, 4);
    NumberField discrate = number("discrate", 10, 4);
    NumberField cost = number("cost", 14, 4);
    NumberField gamount = number("gamount", 16, 4);
    NumberField stax = number("stax", 14, 4);
    TextField rem = text("rem", 200);
    TextField okind = text("okind", 10);
    TextField prodno = text("prodno", 20);
    TextField gnote15 = text("gnote15", 13);
    TextField gnote2 = text("gnote2", 60);
    NumberField prtmark = number("prtmark", 1);
    TextField smemo = text("smemo", 10);
    TextField sizerem = text("sizerem", 60);
    TextField omemo = memo("omemo");
    TextField orem = memo("orem");
    NumberField oaddpri = number("oaddpri", 14, 4);
    TextField pmemo = memo("pmemo");
    TextField pgrem = memo("pgrem");
    NumberField paddpri = number("paddpri", 14, 4);
    TextField tsmno = text("tsmno", 10);
    NumberField tskno = number("tskno", 5);
    NumberField tsgno = number("tsgno", 5);
    NumberField notdis = number("notdis", 1);
    NumberField nosmark = number("nosmark", 1);
    TextField mkdname = text("mkdname", 40);
};

/// The goods master of the till, with its quantity-break table.
struct GoodsTable : Table {
    GoodsTable();
    TextField goodno = text("goodno", 20);
    TextField gbarcode = text("gbarcode", 30);
    TextField goodname = text("goodname", 60);
    TextField kindno = text("kindno", 20);
    NumberField listprice = number("listprice", 14, 4);
    std::vector<NumberField> dealerprice = numbered("listprice", 9, 14, 4);
    NumberField discrate = number("discrate", 10, 4);
    NumberField cost = number("cost", 14, 4);
    NumberField scost = number("scost", 14, 4);
    NumberField limitprice = number("limitprice", 14, 4);
    NumberField cobmk = number("cobmk", 1);
    NumberField notaxmk = number("notaxmk", 1);
    NumberField staxmk = number("staxmk", 1);
    NumberField stax = number("stax", 14, 4);
    NumberField shmark = number("shmark", 1);
    NumberField zmark = number("zmark", 1);
    NumberField quantity = number("quantity", 14, 4);
    NumberField safeqty = number("safeqty", 14, 4);
    TextField photopath = text("photopath", 120);
    NumberField pgmark = number("pgmark", 1);
    std::vector<NumberField> maxqty = numbered("maxqty", 10, 14, 4);
    std::vector<NumberField> mprice = numbered("mprice", 10, 14, 4);

private:
    std::vector<NumberField> numbered(const std::string& stem, int count, int width, int decimals);
};

/// The period and price fields that every promotion has.
struct PromotionTable : Table {
    explicit PromotionTable(std::string name);
    TextField goodno = text("goodno", 20);
    TextField tsmno = text("tsmno", 10);
    NumberField gpkno = number("gpkno", 5);
    DateField begdate = date("begdate");
    DateField enddate = date("enddate");
    NumberField beghour = number("beghour", 2);
    NumberField begmin = number("begmin", 2);
    NumberField endhour = number("endhour", 2);
    NumberField endmin = number("endmin", 2);
    NumberField promprice = number("promprice", 14, 4);
    NumberField promdis = number("promdis", 10, 4);

protected:
    std::vector<NumberField> days(int count);
};

/// Timed promotions: a new price on chosen days, and perhaps no sale on the others.
struct Promotion1Table : PromotionTable {
    Promotion1Table();
    TextField gsize = text("gsize", 20);
    std::vector<NumberField> day = days(10); ///< day[0] to day[6] Monday to Sunday, [7] not on holidays, [8] also on
                                             ///< holidays, [9] sold only while it applies
};

/// Quantity promotions: an add-on once enough has been ordered.
struct Promotion2Table : PromotionTable {
    Promotion2Table();
    TextField goodno2 = text("goodno2", 20);
    TextField tsmno2 = text("tsmno2", 10);
    NumberField gpkno2 = number("gpkno2", 5);
    NumberField tradeqty = number("tradeqty", 14, 4);   ///< what earns the add-on
    NumberField tradeqty2 = number("tradeqty2", 14, 4); ///< add-on quantity per threshold
    std::vector<NumberField> day = days(8);
};

/// Time-limited sales: the dish is sold only within the period.
struct Promotion3Table : PromotionTable {
    Promotion3Table();
    TextField gsize = text("gsize", 20);
};

/// Amount-threshold promotions.
struct Promotion4Table : PromotionTable {
    Promotion4Table();
    std::vector<NumberField> day = days(8);
    NumberField dstype = number("dstype", 1); ///< 2 the dish line
    NumberField setamo = number("setamo", 14, 4);
};

/// Combination promotions: companions offered at promotion prices.
struct Promotion5Table : PromotionTable {
    Promotion5Table();
    std::vector<NumberField> day = days(8);
    TextField promno = text("promno", 10);
    NumberField line_no = number("line_no", 5);
    TextField tsmno2 = text("tsmno2", 10);
    NumberField gpkno2 = number("gpkno2", 5);
    NumberField tradeqty = number("tradeqty", 14, 4);
    NumberField tradeqty2 = number("tradeqty2", 14, 4);
    NumberField bommark = number("bommark", 1);
    TextField goodname2 = text("goodname2", 60);
    TextField mkdname = text("mkdname", 40);
    NumberField saleprice = number("saleprice", 14, 4);
};

/// The holidays.
struct HolitemTable : Table {
    HolitemTable();
    DateField holdate = date("holdate");
    TextField holname = text("holname", 40);
};

inline const TsmenuTable tsmenu;
inline const TsmmkTable tsmmk;
inline const TsmmgTable tsmmg;
inline const TsmmgsTable tsmmgs;
inline const TsmmgtTable tsmmgt;
inline const TsmmktTable tsmmkt;
inline const TsmmgpTable tsmmgp;
inline const TststTable tstst;
inline const TststmTable tststm;
inline const TststgTable tststg;
inline const TststgiTable tststgi;
inline const OutpTable outp_v;
inline const OpitemTable opitem_v;
inline const GoodsTable goods;
inline const Promotion1Table promotion1;
inline const Promotion2Table promotion2;
inline const Promotion3Table promotion3;
inline const Promotion4Table promotion4;
inline const Promotion5Table promotion5;
inline const HolitemTable holitem;

/// The host's database, beside the register's own in the same data folder.
extern const Database hostDatabase;

/// The name a table has on the server: the menu tables and promotions with "ts_", the goods side with "st_", the
/// holidays with "sa_".
std::string serverName(const Table& table);

} // namespace revoz::pos
