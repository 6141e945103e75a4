// What the ordering tiles say.
#pragma once

#include "core/messages.h"

namespace revoz::pos::msg {

using enum MessageKind;
inline constexpr Message stoppedDish{Warning, {"此商品已停售"}};
inline constexpr Message timedSaleOnly{Warning, {"此商品為限時銷售"}};
inline constexpr Message timedPromotionOnly{Warning, {"此商品為限時促銷"}};
/// %1: the group's limit.
inline constexpr Message choiceLimit{Warning, {"最多只能選%1項"}};
/// %1: the most a set-meal part's quantity can be.
inline constexpr Message partQuantityTooLarge{Warning, {"數量不可大於%1,請重新輸入"}};
/// A statement on the server failed.
inline constexpr Message noChannel{Warning, {"無法建立通道,請重新進入系統"}};
/// The same, when the dish's own rows cannot be read.
inline constexpr Message channelNotMade{Warning, {"通道無法建立,請重新進入系統"}};

} // namespace revoz::pos::msg

namespace revoz::pos::words {

inline constexpr Wording attached{"附", "Attach"};
inline constexpr Wording promoted{"促"};
inline constexpr Wording discount{"折", "Discount"};
inline constexpr Wording cancelled{"刪"};
inline constexpr Wording serviceCharge{"服務費", "Service"};
inline constexpr Wording plusTax{"三聯", "Plus_tax"};
inline constexpr Wording subtotal{"小計:"};
inline constexpr Wording subtotalWide{"小計："};

} // namespace revoz::pos::words

namespace revoz::pos::msg {

/// %1 and %2: the first and last day of the stop.
inline constexpr Message stoppedGoods{Warning, {"此商品目前於%1~%2停賣狀態,請選擇其它商品"}};
inline constexpr Message noSuchGoods{Warning, {"無此貨品,請重新輸入"}};
/// The compact tile's, which speaks English in English mode.
inline constexpr Message noSuchGoodsCompact{Warning,
                                            {"無此貨品,請重新輸入", "The absence of such goods, please re-enter"}};
/// %1: the stock after the sale.
inline constexpr Message belowSafetyStock{Warning, {"注意!銷售後庫存量: %1 將小於安全庫存"}};
/// The server goods tile's wording, when the lines' tax flags cannot be read.
inline constexpr Message channelNotMadeFull{Warning, {"通道無法建立，請重新進入系統。"}};

} // namespace revoz::pos::msg
