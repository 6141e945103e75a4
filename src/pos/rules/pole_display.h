// The text a customer pole display shows for the line just ordered. The display counts cells: a Chinese character
// takes two, and the lines are sent as Big5 after the character 12, which clears it.
#pragma once

#include "platform/serial/serial_port.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"
#include "pos/rules/sale.h"

#include <string>
#include <vector>

namespace revoz::pos {

/// A number right-aligned in `width` cells; one too wide is written whole.
std::string fixedNumber(Decimal value, int width, int decimals);

/// How the dish buttons drive the display.
struct DishPoleLayout {
    char layout = '0'; ///< "0" two lines; "1" three double-width lines; "2" as "1", the name line twice as wide
    bool english = false;
    int width = 30; ///< cells a line
};

/// The lines for a dish line: its name, quantity and amount, and the sale's total.
std::vector<std::string> dishPoleLines(const DishPoleLayout& layout, const Text& name, Decimal quantity, Decimal amount,
                                       Decimal total, const Decimals& decimals);

/// The bytes of one message: the clearing character, then the lines in turn.
std::string poleMessage(const std::vector<std::string>& lines);

/// Shows the lines on the display at `port`: the port is tried first, and a port that cannot be opened gets
/// nothing, without a word, since the sale goes on without its display.
bool showOnPole(SerialPort& serial, int port, const std::vector<std::string>& lines);

} // namespace revoz::pos
