/*
 * Asks for a file name and page range, cuts those pages out of a finished report and writes them
 * in the format of the chosen Conversion. The Options form returns the name as its result and the
 * range through a string of the caller; convert then builds the excerpt and picks the writer by
 * the conversion's code. A range without pages raises a FileError before a file is written.
 * Pictures go their own way, with one file for each page and their own closing message.
 */
#include "reports/conversion.h"

#include "framework/form.h"
#include "platform/banded/converters.h"
#include "platform/banded/pdf.h"
#include "platform/banded/saved_document.h"
#include "reports/messages.h"
#include "reports/page_range.h"
#include "reports/written_file.h"

#include <QLabel>

namespace revoz {
namespace {

const NumberField target("ctarget", 1), scope("scope", 1);
const TextField outputFile("coutputfile", 240), rangeBox("cpagescope", 7);

class Options : public Form {
public:
    // `pageScope` is written only on confirmation, and the string must outlive the form.
    Options(const Opening& opening, const Conversion& conversion, QString& pageScope)
        : Form(opening, opening.app.pick(words::conversionWindow), UsesData::No) {
        setModal(true);
        adjustable = false;
        auto* hint = static_cast<QLabel*>(note(conversion.hintIn(app)).body());
        hint->setWordWrap(true);
        hint->setFixedSize(470, 80);
        hint->setAlignment(Qt::AlignTop);
        // The order has to fit `listPosition`, which counts from 1: PDF is 3 and JPG is 9.
        const QStringList formats{"Excel", "HTML", "PDF", "Word", "RPD File", "XML File", "TXT", "TIF", "JPG"};
        Editor& range = text(rangeBox).mask("999-999").enabledWhen([this] { return get(scope) == 2; });
        setContent(Section{
            "", Line{choice(target, app.pick(words::fileFormat), formats).readOnly()},
            Line{text(outputFile, app.pick(words::fileNameBox)).width(52)},
            Line{options(scope, {}, {"全部", "頁次:"}).beside(range).beside(note("請輸入頁次範圍,且以一分開(如 5-9)"))},
            Line{hint}});
        set(target, conversion.listPosition);
        set(outputFile, "output." + conversion.code);
        set(scope, 1);
        // An empty scope stands for the whole report. A chosen range left blank becomes `-`, so
        // that it can't be mistaken for that.
        const auto confirm = [this, &pageScope] {
            pageScope = get(scope) == 1 ? "" : get(rangeBox).empty() ? "-" : get(rangeBox).str();
            finish(get(outputFile).trimmed());
        };
        defaultButton = &button(app.pick(words::generateFile), confirm).primary();
        cancelButton = &button(app.pick(words::cancel), [this] { finish(); }).skipsLeaveTest();
        setFooter(Beside{space(), *defaultButton, *cancelButton});
    }
};

Conversion officeFormat(const QString& code, int position, const QString& tip, const char* name) {
    return {code, position, tip, words::officeConversionHint, name};
}

/// One picture for each page, numbered as in the whole report.
void writePictures(Workspace& app, const banded::Document& part, QString name, int firstNumber,
                   const banded::PageProgress& progress) {
    name.remove(".JPG");
    for (std::size_t i = 0; i < part.pages.size(); ++i) {
        // With `output.JPG` and a first page of 5, three pages become `output5.JPG`, `output6.JPG`
        // and `output7.JPG`.
        banded::writeJpeg(part, part.pages[i], app.resolve(name + QString::number(firstNumber + i) + ".JPG"));
        progress(i + 1);
    }
    app.say(msg::picturesWritten, QString("%1").arg(part.pages.size(), 5), name + QString::number(firstNumber));
}

} // namespace

const std::vector<Conversion>& conversions() {
    static const std::vector<Conversion> all{officeFormat("XLS", 1, "轉EXCEL", "Excel"),
                                             officeFormat("DOC", 4, "轉WORD", "WORD"),
                                             {"PDF", 3, "轉英文PDF", words::pdfConversionHint},
                                             officeFormat("HTML", 2, "轉HTML", "HTML"),
                                             {"JPG", 9, "轉JPG", words::pictureConversionHint},
                                             {"TXT", 7, "轉文字檔TXT", words::textConversionHint},
                                             {"RPD", 5, "轉RPD行動報表檔", words::portableConversionHint}};
    return all;
}

void convert(Workspace& app, const Conversion& conversion, const banded::Document& document) {
    QString pageScope;
    const QString name =
        app.show(std::make_unique<Options>(Opening{app, "frmoptions"}, conversion, pageScope)).value_or(Text()).str();
    // Cancelling gives no value and so an empty name, as does a blank file name box; either way
    // nothing is written.
    if (name.isEmpty())
        return;
    const QString& code = conversion.code;
    if (!pageScope.isEmpty() && code != "HTML" && code != "JPG")
        app.say(msg::pagesToConvert, pageScope);
    const auto pages = PageRange::forPreview(pageScope).of(int(document.pages.size()));
    // Without a usable range the part stays an empty document, which the check below turns into
    // the error.
    const banded::Document part = pages ? banded::excerpt(document, pages->first, pages->last) : banded::Document();
    const Path file = app.resolve(name);
    if (part.pages.empty())
        throw FileError(file, "頁次超出範圍,未產生檔案");

    {
        // The block ends the progress display before tellWritten gives its message.
        const Progress progress(app.dialogs, app.pick(words::converting));
        // Goes to the PDF and picture writers, which report page by page; the other formats are
        // written without a page count.
        const auto report = [&](std::size_t done) {
            progress.show(std::int64_t(done), std::int64_t(part.pages.size()));
        };
        // The last branch takes every code not named before it, which from the list above is RPD,
        // so a new conversion needs its own branch or it is written by saveDocument.
        if (code == "XLS")
            banded::writeWorkbook(part, file, app.marks.dateStyle());
        else if (code == "DOC")
            banded::writeRichText(part, file);
        else if (code == "PDF")
            banded::writePdf(part, file, report);
        else if (code == "HTML")
            banded::writeHtml(part, file);
        else if (code == "TXT")
            banded::writePlainText(part, file);
        else if (code == "JPG")
            return writePictures(app, part, name, pages->first, report); // which names its pictures itself
        else
            banded::saveDocument(part, file);
    }
    tellWritten(app, file);
}

} // namespace revoz
