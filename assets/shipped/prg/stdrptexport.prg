// 匯出程式 (JavaScript):把報表的所有欄位列入試算表。可依需要修改。
// 欄位設定:類別(S 加總),小數位數,欄寬,字型及樣式,字級,保留,標題,欄位名稱或運算式
// 例如:cFldtype1 = "S,0,  14,21,10,  ,票面金額,amount";

var columns = afields();
var nfieldn = columns.length;
for (var i = 0; i < nfieldn; i++) {
    var column = columns[i];
    var width = ("    " + Math.min(Math.max(column.width, 10) + 1, 40)).slice(-4);
    var summed = column.type == "N" && column.decimals > 1;
    this["cFldtype" + (i + 1)] =
        (summed ? "S," : "C,") + Math.min(column.decimals, 9) + "," + width + ",21,10,  ," + column.name + "," + column.name;
}

var nmidcol = Math.min(4, nfieldn); // 標題所在的欄
var cfunction = "資料匯出";
var nheadline = 0;
var ncontentline = 1;
var nlinetype = 3;
var cEndprg = "*"; // 最後加上總計
eprint();
