#include "shell/rules/menu_table.h"

namespace revoz {

const std::vector<MenuPad>& menuPads() {
    using Kind = MenuBar::Kind;
    static const std::vector<MenuPad> pads = {
        {"應收票據",
         {
             {"應收票據處理系統", "checkin", {1, 1}},
             {"應收票據託收處理", "ckcasha", {1, 2}},
             {"應收票據轉付處理", "ckcashtran", {1, 3}},
             {"應收票據貼現處理", "ckcashdis", {1, 4}},
             {"應收票據退票處理", "ckinback", {1, 5}},
             {"應收票據撤票處理", "ckcashax", {1, 6}},
             {"期間應收票據報表", "pckin", {1, 7}},
             {"期間客戶票額統計", "pdckin", {1, 8}},
             {"期間票齡分析報表", "pckage", {1, 9}},
             {"期間票據轉付報表", "pckintr", {1, 10}},
             {"期間票貼票額統計", "pdckindis", {1, 11}},
             {"期間退票明細報表", "pbackckin", {1, 12}},
             {"期間撤票明細報表", "pckinax", {1, 13}},
         }},
        {"應付票據",
         {
             {"應付票據管理系統", "checkout", {2, 1}},
             {"應付票據簽收列印", "pchksign", {2, 2}},
             {"領票作業管理系統", "ckogrant", {2, 3}},
             {"期間應付票據報表", "pckout", {2, 4}},
             {"應付票齡分析報表", "pckoage", {2, 5}},
             {"期間廠商票額統計", "pdckout", {2, 6}},
             {"期間應付領票報表", "pdogrant", {2, 7}},
         }},
        {"票據兌現",
         {
             {"應收票據兌現處理", "ckcashin", {3, 1}},
             {"應付票據兌現處理", "ckcashou", {3, 2}},
             {"應收票據調節處理", "chgcashin", {3, 3}},
             {"應付票據調節處理", "chgcashout", {3, 4}},
         }},
        {"銀行資金",
         {
             {"銀行帳戶資料建立", "account", {4, 1}},
             {"銀行存提款作業", "bankio", {4, 2}},
             {"銀行存提明細表", "pacclist", {4, 3}},
             {"銀行餘額明細表", "pbalance", {4, 4}},
             {"銀行資金調節表", "padjust", {4, 5}},
             {"資金預估收支管理", "pcashio", {4, 6}},
             {"期間預估收支表", "ppcashio", {4, 7}},
             {"資金預估明細表", "pmonlist", {4, 8}},
             {"帳戶資金流量表", "pacccash", {4, 9}},
         }},
        {"匯入匯出",
         {
             {"客戶資料匯入處理", "inctm", {5, 1}},
             {"廠商資料匯入處理", "insup", {5, 2}},
             {"應收票據資料匯入", "incheckin", {5, 3}},
             {"應付票據資料匯入", "incheckout", {5, 4}},
             {"科目會計資料匯入", "initems", {5, 5}},
             {"應付票據傳票轉出", "chkoutacc", {5, 6}},
             {"應收票據傳票轉出", "chkinacc", {5, 7}},
             {"應付兌現傳票轉出", "ckchoutacc", {5, 8}},
             {"應收兌現傳票轉出", "ckchinacc", {5, 9}},
         }},
        {"基本資料",
         {
             {"客戶基本資料建立", "ctm", {6, 1}},
             {"廠商基本資料建立", "sup", {6, 2}},
             {"科目基本資料建立", "items", {6, 3}},
             {"幣別基本資料建立", "curtype", {6, 4}},
             {"公司營業基本資料建立", "company", {6, 5}},
             {"全省銀行基本資料建立", "tbank", {6, 6}},
             {"業務基本資料建立", "sales", {6, 7}},
         }},
        {"選購精靈",
         {
             {"精靈參數設定", "advmark", {7, 1}},
             {"來電精靈模組", "advmark", {7, 2}, Kind::Module},
             {"來電精靈設定處理", "advmark", {7, 3}, Kind::Form, mark::callerId, 1},
             {"留言記錄管理系統", "svevent", {7, 4}, Kind::Form, mark::callerId},
             {"期間留言記錄明細", "pdaymsg", {7, 5}, Kind::Form, mark::callerId},
             {"郵件精靈模組", "advmark", {7, 6}, Kind::Module},
             {"郵件精靈參數設定", "advmark", {7, 7}, Kind::Form, mark::mail, 3},
             {"客戶整批郵件發送", "mailctm", {7, 8}, Kind::Form, mark::mail},
             {"廠商整批郵件發送", "mailsup", {7, 9}, Kind::Form, mark::mail},
             {"簡訊精靈模組", "advmark", {7, 10}, Kind::Module},
             {"簡訊精靈參數設定", "advmark", {7, 11}, Kind::Form, mark::sms, 2},
             {"客戶整批簡訊發送", "smsgctm", {7, 12}, Kind::Form, mark::sms},
             {"廠商整批簡訊發送", "smsgsup", {7, 13}, Kind::Form, mark::sms},
             {"待辦精靈模組", "advmark", {7, 14}, Kind::Module},
             {"待辦精靈參數設定", "advmark", {7, 15}, Kind::Form, mark::todo, 4},
             {"待辦事項建立系統", "wkmsg", {7, 16}, Kind::Form, mark::todo},
             {"期間待辦事項明細", "pdwkmsg", {7, 17}, Kind::Form, mark::todo},
         }},
        {"系統維護",
         {
             {"系統資料索引", "autondx", {8, 1}},
             {"片語資料建立", "phrase", {8, 2}},
             {"系統密碼設定", "usermark", {8, 3}},
             {"系統參數設定", "setmark", {8, 4}},
             {"公司抬頭設定", "settitle", {8, 5}},
             {"帳戶餘額檢核", "ckaccount", {8, 6}},
             {"單據單號調整", "chgtradeno", {8, 7}},
             {"全省地址維護", "addredit", {8, 8}},
             {"資料備份處理", "pbackup", {8, 9}},
             {"資料還原處理", "preduce", {8, 10}},
             {"系統操作說明", {}, {}, Kind::Help},
             {"軟體版本說明", "versview", {8, 13}, Kind::About},
             {"結束系統作業", {}, {}, Kind::Exit},
         },
         {1, 1, 1, 1, 1, 2, 1, 2, 2, 1}},
    };
    return pads;
}

const MenuPad& exchangePad() {
    return menuPads()[barOf("inctm").position.pad - 1];
}

const MenuBar& barOf(const QString& form) {
    for (const MenuPad& pad : menuPads()) {
        if (const auto bar = std::ranges::find(pad.bars, form, &MenuBar::form); bar != pad.bars.end())
            return *bar;
    }
    throw std::logic_error("no menu bar opens " + form.toStdString());
}

} // namespace revoz
