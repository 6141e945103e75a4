// The texts that the contact windows show, in one place.
#pragma once

namespace revoz::wording {

// The settings of the contact modules, and the SMS gateway.
inline constexpr const char* wizardSaved = "S進階參數更新完成,請關閉本系統,重新進入";
inline constexpr const char* pageLoading = "網頁讀取中....";
inline constexpr const char* balanceFailed = "S查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢";
inline constexpr const char* creditBefore = "S目前簡訊剩餘";
inline constexpr const char* creditAfter = "通";
inline constexpr const char* smsMissing = "S手機號碼或是簡訊內容未輸入";
inline constexpr const char* smsTooLong = "S簡訊長度不可超過70個中文字或160個英數字";
inline constexpr const char* smsSent = "S已成功傳送";
inline constexpr const char* smsFailed = "S傳送有誤,請檢查";
inline constexpr const char* mailBroken = "W電子郵件服務程式未安裝完整,請洽硬體資訊人員";
inline constexpr const char* dialHostBroken = "S撥號主機設定錯誤,請檢查";
inline constexpr const char* nothingInRange = "W無此期間資料";
inline constexpr const char* nothingToSend = "W傳送資料未建立!";
inline constexpr const char* smsTextMissing = "S簡訊內容未輸入";
inline constexpr const char* smsRowFailed = "傳送有誤,請檢查!";
inline constexpr const char* smsAllSent = "S簡訊傳送完成!";
inline constexpr const char* mailAllSent = "S通知郵件傳送完成!";

// Calls.
inline constexpr const char* nothingFound = "S查無資料";
inline constexpr const char* noGroupParty = "S未輸入客戶或廠商資料,故無法加入電話群組";
inline constexpr const char* typedNumbering = "S留言單號要設定為流水號";
inline constexpr const char* messageMissing = "S未輸入留言內容";
inline constexpr const char* staffMissing = "S未輸入轉交業務";
inline constexpr const char* partyAdded = "S新增完成";
inline constexpr const char* messageLeft = "S留言完成!";
/// Each of these follows the kind's word, "客戶" or "廠商".
inline constexpr const char* noGroupPartyOfKind = "可以加入電話群組";
inline constexpr const char* partyExists = "已存在,請改點加入電話群組";
inline constexpr const char* blankCode = "代號無法為空白,故不可存檔";
inline constexpr const char* noPartyHistory = "留言記錄"; ///< after "S無此" and the kind's word

} // namespace revoz::wording
