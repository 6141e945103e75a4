// What the report bar, the preview window and their dialogs say and show.
#pragma once

#include "core/messages.h"

namespace revoz {
namespace words {

inline constexpr Wording conversionWindow{"轉檔處理視窗", "File conversion window"};
inline constexpr Wording fileFormat{"檔案格式:", "Format:"};
inline constexpr Wording fileNameBox{"檔案名稱:", "File Name:"};
inline constexpr Wording generateFile{"產生檔案\\<G", "Generated file\\<G"};
inline constexpr Wording cancel{"取   消\\<C", "Canceled\\<C"};
inline constexpr Wording converting{"轉檔中,請稍後!", "Converting, please wait!"};
/// Before where a written file is, when no program here opens it.
inline constexpr Wording noProgramOpens{"本機沒有可開啟此類檔案的程式。\n", "No program here opens such a file.\n"};
inline constexpr Wording exporting{"資料匯出中,請稍後!", "Exporting, please wait!"};
inline constexpr Wording printing{"列印中,請稍後!", "Printing, please wait!"};
inline constexpr Wording collectingReport{"報表資料整理中,請稍後!....", "Report data compilation, please wait!...."};
inline constexpr Wording choosePrinter{"選擇印表機", "Printer"};
inline constexpr Wording printerName{"印表機名稱", "Name"};
inline constexpr Wording preview{"螢幕預視", "Preview"};
inline constexpr Wording reportPreview{"報表預覽器 V1.0", "Report Preview V1.0"};
inline constexpr Wording leavePrinting{"離開列印", "Quit print"};
// The page range window: the report bar's and the preview window's differ only in English.
inline constexpr Wording pageRangeWindow{"列印頁數選擇視窗", "Print pages to select"};
inline constexpr Wording previewPageRangeWindow{"列印頁數選擇視窗", "Print Pages Select window"};
inline constexpr Wording totalPages{"總頁數:%1", "Total pages:%1"};
inline constexpr Wording printFromPage{"列印頁數:從", "Print page:From"};
inline constexpr Wording toPage{" 至", " to"};
inline constexpr Wording shortcutDescription{"璞洹管理系統執行捷徑 2005.05.10", "System run shortcut 2005.05.10"};

inline constexpr Wording outputKind{"輸出方式", "Output"};
inline constexpr Wording toPrinter{"印表機", "Printer"};
inline constexpr Wording toScreen{"螢光幕", "Screen"};
inline constexpr Wording toFile{"檔  案", "File"};
inline constexpr Wording outputGo{"確 定", "OK"};
inline constexpr Wording outputSetUp{"設 定", "Setup"};
inline constexpr Wording outputEnd{"結 束", "Exit"};

} // namespace words

namespace msg {

using enum MessageKind;

inline constexpr Message pagesSwapped{Information,
                                      {"頁數起迄輸入錯誤,電腦自動調整為從%1 至 %2",
                                       "page number input error,computer automatically replace from%1 to %2"}};
inline constexpr Message exportProgramMade{
    Information,
    {"自生匯出格式檔:prg\\%1.* 已完成,修改格式請至調整功能修改",
     "Automatically generate the export format file:prg\\%1.* Completed, modify the format to adjust the function to "
     "modify"}};
inline constexpr Message exportRawInstead{YesNo,
                                          {"匯出格式檔未製作,檔名:%1  !以原始資料匯出EXCEL",
                                           "Export format file is not produced,filename:%1  !Export raw excel data"}};
inline constexpr Message makeExportProgram{
    YesNo, {"自動產生匯出格式檔:%1", "Automatically generate the export format file:%1"}};
inline constexpr Message writingTextFile{Wait, {"檔案名稱:%1", "Filename:%1"}};
inline constexpr Message textFileWritten{Information, {"檔案名稱:%1  轉檔完成", "Filename:%1  Conversion to complete"}};
inline constexpr Message searchFoundNothing{Information, {"無此資料"}};
inline constexpr Message picturesWritten{Information, {"轉檔完成,共轉%1張,主檔名為:%2.JPG...."}};
/// Shows the pages typed for a conversion, until a key is pressed.
inline constexpr Message pagesToConvert{WaitForKey, {"%1"}};
inline constexpr Message resettingLayouts{Wait, {"整理報表中...請稍候!%1"}};
inline constexpr Message resettingLabels{Wait, {"整理標籤中...請稍候!%1"}};
inline constexpr Message notReset{Warning, {"下列檔案無法重置:\n%1"}};
inline constexpr Message resetDone{Information, {"重置已完成"}};
inline constexpr Message programMissing{Warning, {"程式檔%1未建立,請先建立!"}};
inline constexpr Message saveChangedText{YesNoCancel, {"內容已修改,是否存檔"}};
// The adjust windows.
inline constexpr Message screenScriptMissing{Warning, {"欄位名稱調整檔(%1),不存在"}};
inline constexpr Message exportScriptMissing{Warning, {"匯出檔(%1),不存在"}};
inline constexpr Message desktopScriptMissing{Warning, {"欄位名稱及程式調整檔(%1),不存在"}};
inline constexpr Message pressToCompile{Information, {"請按確定鈕開始編譯程式!"}};
inline constexpr Message compileScript{Information, {"按確定編譯程式%1"}};
inline constexpr Message scriptFaulty{Warning, {"程式%1編寫錯誤,請修正"}};

inline constexpr Message fileWritten{
    YesNo, {"%1檔案已寫入:%2\n是否開啟檔案所在的資料夾?", "%1The file is written:%2\nOpen the folder that holds it?"}};

} // namespace msg
} // namespace revoz
