// The listing routines that export programs call. eprint() writes the rows, from the current one on, into a new
// workbook. It is steered by the caller's global variables, whose names are the established ones.
//
// A column layout is "S,0,  14,21,10,  ,caption,expression": kind (S or T summed, X hidden), decimals, width, font and
// style digits, size, two unused places. A cell text is "#21,10,value#...#", where the value is NULL, $number, @text,
// !date or an expression, and a cell of only "@" gets only its borders. A hook is a function, or a program's name.

var nrow = 1, ncounter = 0, nsubcounter = 0, nsubno = 0, npage = 0, cexitmark = "", csavedata = "";
var asubsum = [], atotsum = [];
var excelon, exceloff, listdata, listtitle, eprint, eprint_s, eprint_e, eprint_l;

(function (globals) {
    const fonts = { 1: "標楷體", 2: "新細明體", 3: "GRAMAN" };
    const pick = (chinese, english) => getNmark("0", 97, 1) == "!" ? english : chinese;
    const compiled = new Map();

    function evaluate(expression) {
        if (!compiled.has(expression))
            compiled.set(expression, new Function("return (" + expression + ")"));
        return compiled.get(expression)();
    }

    /// False when the hook is not set.
    function runHook(name, standard) {
        const hook = globals[name];
        if (!hook)
            return false;
        if (hook == "*" && standard)
            standard();
        else if (typeof hook == "function")
            hook();
        else if (typeof globals[hook] == "function")
            globals[hook]();
        else
            runprg(hook);
        return true;
    }

    /// Null, after saying so, when a column layout is malformed.
    function readColumns() {
        const columns = [];
        for (let n = 1; n <= nfieldn; n++) {
            const column = String(globals["cFldtype" + n]), parts = column.split(",");
            if (parts.length < 8) {
                msgbox(pick("D欄位設定格式錯誤!", "DField is set to the malformed!") + column);
                return null;
            }
            columns.push({
                summed: "ST".includes(column[0]), decimals: Number(parts[1]), look: parts[3] + "," + parts[4],
                width: column[0] == "X" ? 0.01 : Number(parts[2]) || 8.38, caption: parts[6], expression: parts.slice(7).join(",")
            });
        }
        return columns;
    }

    function lookOf(digits) {
        if (!fonts[digits[0]] || !"123".includes(digits[1]))
            return {};
        return { font: fonts[digits[0]], bold: digits[1] == "2", italic: digits[1] == "3", size: Number(digits.substr(3, 2)) || 11 };
    }

    function valueOf(text) {
        switch (text == "NULL" ? "N" : "$@!".includes(text[0]) ? text[0] : "") {
        case "N": return "";
        case "$": return Number(text.slice(1));
        case "@": return text.slice(1);
        case "!": return ctod(text.slice(1));
        default: return evaluate(text);
        }
    }

    function titleRow(column, text, size, more) {
        putCell(nrow++, column, text, Object.assign({ font: fonts[1], size: size }, more));
    }

    function sumRow(cells, sums, lineType) {
        readColumns().slice(cells.length).forEach(column =>
            cells.push(column.look + (column.summed ? ",$" + sums[cells.length + 1] : ",NULL")));
        listdata(nfieldn, "#" + cells.join("#") + "#", lineType);
    }

    const counted = count => String(count).padStart(4) + pick(" 筆", " records");

    excelon = function () {
        newSheet();
        nrow = 1;
    };

    exceloff = function (visible) {
        runHook("cEndprg", eprint_e);
        if (visible == "1")
            showSheet();
        for (const name of ["cTitleprg", "cFuncprg", "cHeadprg", "cContentprg", "cSubtotprg", "cSubmark", "cEndprg"])
            globals[name] = "";
    };

    listdata = function (count, cellText, lineType = 1) {
        const cells = cellText.split("#").slice(1), type = lineType == -99 ? 0 : Math.abs(lineType);
        for (let n = 1; n <= count && cells[n - 1]; n++) {
            const cell = cells[n - 1], look = cell == "@" ? {} : lookOf(cell);
            look.wraps = lineType < 0;
            look.borders = { 1: [1, 1, 0, 0], 2: [+(n == 1), +(n == count), 1, 1], 3: [1, 1, 1, 1], 4: [0, 0, 1, 1], 7: [0, 0, 1, 0], 8: [0, 0, 0, 1] }[type] || [];
            putCell(nrow, n, cell == "@" ? "" : valueOf(cell.slice(6)), look);
        }
        if (type != 0)
            putCell(nrow, count + 1, " ", {}); // keeps a long text out of the next cell
        nrow++;
    };

    listtitle = function () {
        if (!runHook("cTitleprg")) {
            titleRow(nmidcol, _xtitle.trim(), 18, { bold: true, centred: true });
            if (_xaddress.trim())
                titleRow(nmidcol, _xaddress.trim() + "     TEL:" + _xtel.trim() + "     FAX:" + _xfax.trim(), 9, { centred: true });
            titleRow(1, "列印日期:" + dtoc(_xtoday) + "/頁次:" + npage, 10);
        }
        if (!runHook("cFuncprg"))
            titleRow(nmidcol, cfunction, 14, { bold: true, centred: true });
        for (let n = 1; n <= nheadline; n++) {
            const line = String(globals["cHead" + n]);
            titleRow(1, line.replace(/^!/, ""), 11, { wraps: line[0] == "!" });
        }
        if (!(nheadline > 0))
            runHook("cHeadprg");
        if (!(ncontentline > 0))
            return void runHook("cContentprg");
        (readColumns() || []).forEach((column, i) =>
            putCell(nrow, i + 1, column.caption, Object.assign({ font: fonts[1], borders: [1, 1, 2, 2] }, lookOf(column.look))));
        nrow++;
    };

    eprint_s = () => sumRow(["@", readColumns()[1].look + ",@" + pick("小計:共", "Subtotal:") + counted(nsubcounter)], asubsum, nlinetype == 0 ? 0 : 2);
    eprint_e = () => sumRow([readColumns()[0].look + ",@" + pick("總計:共", "Total:") + counted(ncounter)], atotsum, 2);
    eprint_l = () => listdata(7, "#@#10,10,ctmname#@#@#@#@#@#", 2);

    eprint = function () {
        const columns = readColumns();
        if (!columns)
            return;
        msgbox(pick("CMS.Excel資料轉檔中,請稍待...........", "CMS.Excel please wait for data conversion...."));
        excelon();
        columns.forEach((column, i) => setColumnWidth(i + 1, column.width));
        const zeros = () => new Array(columns.length + 1).fill(0), groupKey = () => String(evaluate(columns[0].expression));
        const grouped = Number(globals.cSubmark) || 0;
        ncounter = nsubcounter = nsubno = 0;
        asubsum = zeros();
        atotsum = zeros();
        let key = groupKey();
        listtitle();
        while (!eof() && cexitmark != "1" && !(globals.cEndstatus && evaluate(cEndstatus))) {
            ncounter++;
            const repeated = nsubcounter++ > 0 ? grouped : 0;
            csavedata = "#" + columns.map((column, i) => column.look + "," + (i < repeated ? "NULL" : column.expression)).join("#") + "#";
            runHook("cPlistprg");
            listdata(nfieldn, csavedata, nlinetype);
            runHook("cListprg");
            columns.forEach((column, i) => {
                const value = column.summed ? parseFloat(evaluate(column.expression)) || 0 : 0;
                for (const sums of value ? [asubsum, atotsum] : [])
                    sums[i + 1] = addRounded(sums[i + 1], value, column.decimals);
            });
            skip();
            if (grouped && (eof() || groupKey() != key)) {
                nsubno++;
                runHook("cSubtotprg", eprint_s);
                key = groupKey();
                asubsum = zeros();
                nsubcounter = 0;
            }
        }
        exceloff("1");
        cexitmark = "";
    };
})(this);
