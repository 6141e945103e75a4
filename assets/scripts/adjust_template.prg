// {form} 的調整程式 (JavaScript),每次開啟該畫面時執行。
// ooKey 就是畫面;欄位以資料欄位的名稱取得,不分大小寫。去掉行首的 // 即可生效,例如:
//
// ooKey.caption = "新的視窗標題";
// ooKey.fgetkey1.caption = "新的欄位名稱";
// ooKey.xbrowse1.column2.caption = "新的表格欄名";
//
// 可用的屬性:caption visible enabled value forecolor backcolor left top width height
