// The twenty mark strings: switches and small values, each at its fixed byte position. This file is the one place
// where a position's number stands; code asks by name.
#pragma once

#include "platform/values/value.h"

#include <array>

namespace revoz {

/// A place in a mark string. String '1' is `_xsysmark`; the others are named by their suffix.
struct Mark {
    char string;
    int start;
    int width = 1;

    /// The nth (from 0) of a run of equal places.
    constexpr Mark operator[](int n) const { return {string, start + n * width, width}; }
};

namespace mark {

constexpr Mark serverNavigation{'1', 21};
constexpr Mark renumberLines{'1', 26};
constexpr Mark hideBrowse{'1', 29};
constexpr Mark dateStyle{'1', 31};
constexpr Mark statusBar{'1', 38};
constexpr Mark rights{'1', 40};
constexpr Mark printerChoice{'1', 60};
constexpr Mark keyTestByQuery{'1', 61};
constexpr Mark keepInputOnFailure{'1', 64};
constexpr Mark softDelete{'1', 76};
constexpr Mark spreadsheetVisible{'1', 77};
constexpr Mark oldReportFileType{'1', 58};
constexpr Mark oldReportAsksPages{'1', 78};
constexpr Mark upperCaseKeys{'1', 80};
/// How often a server transaction switch is tried; blank or 0 for 20.
constexpr Mark transactionTries{'1', 81, 3};
constexpr Mark ownPageSetup{'1', 85};
constexpr Mark keepLayoutPaper{'1', 92};
/// How often a server lookup is tried; blank or 0 for no limit.
constexpr Mark lookupTries{'1', 101, 3};
constexpr Mark changeLog{'1', 104};
constexpr Mark versionCheck{'1', 105};
constexpr Mark showMarkComparison{'1', 107};
constexpr Mark hideExport{'1', 108};
constexpr Mark hideAdjust{'1', 111};
constexpr Mark pageCountMethod{'1', 112};
constexpr Mark noQuestionAfterSave{'1', 113};
constexpr Mark customPictures{'1', 115};
constexpr Mark quantityDecimals{'1', 250};
constexpr Mark priceDecimals{'1', 251};
constexpr Mark amountDecimals{'1', 252};
constexpr Mark ledgerFolder{'1', 253, 20};
constexpr Mark salesFolder{'1', 273, 20};
/// Eight codes, debit then credit: payable cheques, receivable cheques, payable cashings, receivable cashings.
constexpr Mark voucherItems{'1', 293, 8};
constexpr Mark bankNumbering{'1', 373};

// Five of each: the user-defined fields.
constexpr Mark customerCaptions{'2', 256, 8};
constexpr Mark customerShown{'2', 296};
constexpr Mark supplierCaptions{'2', 301, 8};
constexpr Mark supplierShown{'2', 341};

constexpr Mark itemReportDecimals{'3', 242};
constexpr Mark voucherNumbering{'3', 243};
constexpr Mark forecastNumbering{'3', 303};
constexpr Mark forecastInReports{'3', 308};

constexpr Mark callerId{'5', 1};
constexpr Mark telephonyFolder{'5', 2, 40};
constexpr Mark extensionSource{'5', 42};
constexpr Mark extension{'5', 43, 5};
constexpr Mark answerCalls{'5', 48};
constexpr Mark messageNumbering{'5', 49};
constexpr Mark messageStart{'5', 50};
constexpr Mark sms{'5', 51};
constexpr Mark smsGateway{'5', 52};
constexpr Mark smsAccount{'5', 53, 20};
constexpr Mark smsPassword{'5', 73, 20};
constexpr Mark mail{'5', 93};
constexpr Mark mailShowsWindow{'5', 94};
constexpr Mark todo{'5', 95};
constexpr Mark todoNumbering{'5', 97};
constexpr Mark todoStart{'5', 98};

constexpr Mark pictureFolder{'0', 1, 40};
constexpr Mark logoPicture{'0', 41, 10};
constexpr Mark bannerPicture{'0', 51, 10};
constexpr Mark english{'0', 97};
constexpr Mark keyboardLayouts{'0', 129};

} // namespace mark

class Marks {
public:
    /// The strings in their usual order.
    static constexpr std::string_view suffixes = "1234567890abcdefghij";
    static constexpr int length = 500;

    /// What a new installation starts with.
    static Marks fresh();
    /// "_xsysmark", "_xsysmark2", ...
    static QString nameOf(char string);
    /// Gives strings that were saved short or empty their length.
    void normalise();

    /// The bytes; a slice of them can cut a character.
    std::string& string(char suffix);
    const std::string& string(char suffix) const;

    char at(Mark place) const;
    bool isOn(Mark place) const { return at(place) == '1'; }
    /// A digit's value; 0 for anything else.
    int digit(Mark place) const;
    /// Trimmed. A place that is all "0", as strings are filled, holds no text.
    Text text(Mark place) const;
    void put(Mark place, char value);
    void put(Mark place, const Text& value);

    DateStyle dateStyle() const;
    /// A blank position shows Taiwan dates too, but numbers documents by the calendar year.
    bool numbersByTaiwanYear() const { return at(mark::dateStyle) == '0'; }
    int amountDecimals() const { return std::min(digit(mark::amountDecimals), 4); }
    bool rightsOn() const { return isOn(mark::rights); }
    bool english() const { return at(mark::english) == '!'; }
    bool renumbersLines() const { return at(mark::renumberLines) == '0'; }
    bool hidesBrowse() const { return at(mark::hideBrowse) == '!'; }
    bool hidesExport() const { return at(mark::hideExport) == '!'; }
    bool hidesAdjust() const { return isOn(mark::hideAdjust); }
    bool asksAfterSave() const { return !isOn(mark::noQuestionAfterSave); }
    bool checksVersion() const { return at(mark::versionCheck) == '0'; }
    bool countsForecastLines() const { return at(mark::forecastInReports) == '0'; }
    bool switchesKeyboardLayout() const { return at(mark::keyboardLayouts) == '!'; }

    // By number, for scripts and the console. Blanks are kept.
    std::string getmark(int start, int count) const { return getNmark("", start, count); }
    std::string get2mark(int start, int count) const { return getNmark("2", start, count); }
    std::string getNmark(std::string_view suffix, int start, int count) const;
    /// The same strings with stars in place of the password, for whatever shows them.
    Marks masked() const;

    bool operator==(const Marks&) const = default;

private:
    std::array<std::string, suffixes.size()> strings_;
};

} // namespace revoz
