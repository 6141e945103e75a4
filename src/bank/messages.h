// What the bank documents and the funds forecast say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message numberBlank{Warning, {"單號不可空白"}};
inline constexpr Message bankDateBlank{WarningOrCancel, {"建檔日期未輸入"}};
inline constexpr Message forecastDateBlank{WarningOrCancel, {"預估日期未輸入"}};
inline constexpr Message confirmDeleteDocument{YesNo, {"確定刪除本筆資料"}, true};

} // namespace revoz::msg
