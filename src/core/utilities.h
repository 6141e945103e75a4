// Small services, most of them for the scripts and layouts that users write.
#pragma once

#include "core/context.h"

namespace revoz {

/// Tests the check digit of a business number (kind "C") or a personal identity number ("P").
bool chkid(const QString& kind, const QString& number);

/// Whole dollars in capital numerals, as on a cheque: "壹仟貳佰參拾肆圓整". A zero digit writes nothing.
QString capprice(Decimal amount);

/// Writes a number in code. The code's characters stand for 0 to 9, the point, plus and minus.
QString ntop(Decimal number, const QString& code, int decimals);

/// Opens a message in the workstation's mail program, for the user to send. Any part can be blank. Throws Error.
void qzmail(Context& context, const QString& recipient, const QString& subject, const QString& body,
            const QString& attachment);

/// The same with only a recipient, or nothing; a failure is told in a box.
void startMail(Context& context, const QString& recipient = {});

void bellbox(Context& context, const QString& waveFile);

} // namespace revoz
