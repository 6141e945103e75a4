// What the table map's buttons say. The light edition's have English twins.
#pragma once

#include "core/messages.h"

namespace revoz::pos::mapmsg {

using enum MessageKind;
inline constexpr Message clearFirst{Information, {"請先清桌後,再行點餐!"}};
inline constexpr Message reservedNoOrder{Warning, {"本桌保留中,無法執行點餐作業!"}};
inline constexpr Message staffWanted{Information, {"請輸入正確的資訊"}};
/// %1: the workstation that holds the table.
inline constexpr Message seatHeld{Information, {"目前此桌%1已在點餐中"}};
/// %1: the table number.
inline constexpr Message checkoutUnlocked{Information, {"%1用餐結帳鎖定已解鎖,目前可再加點餐!"}};
inline constexpr Message checkoutLocked{Information, {"%1用餐結帳鎖定,目前無法再加點餐!"}};
inline constexpr Message checkoutHeld{Information, {"%1目前此桌用餐結帳鎖定,無法加點餐!"}};
inline constexpr Message alreadyChosen{
    Warning, {"本桌已選入,不必重覆選取", "This table has been selected,do not have to repeat the selected"}};
/// %1: the state.
inline constexpr Message cannotMoveFrom{Warning, {"本桌%1,無法執行換桌作業!", "The table%1,can not change table!"}};
inline constexpr Message mergedNoMove{Warning, {"本桌已併桌,無法執行換桌作業!"}};
inline constexpr Message nothingToMove{
    Warning,
    {"本桌無點餐資料,不須執行換桌作業!", "This table without order item,not required to perform change table!"}};
inline constexpr Message targetNotEmpty{
    Warning,
    {"本桌不是空桌,無法執行換桌作業,請重新點選", "This table not empty table,can not perform,please choice another"}};
inline constexpr Message targetMerged{Warning, {"本桌已併桌,無法執行換桌作業,請重新點選"}};
/// %1: the target's number.
inline constexpr Message confirmMove{YesNo, {"確定換桌至%1?", "Change table to %1?"}};
inline constexpr Message moved{Information, {"換桌完成!", "In other tables to complete!"}};
/// %1: the state.
inline constexpr Message cannotMerge{Warning, {"本桌%1無法執行併桌作業,請重新選擇"}};
inline constexpr Message goneNoMerge{Warning, {"本桌已撤桌無法執行併桌作業,請重新選擇"}};
inline constexpr Message mergedNoMerge{Warning, {"本桌已併桌,無法再執行併桌作業,請重新選擇"}};

// Splitting a table and undoing it.
inline constexpr Message goneNoSplit{Warning, {"本桌已撤桌無法執行拆桌作業,請重新選擇"}};
inline constexpr Message mergedNoSplit{Warning, {"本桌已併桌,無法再執行拆桌作業,請重新選擇"}};
inline constexpr Message reservedNoSplit{Warning, {"本桌保留中,無法執行拆桌作業,請重新選擇"}};
/// %1: the state that stops the undo ("用餐中" or "待結帳").
inline constexpr Message diningNoUndo{Warning, {"本桌%1,無法取消拆桌作業,請重新選擇"}};
inline constexpr Message undoAtMain{Warning, {"還原拆桌請點選主桌,請重新選擇"}};
inline constexpr Message confirmUndo{YesNo, {"確定執行還原拆桌處理?"}};
/// %1: the table of the group that is not paid for; %2: its state ("用餐中" or "待結帳").
inline constexpr Message groupDining{Warning, {"桌位%1%2無法取消拆桌!"}};
inline constexpr Message undone{Information, {"桌位併桌已取消完成!"}};
inline constexpr Message splitGivenUp{Warning, {"放棄拆桌作業"}};
/// %1: the main table's number.
inline constexpr Message splitDone{Warning, {"%1拆桌作業完成!"}};

} // namespace revoz::pos::mapmsg

namespace revoz::pos::mapwords {
inline constexpr Wording dining{"用餐中", "Dine In"};
inline constexpr Wording diners{"人"};
} // namespace revoz::pos::mapwords
