// The pole display through the real serial layer, on a pseudo-terminal in place of the device.
#include "menu_fixtures.h"
#include "pos/development_host.h"
#include "pos/goods_host.h"
#include "pos/light_host.h"
#include "pos/rules/host_tables.h"
#include "pos/rules/light_tables.h"
#include "pos/rules/pole_display.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace revoz::pos {
namespace {

/// A pseudo-terminal: the port writes to its far end, the test reads at the near end.
class Terminal {
public:
    // Access has to be granted and the far end unlocked before the port can open it by its path.
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master_, 0);
        grantpt(master_);
        unlockpt(master_);
        // ptsname returns a buffer that a later call may overwrite, so the path is copied at once.
        path_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~Terminal() { ::close(master_); }
    QString path() const { return path_; }

    // Collects bytes until the line has been quiet for 300 ms, since one message can arrive in
    // several pieces. An empty result means that nothing came in that time. The bytes are taken
    // off the terminal, so the next call sees just what is sent later.
    std::string received() {
        std::string bytes;
        char buffer[512];
        pollfd ready{master_, POLLIN, 0};
        // Once the port has closed its end, poll may return at once with a hang-up and no data;
        // testing POLLIN ends the loop then instead of spinning.
        while (::poll(&ready, 1, 300) > 0 && (ready.revents & POLLIN)) {
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0)
                break;
            bytes.append(buffer, std::size_t(got));
        }
        return bytes;
    }

private:
    int master_ = -1;
    QString path_;
};

TEST(PolePort, SendsTheClearingCharacterAndTheLines) {
    Terminal terminal;
    int asked = 0;
    // The callback turns a port number into a path, and noting the number shows which port was
    // asked for.
    auto serial = openSerialDevice([&](int port) {
        asked = port;
        return terminal.path();
    });
    // Set to something other than plain sending, so that the check at the end can tell that the
    // message put it back.
    serial->handshake = SerialPort::Handshake::Hardware;
    const Decimals decimals{0, 0, 0};
    struct Case {
        DishPoleLayout layout;
        std::size_t bytes; ///< after the clearing character
    };
    // At 30 columns the three layouts fill two, three and four lines: 60, 90 and 120 bytes. In
    // English at 20 columns they give 40, 30 and 80; the 30 is a full line for the price and a
    // half line for the total.
    const Case cases[] = {{{'0', false, 30}, 60}, {{'1', false, 30}, 90}, {{'2', false, 30}, 120},
                          {{'0', true, 20}, 40},  {{'1', true, 20}, 30},  {{'2', true, 20}, 80}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = dishPoleLines(c.layout, Text("牛肉麵"), 1, 120, 126, decimals);
        ASSERT_TRUE(showOnPole(*serial, 3, lines));
        const std::string got = terminal.received();
        EXPECT_EQ(got, poleMessage(lines));
        // The one extra byte is the form feed that clears the display ahead of the lines.
        EXPECT_EQ(got.size(), 1 + c.bytes) << c.layout.layout << c.layout.english;
        EXPECT_EQ(got.front(), '\x0c');
    }
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(serial->handshake, SerialPort::Handshake::Hardware); // put back after the message
}

TEST(PolePort, APortThatCannotOpenGetsNothing) {
    // The path does not exist, so opening fails and the caller learns of it from the return value
    // alone.
    auto serial = openSerialDevice([](int) { return QString("/nonexistent/ttyS9"); });
    EXPECT_FALSE(showOnPole(*serial, 1, {"abc"}));
}

TEST(PolePort, TheGoodsTileSendsItsLayouts) {
    Terminal terminal;
    Office office({}, {&hostDatabase});
    registerGoodsHost(office.app.forms);
    office.add(
        goods,
        {goods.blankRow().set(goods.goodno, Text("G1")).set(goods.goodname, Text("綠茶")).set(goods.listprice, 100)});
    office.app.marks.put(Mark{'3', 91}, '1');
    office.app.marks.put(Mark{'6', 382, 2}, Text("30"));
    // A Chinese character takes two bytes, so the label with the narrow colon is 5 bytes long and
    // the one with the wide colon 6. The spaces after each label depend on this.
    const std::string name = Text("綠茶").bytes(), subtotal = Text("小計:").bytes(), wide = Text("小計：").bytes();
    // Widening turns each character, spaces included, into one of two bytes, so 15 characters fill
    // a line of 30.
    auto widened = [](const char* ascii) { return Text(widenHalfWidth(QString::fromLatin1(ascii))).bytes(); };
    struct Case {
        char type, text;
        std::string bytes; ///< after the clearing character; or only its length
        std::size_t length;
    };
    // Each line comes to 30 bytes. In the first case the name's 4 bytes, 12 spaces and 14 for
    // quantity and price make 30, and 5 + 22 + 3 make the second line. English layout 1 ends with
    // a half line of 6 + 6 + 3 = 15, hence 45.
    const Case cases[] = {
        {'0', '0', name + std::string(12, ' ') + "X    1     100" + subtotal + std::string(22, ' ') + "100", 60},
        {'1', '0', name + std::string(26, ' ') + widened("X    1      100") + wide + widened("         100"), 90},
        {'2', '0', {}, 120},
        {'0', '1', "PRICE:" + std::string(21, ' ') + "100" + "TOTAL:" + std::string(21, ' ') + "100", 60},
        {'1', '1', "PRICE:" + std::string(21, ' ') + "100" + "TOTAL:" + std::string(6, ' ') + "100", 45},
        {'2', '1',
         "PRICE:" + std::string(21, ' ') + "100" + std::string(60, ' ') + "TOTAL:" + std::string(21, ' ') + "100", 120},
    };
    office.with("posgoods", [&](Form& opened) {
        auto& form = static_cast<GoodsHost&>(opened);
        form.state.pdispport = 4;
        // Just port 4 leads to the terminal, so bytes arriving there prove that the number in the
        // state was used.
        form.pole = openSerialDevice([&](int port) { return port == 4 ? terminal.path() : QString("/nonexistent"); });
        for (const Case& c : cases) {
            SCOPED_TRACE((std::string{c.type, c.text}));
            office.app.marks.put(Mark{'6', 380}, c.type);
            office.app.marks.put(Mark{'6', 381}, c.text);
            // The sale is emptied for each case; otherwise the total would grow by 100 each time
            // and no longer match.
            form.sale = {};
            form.tile(1)->Shape3->click();
            const std::string got = terminal.received();
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.front(), '\x0c');
            EXPECT_EQ(got.size(), 1 + c.length);
            if (!c.bytes.empty()) {
                EXPECT_EQ(got.substr(1), c.bytes);
            }
        }
        // A port that cannot be opened: nothing is sent, nothing said, and the sale is the same.
        form.state.pdispport = 5;
        form.tile(1)->Shape3->click();
        EXPECT_TRUE(terminal.received().empty());
        EXPECT_TRUE(office.said().isEmpty());
        // One line is left from the last case and one comes from the touch with the dead port, so
        // the total is 200.
        EXPECT_EQ(form.sale.lines.size(), 2u);
        EXPECT_EQ(opened.findChild<QLabel*>("stextbox3")->text(), "200");
        opened.close();
    });
}

TEST(PolePort, TheLightGoodsButtonSendsItsLayouts) {
    Terminal terminal;
    Office office({}, {&lightDatabase});
    registerLightHost(office.app.forms);
    office.add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.showmk, 1)});
    office.add(tsmenui, {tsmenui.blankRow()
                             .set(tsmenui.tsmno, Text("M1"))
                             .set(tsmenui.pkno, 1)
                             .set(tsmenui.goodname, Text("品02"))
                             .set(tsmenui.saleprice, 52)});
    office.app.marks.put(Mark{'1', 300}, '1');
    auto widened = [](const char* text) { return Text(widenHalfWidth(QString::fromUtf8(text))).bytes(); };
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        form.state.pdispport = 2;
        // As in the goods test, just the port set in the state reaches the terminal.
        form.pole = openSerialDevice([&](int port) { return port == 2 ? terminal.path() : QString("/nonexistent"); });
        form.host.slot<LightMenuButton>("kindctn", "kbtn", 1)->surface->click();
        auto* button = form.host.slot<LightGoodsButton>("goodctn", "gbtn", 1);
        office.app.marks.put(Mark{'1', 387}, '0');
        button->surface->click();
        // Three lines of 30 bytes. The name is widened too, digits and all: three characters make
        // 6 bytes, and 24 spaces fill the rest.
        EXPECT_EQ(terminal.received(), "\x0c" + widened("品02") + std::string(24, ' ') + widened("X    1       52") +
                                           Text("小計：").bytes() + widened("          52"));
        office.app.marks.put(Mark{'1', 387}, '1');
        button->surface->click();
        // The sale was not emptied, so the price is that of this touch, 52, and the total covers
        // both, 104. Each line is 20 wide here.
        EXPECT_EQ(terminal.received(), "\x0c"
                                       "PRICE:" +
                                           std::string(12, ' ') + "52" + "TOTAL:" + std::string(11, ' ') + "104");
        form.state.pdispport = 9;
        button->surface->click();
        EXPECT_TRUE(terminal.received().empty());
        EXPECT_TRUE(office.said().isEmpty());
        // Two touches with a working port and one without: all three are sold.
        EXPECT_EQ(form.sale.lines.size(), 3u);
        opened.close();
    });
}

// Gives the bytes as the display receives them, with two for each Chinese character.
std::string big5(const char* utf8) {
    return Text(utf8).bytes();
}

/// A dish tile touched in the development host, with the display in each of its layouts.
TEST(PolePort, TheDishTileShowsItsLineInEachLayout) {
    Office office({}, {&hostDatabase});
    registerDevelopmentHost(office.app.forms);
    office.add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.tsmname, Text("午餐"))});
    office.add(tsmmk,
               {tsmmk.blankRow().set(tsmmk.tsmno, Text("M1")).set(tsmmk.pkno, 1).set(tsmmk.mkdname, Text("麵食"))});
    office.add(tsmmg, {dishRow("M1", 1, 1, "牛肉麵").set(tsmmg.listprice, 100)});
    office.app.marks.put(Mark{'3', 91}, '1');
    struct Case {
        char layout, language;
        // The two digits of the line width, each put under a mark of its own. In the cases with 00
        // the lines come out 30 wide.
        const char* cells;
        std::vector<std::string> lines;
    };
    const std::string wideName = big5("牛肉麵　　　　　　　　　　") + "    "; // 26 bytes of double width, then 4
    // The last layout fills four lines in either language. In Chinese a blank line of 30 follows
    // the name, making 120 bytes; in English 40 spaces follow the two lines of 20, making 80.
    const Case cases[] = {
        {'0',
         '0',
         "00",
         {big5("牛肉麵") + std::string(10, ' ') + "X    1     100", big5("小計:") + std::string(22, ' ') + "100"}},
        {'1', '0', "00", {wideName, big5("Ｘ　　　　１　　　　　　１００"), big5("小計：　　　　　　　　　１００")}},
        {'2',
         '0',
         "30",
         {wideName + std::string(30, ' '), big5("Ｘ　　　　１　　　　　　１００"),
          big5("小計：　　　　　　　　　１００")}},
        {'0', '1', "20", {"PRICE:" + std::string(11, ' ') + "100", "TOTAL:" + std::string(11, ' ') + "100"}},
        {'1', '1', "20", {"PRICE:" + std::string(11, ' ') + "100", "TOTAL: 100"}},
        {'2',
         '1',
         "20",
         {"PRICE:" + std::string(11, ' ') + "100", "TOTAL:" + std::string(11, ' ') + "100" + std::string(40, ' ')}},
    };
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        Terminal terminal;
        int asked = 0;
        form.pole = openSerialDevice([&](int port) {
            asked = port;
            return terminal.path();
        });
        form.state.pdispport = 3;
        QTest::mouseClick(form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface, Qt::LeftButton);
        auto* dish = form.host.slot<DishButton>("goodctn", "gbtn", 1);
        for (const Case& c : cases) {
            // The marks are changed while the host is open, so the tile has to read them at each
            // touch.
            office.app.marks.put(Mark{'7', 367}, c.layout);
            office.app.marks.put(Mark{'8', 396}, c.language);
            office.app.marks.put(Mark{'8', 397}, c.cells[0]);
            office.app.marks.put(Mark{'8', 398}, c.cells[1]);
            // A new sale for each case keeps the total equal to the price of one dish, 100.
            form.sale = Sale();
            QTest::mouseClick(dish->surface, Qt::LeftButton);
            std::string expected = "\x0c";
            for (const std::string& line : c.lines)
                expected += line;
            EXPECT_EQ(terminal.received(), expected) << c.layout << c.language;
        }
        EXPECT_EQ(asked, 3);

        // A port that cannot be opened: nothing is sent or said, and the dish is sold all the same.
        form.pole = openSerialDevice([](int) { return QString("/nonexistent/ttyS9"); });
        form.sale = Sale();
        QTest::mouseClick(dish->surface, Qt::LeftButton);
        EXPECT_EQ(form.sale.lines.size(), 1u);
        EXPECT_TRUE(office.said().isEmpty());
        EXPECT_TRUE(terminal.received().empty());
        opened.close();
    });
}

} // namespace
} // namespace revoz::pos
