// What the message and to-do windows say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message messageDateBlank{WarningOrCancel, {"　服務日期未輸入"}};
inline constexpr Message todoDateBlank{WarningOrCancel, {"　建檔日期未輸入"}};
inline constexpr Message numberNotEntered{Warning, {"單號未輸入"}};
inline constexpr Message periodNumbersUsedUp{Warning, {"本期單號已用完"}};
inline constexpr Message processed{Information, {" 處理完成"}};
inline constexpr Message noMessageHistory{Information, {" 無此留言記錄"}};
inline constexpr Message noMessagesInPeriod{Information, {"此期間內沒有資料"}};
inline constexpr Message noTodos{Information, {"無資料"}};

} // namespace revoz::msg
