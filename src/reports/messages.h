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

// The conversions' hints under the file name; %1 is the program the file is for.
inline constexpr Wording officeConversionHint{
    "%1轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,"
    "可以減少頁數或資料量減少發生,或以資料匯出方式進行",
    "%1 Conversion information or system computer environment, such as the size of the memory or statements "
    "typesetting, some inaccuracies, you can reduce the number of pages or the amount of data to reduce "
    "the occurrence or export data"};
inline constexpr Wording pdfConversionHint{
    "本功能為簡易版,PDF僅支援英文字及英文版文件,可選購晟禾PDF轉檔套件",
    "This function is a simplified version of PDF supports only English words and English versions of files, "
    "optional  PDF file conversion kit"};
inline constexpr Wording pictureConversionHint{
    "本功能為簡易版,JPG轉檔因電腦環境有雜訊干擾或記憶體不足,會造成轉檔雜訊,可利用小畫家等圖形編輯軟體去除,"
    "或選購晟禾圖檔轉檔套件",
    "This function is a simple version, JPG file conversion computer environment noise interference or lack of "
    "memory, will cause the "
    "transcoding noise, can be used to the Paint graphics editing software to remove, or buy drawing file "
    "conversion kit"};
inline constexpr Wording textConversionHint{
    "轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊",
    "Turn text file header description field order, and content information of non-aligned bit, data content"};
inline constexpr Wording portableConversionHint{
    "RPD檔為行動報表檔,可由晟禾報表預覽工具開啟及列印,大幅提高報表的可攜性及保密性",
    "An RPD file is a portable report that the stand-alone viewer opens and prints. It makes reports far more "
    "portable and confidential"};

// The report bar's buttons, and the tip of the one that prints.
inline constexpr Wording barPrintReport{"印表列印\\<W", "Print\\<W"};
inline constexpr Wording barPrintReportTip{
    "按左鍵列印至印表機,按右鍵可選擇列印頁數",
    "Press the left button to print to a printer, right-click to select print pages"};
inline constexpr Wording barPreview{"螢幕預視\\<V", "Preview\\<V"};
inline constexpr Wording barConvert{"報表轉檔\\<T", "Convert\\<T"};
inline constexpr Wording barExit{"結束離開\\<H", "Exit\\<H"};
inline constexpr Wording barExport{"資料匯出\\<E", "DataExprot\\<E"};
inline constexpr Wording barAdjustReport{"程式調整\\<G", "Modify\\<G"};
inline constexpr Wording barPrinterSetUp{"印表機設定\\<X", "Print Set\\<X"};

// The rows that describe the printer and its page: Chinese(English), or English alone where no Chinese is given.
inline constexpr Wording printerPaperWidth{"紙張寬", "Paper width"};
inline constexpr Wording printerPaperHeight{"紙張高", "Paper height"};
inline constexpr Wording printerMinMarginLeft{"最小左邊界", "MinMargin left"};
inline constexpr Wording printerMinMarginTop{"最小上邊界", "MinMargin top"};
inline constexpr Wording printerMinMarginRight{"最小右邊界", "MinMargin right"};
inline constexpr Wording printerMinMarginBottom{"最小下邊界", "MinMargin bottom"};
inline constexpr Wording printerMarginLeft{"左邊界", "Margin left"};
inline constexpr Wording printerMarginTop{"上編界", "Margin top"};
inline constexpr Wording printerMarginRight{"右編界", "Margin right"};
inline constexpr Wording printerMarginBottom{"下編界", "Margin bottom"};
inline constexpr Wording printerDeviceName{"印表機名稱", "Device name"};
inline constexpr Wording printerFormName{"紙張名稱", "Form name"};
inline constexpr Wording printerDriverVersion{"驅動程式版本", "Driver version"};
inline constexpr Wording printerStructureSize{"", "DEVMODE structure size"};
inline constexpr Wording printerOrientation{"方向性", "Orientation"};
inline constexpr Wording printerPaperSize{"頁號", "Paper size"};
inline constexpr Wording printerPaperLength{"紙張長", "Paper length"};
inline constexpr Wording printerScale{"度量", "Scale"};
inline constexpr Wording printerCopies{"列印份數", "Copies"};
inline constexpr Wording printerDefaultSource{"預設來源", "Default source"};
inline constexpr Wording printerPrintQuality{"列印品質", "Print quality"};
inline constexpr Wording printerYResolution{"Y解析度", "Y resolution"};
inline constexpr Wording printerMediaType{"媒體", "Media type"};
inline constexpr Wording printerDitheringType{"", "Ditherting type"};
inline constexpr Wording printerDeviceDriverName{"驅動程式", "Device driver name"};
inline constexpr Wording printerOutputPort{"輸出埠", "Output port"};
inline constexpr Wording printerIsDefault{"預設印表機", "The printer is default"};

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
// The designer.
inline constexpr Message itemsOffTheirBand{
    Warning, {"下列項目超出區段或紙張,列印時無法完整印出,已移到區段內最近處並以紅框標示,存檔後即可完整印出:\n%1"}};
inline constexpr Message itemsLeftOut{Warning, {"已存檔,但下列項目超出區段或紙張,列印時無法完整印出:\n%1"}};
// The adjust windows.
inline constexpr Message screenScriptMissing{Warning, {"欄位名稱調整檔(%1),不存在"}};
inline constexpr Message exportScriptMissing{Warning, {"匯出檔(%1),不存在"}};
inline constexpr Message desktopScriptMissing{Warning, {"欄位名稱及程式調整檔(%1),不存在"}};
inline constexpr Message pressToCompile{Information, {"請按確定鈕開始編譯程式!"}};
inline constexpr Message compileScript{Information, {"按確定編譯程式%1"}};
inline constexpr Message scriptFaulty{Warning, {"程式%1編寫錯誤,請修正"}};

inline constexpr Message fileWritten{
    YesNo, {"%1檔案已寫入:%2\n是否開啟檔案所在的資料夾?", "%1The file is written:%2\nOpen the folder that holds it?"}};
inline constexpr Message fileWrittenThere{Information, {"%1檔案已寫入:%2", "%1The file is written:%2"}};

} // namespace msg
} // namespace revoz
