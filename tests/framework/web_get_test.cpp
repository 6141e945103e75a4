#include "framework/poll_timer.h"
#include "framework/web_get.h"
#include "support/testing.h"
#include "support/web_stand_in.h"

#include <QEventLoop>
#include <QTest>

namespace revoz {
namespace {

WebRequest to(const WebStandIn& peer, std::vector<std::pair<QString, Text>> query = {}) {
    return {"127.0.0.1", peer.port(), "SmQueryGet.asp", std::move(query), patience};
}

TEST(WebGet, SendsEveryValueAsItsBig5BytesWithBlanksAsPercent20) {
    WebStandIn peer;
    peer.body = "AccountPoint=350\r\n";
    // In smbody the second byte of 台, 78, is the letter x and that of 北, 5F, is the underscore, so
    // they go out bare after %A5. The & and = inside a value must be escaped, or the peer would
    // split it into further pairs.
    const WebReply reply = networkGet(to(peer, {{"username", "a&b=c"}, {"empty", ""}, {"smbody", "# 台北\n~x"}}));
    EXPECT_TRUE(reply.succeeded());
    EXPECT_EQ(reply.body, "AccountPoint=350\r\n");
    ASSERT_EQ(peer.requests().size(), 1);
    // 台 is A578 and 北 is A55F in Big5.
    EXPECT_EQ(peer.requests()[0], "GET /SmQueryGet.asp?username=a%26b%3Dc&empty=&smbody=%23%20%A5x%A5_%0A~x HTTP/1.1");
}

TEST(WebGet, TellsNoPeerAFailingPeerAndASilentOneApart) {
    WebStandIn failing;
    failing.status = 500;
    const WebReply refused = networkGet(to(failing));
    EXPECT_TRUE(refused.reached);
    EXPECT_EQ(refused.status, 500);
    EXPECT_FALSE(refused.succeeded());

    WebStandIn silent;
    silent.silent = true;
    WebRequest slow = to(silent);
    // Kept short because this peer never answers and the call lasts until the timeout.
    slow.timeout = std::chrono::milliseconds(300);
    const WebReply none = networkGet(slow);
    EXPECT_FALSE(none.reached);
    EXPECT_TRUE(none.unanswered) << "the request went out";
    EXPECT_EQ(silent.requests().size(), 1);

    int closedPort = 0;
    {
        // Listening lets the system pick a free port; the server is destroyed at the end of the
        // block, so nobody listens on that port afterwards.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost);
        closedPort = gone.serverPort();
    }
    const WebReply nobody = networkGet({"127.0.0.1", closedPort, "x", {}, patience});
    EXPECT_FALSE(nobody.reached);
    EXPECT_FALSE(nobody.unanswered) << "nothing went out";
    EXPECT_FALSE(networkGet({"", 80, "x"}).reached);
}

TEST(WebGet, KeepsOnlyTheHeadOfALongAnswer) {
    WebStandIn peer;
    // Ten megabytes follow the first line, far beyond longestBody; the reply still counts as
    // succeeded although its body is cut.
    peer.body = "AccountPoint=350\r\n" + QByteArray(10 * 1024 * 1024, 'x');
    const WebReply reply = networkGet(to(peer));
    EXPECT_TRUE(reply.succeeded());
    EXPECT_EQ(reply.body.size(), WebReply::longestBody);
    EXPECT_TRUE(reply.body.startsWith("AccountPoint=350\r\n"));
}

TEST(PollTimer, LetsTicksGoWhileItsWorkWaitsInAWindowOfItsOwn) {
    int runs = 0;
    int deepest = 0;
    int depth = 0;
    // The work needs the timer that is being constructed with it, so it goes through this pointer,
    // which is set before start().
    PollTimer* self = nullptr;
    PollTimer timer(std::chrono::milliseconds(10), [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        if (runs == 1) { // as a modal window would: the event loop runs, and a tick comes meanwhile
            QEventLoop wait;
            QTimer::singleShot(0, &wait, [&] {
                // Ticks by hand while the first run is still waiting. Were the tick not dropped, a
                // second run would begin inside the first and deepest would become 2.
                self->tick();
                wait.quit();
            });
            wait.exec();
            EXPECT_TRUE(self->busy());
        }
        --depth;
    });
    self = &timer;
    timer.start();
    // However long the machine keeps it from running, the live timer goes on once the work is done.
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 3; }, int(patience.count())));
    timer.stop();
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(timer.busy());
}

} // namespace
} // namespace revoz
