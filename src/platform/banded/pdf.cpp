/*
 * Draws a document into a PDF held in memory and hands the bytes to replaceFile only once painting
 * has succeeded, so that failed painting leaves the target untouched.
 */
#include "platform/banded/pdf.h"

#include "platform/banded/page_painter.h"
#include "platform/os/files.h"

#include <QBuffer>
#include <QPdfWriter>

namespace revoz::banded {

void writePdf(const Document& document, const Path& file, const PageProgress& progress) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setTitle(document.title);
    writer.setPageLayout(pageLayoutOf(document));
    if (!paintPages(document, writer, progress))
        throw FileError(file, "無法產生PDF檔");
    replaceFile(file, {bytes.data().constData(), std::size_t(bytes.size())});
}

} // namespace revoz::banded
