/*
 * Lays out an ordered line as fixed-width Big5 text and sends it to the customer display.
 * dishPoleLines picks one of three forms: English, two plain lines, or three double-width lines.
 * poleMessage joins the lines behind the clearing character, and showOnPole tries the port before
 * sending. The lines are joined without a separator, so their padding alone decides where the next
 * one starts on the display.
 */
#include "pos/rules/pole_display.h"

#include "pos/rules/messages.h"

namespace revoz::pos {

namespace {

// A negative count becomes 0; passed on to std::string it would turn into a huge size and throw.
std::string blanks(int count) {
    return std::string(std::max(count, 0), ' ');
}

/// Cut or padded to exactly `width` cells.
std::string fitted(const std::string& big5, int width) {
    return Text::fromBytes(big5).padded(width);
}

// Each half-width character becomes a full-width one of two cells, so text meant for this is
// measured in half the display's width.
std::string wide(const std::string& ascii) {
    return big5::encode(widenHalfWidth(big5::decode(ascii)));
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string fixedNumber(Decimal value, int width, int decimals) {
    std::string digits = value.fixed(decimals);
    return int(digits.size()) >= width ? digits : blanks(width - int(digits.size())) + digits;
}

std::vector<std::string> dishPoleLines(const DishPoleLayout& layout, const Text& name, Decimal quantity, Decimal amount,
                                       Decimal total, const Decimals& decimals) {
    const int n = layout.width;
    const std::string qty = fixedNumber(quantity, 5, decimals.quantity);
    const std::string amt = fixedNumber(amount, 7, decimals.amount);
    if (layout.english) {
        const std::string price = trimmed(amt);
        const std::string sum = trimmed(fixedNumber(total, 14, decimals.amount));
        // In layout 1 the total is right-aligned within half the width: with 30 cells it ends at
        // cell 15.
        const int totalWidth = layout.layout == '1' ? n / 2 : n;
        std::string totalLine = "TOTAL:" + blanks(totalWidth - 6 - int(sum.size())) + sum;
        if (layout.layout == '2')
            totalLine += blanks(2 * n);
        return {"PRICE:" + blanks(n - 6 - int(price.size())) + price, totalLine};
    }
    // The 14 cells kept free are "X", 5 for the quantity, a blank and 7 for the amount; a 30-cell
    // line leaves 16 for the name.
    const std::string nameField = name.padded(std::max(n - 14, 0));
    if (layout.layout == '0') {
        const std::string sum = trimmed(fixedNumber(total, 14, decimals.amount));
        const std::string subtotal = big5::encode(QString::fromUtf8(words::subtotal.chinese));
        return {fitted(nameField + "X" + qty + " " + amt, n),
                fitted(subtotal + blanks(n - int(subtotal.size()) - int(sum.size())) + sum, n)};
    }
    const std::string sum = fixedNumber(total, 7, decimals.amount);
    const std::string wideSubtotal = big5::encode(QString::fromUtf8(words::subtotalWide.chinese));
    // Widening can double the name field, so it is cut back to one line. In layout 2 the padding
    // to 2n then leaves the second half blank.
    const std::string nameLine = Text::fromBytes(wide(nameField)).cut(n).bytes();
    // The padding is counted before widening: for n = 30 it is 1 + 5 + 2 + 7 = 15 characters,
    // which fill 30 cells. The subtotal line takes 3 off for its own three wide characters.
    return {fitted(nameLine, layout.layout == '2' ? 2 * n : n), fitted(wide("X" + qty + blanks(n / 2 - 13) + amt), n),
            fitted(wideSubtotal + wide(blanks(n / 2 - 3 - int(sum.size())) + sum), n)};
}

std::string poleMessage(const std::vector<std::string>& lines) {
    std::string message(1, '\x0c');
    for (const std::string& line : lines)
        message += line;
    return message;
}

bool showOnPole(SerialPort& serial, int port, const std::vector<std::string>& lines) {
    serial.port = port;
    if (!serial.open())
        return false;
    // The open above only probes the port; it is closed again before sendToPort is given the same
    // port.
    serial.close();
    return sendToPort(serial, port, poleMessage(lines));
}

} // namespace revoz::pos
