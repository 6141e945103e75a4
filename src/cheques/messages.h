// What the cheque screens say.
#pragma once

#include "core/messages.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message nothingFound{Warning, {"查無資料"}};

} // namespace revoz::msg
