#include "framework/windows/dialog.h"
#include "platform/os/waiting.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>
#include <QTimer>

namespace revoz {
namespace {

const TextField answerBox("answer", 10);

/// A modal window whose OK answers with its one box.
class Asking : public Dialog {
public:
    explicit Asking(const Opening& opening) : Dialog(opening, "問一句", UsesData::No) {
        setContent(Section{"", Line{text(answerBox, "答")}});
    }

private:
    void accept() override { finish(get(answerBox)); }
};

TEST(ModalAnswers, ComeByCallbackAfterTheOpenerHasGoneOn) {
    Office office;
    office.app.forms.add<Asking>("asking");
    int ticks = 0;
    QTimer poll; // such as the caller-ID poll, which must go on while the window is up
    poll.callOnTimeout([&] { ++ticks; });
    poll.start(5);
    QStringList happened;
    const auto ask = [&] {
        office.app.openThen("asking", {}, [&](std::optional<Text> answer) {
            happened
                << QString("answered %1 after %2 ticks").arg(answer ? answer->str() : "nothing", ticks ? "some" : "no");
        });
        happened << "returned";
    };

    office.whenOpens("asking", [](Form& form) {
        QTest::qWait(30); // the clerk takes a moment
        type(form, "甲");
        click(form, "Command1");
    });
    ask();
    ASSERT_EQ(happened, QStringList{"returned"});
    EXPECT_TRUE(office.app.activeForm()->isModal()) << "modal all the same";
    EXPECT_TRUE(waitUntil([&] { return QTest::qWait(5), happened.size() == 2; }, std::chrono::seconds(5)));
    EXPECT_EQ(happened.value(1), "answered 甲 after some ticks");

    office.whenOpens("asking", [](Form& form) { press(form, Qt::Key_Escape); });
    ask();
    EXPECT_TRUE(waitUntil([&] { return QTest::qWait(5), happened.size() == 4; }, std::chrono::seconds(5)));
    EXPECT_EQ(happened.value(3), "answered nothing after some ticks");
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_EQ(office.app.activeForm(), nullptr);
}

} // namespace
} // namespace revoz
