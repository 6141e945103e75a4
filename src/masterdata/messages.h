// What the master data screens say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message notOnFileAccount{Warning, {"資料不在檔內"}};
inline constexpr Message addressesConverted{Information, {"地址轉檔處理完成。"}};
inline constexpr Message addressConversionFailed{Warning, {"錯誤"}};
inline constexpr Message addressesImported{Information, {"匯入資料成功。"}};
inline constexpr Message invoiceFormatUnchosen{Warning, {"發票格式 或 檢查碼 沒有選擇，請先選擇"}};
inline constexpr Message itemOnFile{Warning, {"此科目已建立"}};
inline constexpr Message itemSign{Information, {"請以 + 或空白表示借方科目,以 - 表示貸方科目"}};
/// Customer or supplier, as the partner's kind names it.
inline constexpr Message partnerCodeBlank{Warning, {"%1代號無法為空白"}};
inline constexpr Message partnerCodeBlankNotSaved{Warning, {"%1代號無法為空白,故不可存檔"}};
inline constexpr Message noNumberToDial{Warning, {"未輸入任何電話可以撥號"}};

} // namespace revoz::msg
