/*
 * Pins down the value types and number pictures that the tables and forms rest on. Text is
 * compared, cut and searched as Big5 while never splitting a character, Decimal calculates exactly
 * and rounds halves away from zero, and Date knows an empty value and four ways of writing. In
 * parsing, blank input gives the zero or empty value, while unreadable input gives no value at
 * all.
 */
#include "platform/values/picture.h"
#include "support/testing.h"

namespace revoz {
namespace {

TEST(Text, GoesByBig5BytesWithoutTrailingBlanks) {
    EXPECT_EQ(Text("許A").bytes(), "\xB3\\A");
    EXPECT_EQ(Text("AB  "), Text("AB"));
    EXPECT_NE(Text(" AB"), Text("AB"));
    EXPECT_LT(Text("AB"), Text("AB1"));
    EXPECT_LT(Text("z"), Text("一"));
    EXPECT_LT(Text("丁"), Text("七")); // Unicode has them the other way round
}

TEST(Text, ACutNeverHalvesACharacter) {
    // A and 許 take 3 bytes and the next character would make 5, so one byte of the 4 stays unused.
    EXPECT_EQ(Text("A許功蓋").cut(4), "A許");
    EXPECT_EQ(Text("A許功蓋").cut(5), "A許功");
    // Only one character fits into 3 bytes, and a blank fills the rest.
    EXPECT_EQ(Text("許功").padded(3), "\xB3\\ ");
    EXPECT_EQ(Text("許").cut(1), "");
}

TEST(Text, SearchesSeeCharactersAndNoWildcards) {
    // W, j, the underscore and the backslash are each the second byte of a character in the text
    // beside them, so a search by bare bytes would find them. An empty part is found even in an
    // empty text.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"台灣", "W", false},  {"大同", "j", false}, {"台北", "_", false},   {"許", "\\", false},
        {"ABC", "A%", false},  {"ABC", "b", false},  {"台北市", "北", true}, {"O'Neil 5%", "5%", true},
        {"O'Neil", "'", true}, {"", "", true}};
    for (const auto& [text, part, expected] : cases)
        EXPECT_EQ(Text(text).contains(part), expected) << text << " / " << part;
    EXPECT_TRUE(Text("台北市").beginsWith("台北"));
    // Half a character is no beginning, although the bytes agree.
    EXPECT_FALSE(Text("許").beginsWith(Text::fromBytes("\xB3")));
}

TEST(Text, KeepsUserDefinedCharactersAndRefusesWhatBig5Lacks) {
    // These codes lie in the user-defined ranges of Big5 and must survive the way to Unicode and
    // back.
    const Text own = Text::fromBytes("\xFA\x40\x81\x41");
    EXPECT_EQ(Text(own.str()), own);
    EXPECT_THAT(errorOf([] { Text("简体"); }), HasSubstr("简"));
    // The character takes two UTF-16 units, and the message has to show it whole.
    EXPECT_THAT(errorOf([] { Text("a😀"); }), HasSubstr("😀"));
    EXPECT_EQ(foldFullWidth("１２３．Ａ　許"), "123.A 許");
}

TEST(Decimal, AddsExactlyFarBeyondAFieldsWidth) {
    Decimal total;
    for (int i = 0; i < 1'000'000; ++i)
        total += "999999999.9999"_dec;
    // The sum is 999,999,999,999,900 with no error gathered over a million additions.
    EXPECT_EQ((total * 1000).fixed(4), "999999999999900000.0000");
    EXPECT_EQ("0.1"_dec + "0.2"_dec, "0.3"_dec);
    EXPECT_EQ((Decimal(2) / 3).plain(), "0.66666667");
    // The square would have about 30 digits; it is refused, not silently wrapped.
    EXPECT_THROW(total * total, ValueTooWide);
    EXPECT_THROW(total / 0, Error);
}

TEST(Decimal, RoundsHalvesAwayFromZero) {
    // -0.004 becomes zero and loses its sign, and 999.995 carries into a new group of digits.
    const std::tuple<Decimal, int, const char*> cases[] = {
        {"2.5"_dec, 0, "3"},       {"-2.5"_dec, 0, "-3"},          {"1.005"_dec, 2, "1.01"},
        {"-0.004"_dec, 2, "0.00"}, {"999.995"_dec, 2, "1,000.00"}, {-123456, 0, "-123,456"},
        {"0.05"_dec, 4, "0.0500"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(value.grouped(decimals), text);
    // The double is slightly above 0.3, and the conversion drops that remainder.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2), "0.3"_dec);
}

TEST(Decimal, ReadsOnlyNumbers) {
    EXPECT_EQ(Decimal::parse("   -.50 "), "-0.5"_dec);
    EXPECT_EQ(Decimal::parse("    "), Decimal());
    // Text with asterisks, inner blanks or too many digits gives no value, unlike blank text,
    // which is zero.
    for (const char* text : {"*****", "1 2", "1.2.3", "12a", "--1", "123456789012345678901234567890"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(Pictures, HaveTheirOddWidths) {
    // The asked width is not always the resulting one: 14 without decimals gives 14 characters, 14
    // with one decimal gives 15, and 15 with two gives 16.
    EXPECT_EQ(getpiccomma(14, 0), "99,999,999,999");
    EXPECT_EQ(getpiccomma(14, 1), "9,999,999,999.9");
    EXPECT_EQ(getpiccomma(15, 2), "9,999,999,999.99");
    EXPECT_EQ(getimk(14, 2), "99999999999.99");
    // Asked for 12, the result has 14 characters, and 8 gives 10 in the next line. A longer number
    // is written in full and never cut.
    EXPECT_EQ(getcomma("1234567.891"_dec, 12, 2), "  1,234,567.89");
    EXPECT_EQ(getcomma(-1500, 8, 0), "    -1,500");
    EXPECT_EQ(getcomma(-12345678, 8, 0), "-12,345,678");
    EXPECT_EQ(Picture::parse("9,999.99").format(123456789), "123,456,789.00");
}

TEST(Date, IsWrittenAndReadInFourStyles) {
    const Date day(2025, 3, 15);
    using enum DateStyle;
    // The Taiwan year is the western one less 1911, so 2025 is 114, written with four digits.
    for (const auto& [style, text] : {std::pair(Taiwan, "0114.03.15"),
                                      {MonthDayYear, "03/15/2025"},
                                      {YearMonthDay, "2025/03/15"},
                                      {DayMonthYear, "15/03/2025"}}) {
        EXPECT_EQ(day.format(style), text);
        EXPECT_EQ(Date::parse(text, style), day);
        // The separators can be left out, as the digits have fixed places.
        EXPECT_EQ(Date::parse(QString(text).remove('.').remove('/'), style), day);
        EXPECT_EQ(Date::parse("  ", style), Date());
    }
    // Under the Taiwan style a four-digit western year is still understood, and full-width digits
    // are too.
    for (const char* typed : {"114.3.15", "114/3/15", "1140315", "１１４．３．１５", "2025-03-15"})
        EXPECT_EQ(Date::parse(typed, Taiwan), day) << typed;
    // Year 114 is 2025, no leap year, so the 29th of February is refused. There is no year 0
    // either.
    for (const char* typed : {"114.2.29", "114.13.1", "114.3", "0.1.1", "abc", "315"})
        EXPECT_FALSE(Date::parse(typed, Taiwan)) << typed;
}

TEST(Date, TheEmptyOneIsEarliestAndStaysEmpty) {
    EXPECT_LT(Date(), Date(1, 1, 1));
    // Adding days to no date must not produce one.
    EXPECT_EQ(Date() + 30, Date());
    EXPECT_EQ(Date(2024, 2, 28) + 2, Date(2024, 3, 1));
    EXPECT_EQ(capdate({2024, 5, 3}), "MAY 3 ,2024");
    // Year 113 is 2024 and a leap year; the style decides how the year is counted.
    EXPECT_EQ(GetMmaxday(DateStyle::Taiwan, 113, 2), 29);
    EXPECT_EQ(GetMmaxday(DateStyle::YearMonthDay, 2024, 12), 31);
}

} // namespace
} // namespace revoz
