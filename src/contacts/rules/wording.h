// The texts that the message and to-do windows show, in one place.
#pragma once

namespace revoz::wording {

inline constexpr const char* messageDateMissing = "X　服務日期未輸入";
inline constexpr const char* todoDateMissing = "X　建檔日期未輸入";
inline constexpr const char* numberMissing = "W單號未輸入";
inline constexpr const char* periodFull = "W本期單號已用完";
inline constexpr const char* done = "S 處理完成";
inline constexpr const char* notOnFile = "W無此資料";
inline constexpr const char* noHistory = "S 無此留言記錄";
inline constexpr const char* noMessagesInPeriod = "S此期間內沒有資料";
inline constexpr const char* noTodos = "S無資料";

} // namespace revoz::wording
