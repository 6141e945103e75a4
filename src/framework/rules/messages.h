// What the shared screens say and show: their buttons, states and boxes.
#pragma once

#include "core/messages.h"

namespace revoz {
namespace words {

inline constexpr Wording adding{"新增中", "Adding"};
inline constexpr Wording editing{"修改中", "Editing"};
inline constexpr Wording browsing{"瀏覽中", "Browsing"};
inline constexpr Wording ok{"確定", "OK"};
inline constexpr Wording quit{"放棄", "Quit"};
inline constexpr Wording calendar{"萬年曆", "Calendar"};
inline constexpr Wording insertRow{"插入一行", "Insert a row"};
inline constexpr Wording deleteRow{"刪除一行", "Delete a row"};
inline constexpr Wording copyRow{"覆製一行", "Copy a row"};
inline constexpr Wording doubleClickToBrowse{"按滑鼠二下可瀏覽資料", "Browsable data under the mouse two"};
/// The four entries of the right-click menu of a box, and of the tool menu.
inline constexpr Wording editMenu{"剪  下|複  製|貼 上|全 選", "Cut|Copy|Paste|Select all"};
inline constexpr Wording toolMenu{"剪  下|覆  製|貼 上|全 選", "Cut|Copy|Paste|Select All"};
inline constexpr Wording mail{"傳郵件", "Mail"};
// The change log's entries for entering and leaving a form.
inline constexpr Wording enterForm{"進入處理", "Enter ther form"};
inline constexpr Wording leaveForm{"離開處理", "Quit"};

// The record bar's buttons: each caption, with its hot key after `\<`, and its tip.
inline constexpr Wording barAdd{"新增\\<A", " New\\<A"};
inline constexpr Wording barAddTip{"新增", "new data"};
inline constexpr Wording barQuery{"查詢\\<R", "Read\\<R"};
inline constexpr Wording barQueryTip{"查詢", "Look for data"};
inline constexpr Wording barEdit{"修改\\<E", "Edit\\<E"};
inline constexpr Wording barEditTip{"修改", "Edit data"};
inline constexpr Wording barDelete{"刪除\\<D", " Del\\<D"};
inline constexpr Wording barDeleteTip{"刪除", "delete data"};
inline constexpr Wording barClose{"離開\\<C", "Quit\\<C"};
inline constexpr Wording barCloseTip{"離開", "Quit"};
inline constexpr Wording barSave{"存檔\\<S", "Save\\<S"};
inline constexpr Wording barSaveTip{"存檔", "Save data"};
inline constexpr Wording barUndo{"還原\\<U", "Undo\\<U"};
inline constexpr Wording barUndoTip{"放棄", "abort data"};
inline constexpr Wording barPrint{"列印\\<P", "Print\\<P"};
inline constexpr Wording barPrintTip{"列印", "Print"};
inline constexpr Wording barAdjust{"調整\\<O", "Modi\\<O"};
inline constexpr Wording barAdjustTip{"劃面及報表調整功能", "Modify the layout"};
inline constexpr Wording barTop{"首筆\\<I", " Top\\<I"};
inline constexpr Wording barTopTip{"最前一筆", "Top data"};
inline constexpr Wording barBack{"上筆\\<J", "Back\\<J"};
inline constexpr Wording barBackTip{"上筆", "Back data"};
inline constexpr Wording barNext{"下筆\\<K", "Next\\<K"};
inline constexpr Wording barNextTip{"下筆", "Next data"};
inline constexpr Wording barEnd{"尾筆\\<L", " End\\<L"};
inline constexpr Wording barEndTip{"最後一筆", " End data"};
inline constexpr Wording barBrowse{"瀏灠\\<M", "Brow\\<M"};
inline constexpr Wording barBrowseTip{"瀏灠", "Brower data"};

inline constexpr Wording choosePictureFile{"請選一張圖形檔:", "Please choose a picture file:"};
inline constexpr Wording sliderScale{"目前刻度", "Scale"};
inline constexpr Wording choosePicture{"選擇", "Choose"};
inline constexpr Wording picturePath{"照片檔名", "ImagePath"};
inline constexpr Wording photoNew{"新增", "New"};
inline constexpr Wording photoChange{"修改", "Modify"};
inline constexpr Wording photoEnlarge{"放大", "Zoom"};
inline constexpr Wording photoSection{"照片處理", "Photo"};

} // namespace words

namespace msg {

using enum MessageKind;

inline constexpr Message notOnFile{Warning, {"此資料不在檔內", "Numbers are not file"}};
inline constexpr Message keyOnFile{Warning, {"此編號已存在檔內", "This number already exists within the file"}};
/// A key field's test that the server did not answer.
inline constexpr Message keyChannelFailed{Warning,
                                          {"無法連接資料通道,請重新執行", "Can not connect the data connection,rerun"}};
inline constexpr Message atFirst{Information, {"已最上一筆", "The first data"}};
inline constexpr Message atLast{Information, {"已最後一筆", "Has been for the last data"}};
inline constexpr Message savedContinueRecord{YesNo, {"存檔完畢!是否繼續", "Save success! To continue"}};
/// Asked with No as the default.
inline constexpr Message confirmDelete{YesNo, {"是否確定刪除?", "Are you sure you deleted?"}};
inline constexpr Message saveFailedRecord{
    Warning, {"存檔不成功!請檢查及重新輸入!(%1)", "Save unsuccessful,please check and re-input!!(%1)"}};
/// A document that another workstation deleted, or one of whose lines changed here it removed.
inline constexpr Message changedElsewhere{
    Warning,
    {"存檔不成功!本筆資料已在其他工作站修改或刪除,請檢視後重新輸入!",
     "Save unsuccessful! Another workstation changed or deleted this record; please look it over and re-input!"}};
inline constexpr Message deleteFailed{Warning, {"存檔不成功!請重存!", "Save unsuccessful re-deposit!"}};
inline constexpr Message listSaveFailed{Warning, {"存檔不成功!請重存!", "Save unsuccessful,please check and re-save!"}};
inline constexpr Message mailSent{Information, {"傳送完成!", "The transfer is complete!"}};
// The forms on the server say some of these as information and some in other words.
inline constexpr Message fileEmptyWarning{Warning, {"檔內無任何資料", "File without any data"}};
/// An empty table when a record is to be changed or deleted: information in Chinese, a warning in English.
inline const Message& fileEmptyNotice(bool english) {
    return english ? fileEmptyWarning : fileEmpty;
}
inline constexpr Message emptyOrAtFirst{Warning,
                                        {"檔內無任何資料或已是最上筆資料", "File without any data or top data"}};
inline constexpr Message emptyOrAtLast{
    Warning, {"檔內無任何資料或已是最後筆資料", "File without any data or Has been for the last data"}};
inline constexpr Message saveFailedRecordNotice =
    failure(Information, {"存檔不成功!請檢查及重新輸入!(%1)", "Save unsuccessful,please check and re-input!!(%1)"});
inline constexpr Message deleteFailedNotice =
    failure(Information, {"存檔不成功!請重存!", "Save unsuccessful re-deposit!"});
inline constexpr Message picturePathTooLong{Warning,
                                            {"照片檔名(%1)超過%2個字元,無法存入,請將圖檔移到系統資料夾下再選",
                                             "The picture's path (%1) is longer than %2 characters and cannot be kept: "
                                             "move the picture into the system's folder and choose it again"}};
inline constexpr Message adjustScriptFaulty{Warning,
                                            {"調整程式%1有誤,請修正", "Adjustment program %1 errors,please modify"}};

} // namespace msg
} // namespace revoz
