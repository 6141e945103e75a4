// What the cheque screens say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message agingEmpty{Information, {"無此期間資料"}};
inline constexpr Message nothingFound{Information, {"查無資料"}};

} // namespace revoz::msg
