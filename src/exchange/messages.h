// What the imports and the voucher export say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

/// Before an import, naming what it replaces.
inline constexpr Message confirmNobodyUses{YesNo, {"系統內是否確定無人使用%1資料或其相關功能"}};
inline constexpr Message notDbf{Warning, {"所選擇匯入的檔案格式不是DBF檔無法匯入"}};
inline constexpr Message setSalesFolder{Warning, {"請至系統參數系統設定進銷存貨路徑"}};
inline constexpr Message imported{Information, {"匯入存檔成功!"}};
inline constexpr Message enterVoucherDate{Warning, {"請輸入傳票日期"}};
inline constexpr Message confirmNobodyUsesLedger{YesNo, {"是否確定無人使用會計總帳傳票資料或其相關功能"}};
inline constexpr Message setVoucherItems{Warning, {"請至系統參數中設定借方科目及貸方科目"}};
inline constexpr Message setLedgerFolder{Warning, {"請至系統參數系統設定會計總帳路徑"}};
inline constexpr Message voucherNumbersNotTyped{Warning, {"傳票編號不可自行輸入,請至系統參數重新設定"}};
inline constexpr Message reindexLedger{Information, {"請至會計總帳系統重整索引"}};

} // namespace revoz::msg
