/*
 * Builds a mail message as text: headers first, then the body, and with an attachment a multipart
 * message holding both. Body and attachment go through base64, so their bytes cannot disturb the
 * lines around them.
 */
#include "platform/os/desktop/desktop.h"
#include "platform/os/desktop/programs.h"

#include "platform/os/files.h"

#include <QUrl>

#include <algorithm>

namespace revoz {
namespace {

QByteArray base64Lines(const QByteArray& bytes) {
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    // 76 characters is the longest base64 line MIME allows: 100 bytes encode to 136 characters,
    // giving lines of 76 and 60.
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + '\n';
    return lines;
}

/// A header text in encoded words, each short enough for a line and holding whole characters.
QByteArray encodedWords(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    QByteArrayList words;
    // Counted in code points, so no surrogate pair is split. Eleven of at most 4 bytes make 44
    // bytes, or 60 in base64; with the 12 characters around them that is 72, within the limit of
    // 75.
    for (qsizetype at = 0; at < characters.size(); at += 11) {
        const std::u32string word(characters.begin() + at, characters.begin() + std::min(at + 11, characters.size()));
        words << "=?UTF-8?B?" + QString::fromStdU32String(word).toUtf8().toBase64() + "?=";
    }
    // The space after each break marks a continued header line; readers drop it between encoded
    // words.
    return words.join("\n ");
}

} // namespace

void requireSingleLineHeaders(const Mail& mail) {
    if (holdsControlCharacter(mail.recipient) || holdsControlCharacter(mail.subject))
        throw MailRefused("收件人及主旨不可含有換行或控制字元");
}

QByteArray mimeMessage(const Mail& mail) {
    requireSingleLineHeaders(mail);
    const QByteArray head =
        "To: " + mail.recipient.toUtf8() + "\nSubject: " + encodedWords(mail.subject) + "\nMIME-Version: 1.0\n";
    const QByteArray text = "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: base64\n\n" +
                            base64Lines(mail.body.toUtf8());
    if (mail.attachment.empty())
        return head + text;

    const QByteArray name = QUrl::toPercentEncoding(QString::fromStdString(mail.attachment.filename().string()));
    // The boundary cannot turn up inside a part, since base64 has no underscore.
    return head + "Content-Type: multipart/mixed; boundary=\"=_part\"\n\n--=_part\n" + text +
           "--=_part\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n"
           "Content-Disposition: attachment; filename*=UTF-8''" +
           name + "\n\n" + base64Lines(QByteArray::fromStdString(readFile(mail.attachment))) + "--=_part--\n";
}

} // namespace revoz
