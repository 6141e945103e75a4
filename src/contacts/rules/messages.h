// What the message and to-do windows say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message messageDateBlank{WarningOrCancel, {"　服務日期未輸入"}};
inline constexpr Message todoDateBlank{WarningOrCancel, {"　建檔日期未輸入"}};
/// The same at the save, which a date must number.
inline constexpr Message messageDateBlankAtSave{Warning, messageDateBlank.words};
inline constexpr Message todoDateBlankAtSave{Warning, todoDateBlank.words};
inline constexpr Message numberNotEntered{Warning, {"單號未輸入"}};
inline constexpr Message periodNumbersUsedUp{Warning, {"本期單號已用完"}};
inline constexpr Message processed{Information, {" 處理完成"}};
inline constexpr Message noMessageHistory{Information, {" 無此留言記錄"}};
inline constexpr Message noMessagesInPeriod{Information, {"此期間內沒有資料"}};
inline constexpr Message noTodos{Information, {"無資料"}};

// The settings of the contact modules, and the SMS gateway.
inline constexpr Message wizardSaved{Information, {"進階參數更新完成,請關閉本系統,重新進入"}};
inline constexpr Message smsBalanceFailed{Information, {"查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢"}};
/// %1 is the number of messages the account can still send.
inline constexpr Message smsCredit{Information, {"目前簡訊剩餘%1通"}};
inline constexpr Message smsNumberOrTextMissing{Information, {"手機號碼或是簡訊內容未輸入"}};
inline constexpr Message smsTextMissing{Information, {"簡訊內容未輸入"}};
inline constexpr Message smsTooLong{Information, {"簡訊長度不可超過70個中文字或160個英數字"}};
inline constexpr Message smsSent{Information, {"已成功傳送"}};
inline constexpr Message smsFailed{Information, {"傳送有誤,請檢查"}};
/// %1 is the mobile number, as wide as its field.
inline constexpr Message smsToNumberFailed{Information, {"%1傳送有誤,請檢查!"}};
/// %1 is the folder of the sending list.
inline constexpr Message smsAllSent{Information, {"簡訊傳送完成!%1"}};
inline constexpr Message mailAllSent{Information, {"通知郵件傳送完成!%1"}};
/// The shared controls' message, which these windows show in Chinese alone.
inline constexpr Message mailServiceBroken{Warning, {"電子郵件服務程式未安裝完整,請洽硬體資訊人員"}};
inline constexpr Message dialHostBroken{Information, {"撥號主機設定錯誤,請檢查"}};
inline constexpr Message nothingToSend{Warning, {"傳送資料未建立!"}};

// Calls. %1 is the kind's word, "客戶" or "廠商".
inline constexpr Message callerNotFound{Information, {"查無資料"}};
inline constexpr Message noPartyForGroup{Information, {"未輸入客戶或廠商資料,故無法加入電話群組"}};
inline constexpr Message noPartyOfKindForGroup{Information, {"找不到任何%1可以加入電話群組"}};
inline constexpr Message partyCodeBlank{Information, {"%1代號無法為空白,故不可存檔"}};
inline constexpr Message partyExists{Information, {"此%1已存在,請改點加入電話群組"}};
inline constexpr Message partyAdded{Information, {"新增完成"}};
inline constexpr Message noPartyHistory{Information, {"無此%1留言記錄"}};
inline constexpr Message messageNeedsSerialNumbers{Information, {"留言單號要設定為流水號"}};
inline constexpr Message messageTextMissing{Information, {"未輸入留言內容"}};
inline constexpr Message messageStaffMissing{Information, {"未輸入轉交業務"}};
inline constexpr Message messageLeft{Information, {"留言完成!"}};

} // namespace revoz::msg

namespace revoz::words {

inline constexpr Wording pageLoading{"網頁讀取中...."};

} // namespace revoz::words
