// The pole display through the real serial layer, on a pseudo-terminal in place of the device.
#include "pos/rules/pole_display.h"
#include "support/testing.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace revoz::pos {
namespace {

/// A pseudo-terminal: the port writes to its far end, the test reads at the near end.
class Terminal {
public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master_, 0);
        grantpt(master_);
        unlockpt(master_);
        path_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~Terminal() { ::close(master_); }
    QString path() const { return path_; }

    std::string received() {
        std::string bytes;
        char buffer[512];
        pollfd ready{master_, POLLIN, 0};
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
    auto serial = openSerialDevice([&](int port) {
        asked = port;
        return terminal.path();
    });
    serial->handshake = SerialPort::Handshake::Hardware;
    const Decimals decimals{0, 0, 0};
    struct Case {
        DishPoleLayout layout;
        std::size_t bytes; ///< after the clearing character
    };
    const Case cases[] = {{{'0', false, 30}, 60}, {{'1', false, 30}, 90}, {{'2', false, 30}, 120},
                          {{'0', true, 20}, 40},  {{'1', true, 20}, 30},  {{'2', true, 20}, 80}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = dishPoleLines(c.layout, Text("牛肉麵"), 1, 120, 126, decimals);
        ASSERT_TRUE(showOnPole(*serial, 3, lines));
        const std::string got = terminal.received();
        EXPECT_EQ(got, poleMessage(lines));
        EXPECT_EQ(got.size(), 1 + c.bytes) << c.layout.layout << c.layout.english;
        EXPECT_EQ(got.front(), '\x0c');
    }
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(serial->handshake, SerialPort::Handshake::Hardware); // put back after the message
}

TEST(PolePort, APortThatCannotOpenGetsNothing) {
    auto serial = openSerialDevice([](int) { return QString("/nonexistent/ttyS9"); });
    EXPECT_FALSE(showOnPole(*serial, 1, {"abc"}));
}

} // namespace
} // namespace revoz::pos
