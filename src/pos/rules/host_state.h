// The ordering host's properties and variables, under the names the tiles know them by. The host sets the slot
// counts, the data path and the defaults before the first touch; the tiles keep the current menu, category and
// pages here.
#pragma once

#include "pos/rules/option_memos.h"
#include "pos/rules/sale.h"

#include <cstdint>

namespace revoz::pos {

struct HostState {
    // The data path and the pole display.
    bool psqlquery = false;
    int pdispport = 1;

    // Slot counts of the ordering rows (menu, category, dish) and of the option window's rows.
    int pmtotbtn = 2, pktotbtn = 2, pgtotbtn = 2;
    int pmtotbtns = 2, pmtotbtno = 2, pmtotbtnoi = 2, pmtotbtnp = 2, pmtotbtnpi = 2;

    // What is shown now.
    Text ptsmenuno;
    std::int64_t ptskno = 0;
    std::int64_t ptsgno = 0;
    int ptsmpage = 0, ptskpage = 0, ptsgpage = 0;
    int ptsmpagen = 1, ptskpagen = 1, ptsgpagen = 1;

    // The option window's group and pages.
    Text ptsgsno;
    std::int64_t ptsgxno = 0; ///< the first item of the group last loaded
    Text podatatype = "0";
    int ptsmpageo = 0, ptsmpageon = 1, ptsmpageoi = 0, ptsmpageoin = 1;
    int ptsmpagep = 0, ptsmpagepn = 1, ptsmpagepi = 0, ptsmpagepin = 1;

    // Default looks of the tiles.
    Text lcFont_Default_mark = "0"; ///< "1" the tiles take the colours and fonts of the menu tables
    Text lcFont_Default_name = "Noto Sans CJK TC";
    int lnFont_Default_size = 12;
    Text lcFont_Default_String;
    std::int64_t lnTmbtn_default_color = 0xE8EEF6, lnTkbtn_default_color = 0xEEF3E8, lnTgbtn_default_color = 0xFFFFFF,
                 lnTsmbtn_default_color = 0xFFFFFF;

    // Decimals of quantities, prices and amounts (cQtydec, cPridec, cAmodec).
    Decimals decimals{0, 0, 0};
    int _xMobilemark = 0;

    // The choices of the dish being ordered, while its option window is open.
    OptionMemos memos;

    // The goods tiles: pictures and prices shown, the goods' photo in the host's photo box (1), and the host's
    // edition, "001" allowing bills of material.
    bool pshowpic = false, pshowpri = false;
    int nPshowipicx = 0;
    Text _xSoftverno;
    // The light edition: the current line's tastes, and the English words of the line kinds.
    Text lcGnow_omemo;
    Text _xAttachname = "Attach", _xService = "Service", _xDiscountname = "Discount";
};

} // namespace revoz::pos
