/*
 * Opens modal windows and checks how their answer reaches the opener: as the value returned by
 * open, as the struct of a contract, or through a callback that comes later. OK ends a window with
 * its answer and Escape ends it with none. The steps given to whenOpens must be in place before
 * the window is opened, because open does not return until the window is done.
 */
#include "framework/windows/dialog.h"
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

struct Question {
    Text start;
};
struct Reply {
    Text said;
    bool changed = false;
};
constexpr Contract<Question, Reply> question{"question"};

/// The same through a contract: it starts on what it is handed, and answers what was typed and whether it changed.
class Questioning : public Dialog {
public:
    explicit Questioning(const Opening& opening)
        : Dialog(opening, "問一句", UsesData::No), start_(given(question).start) {
        setContent(Section{"", Line{text(answerBox, "答")}});
        set(answerBox, start_);
    }

private:
    void accept() override {
        // The contract's struct is handed over before finish ends the window. finish itself
        // carries the plain text, which is what opening by name returns.
        answer(question, {get(answerBox), get(answerBox) != start_});
        finish(get(answerBox));
    }

    // Kept apart from the box, because accept compares the two to tell whether the text changed: 甲
    // at the start and 乙 at the end give true.
    Text start_;
};

TEST(ModalAnswers, ThroughAContractComeAsItsOwnStructAndAnotherContractIsRefused) {
    Office office;
    office.app.forms.add<Questioning>("question");
    office.whenOpens("question", [](Form& form) {
        EXPECT_EQ(form.get(answerBox), "甲");
        type(form, "乙");
        click(form, "Command1");
    });
    const std::optional<Reply> reply = office.app.open(question, {"甲"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->said, Text("乙")) << "typed over the start";
    EXPECT_TRUE(reply->changed);

    office.whenOpens("question", [](Form& form) { press(form, Qt::Key_Escape); });
    EXPECT_FALSE(office.app.open(question, {"甲"})) << "quit answers nothing";
    office.whenOpens("question", [](Form& form) {
        EXPECT_EQ(form.get(answerBox), "") << "opened with nothing, as from the menu: the struct's defaults";
        click(form, "Command1");
    });
    EXPECT_EQ(office.app.open("question"), Text(""));

    try {
        // A Listing is not what this window's contract takes, so opening must throw before the
        // form can read it as a Question. The message has to name the window concerned.
        office.app.open("question", {.given = Listing{}});
        ADD_FAILURE() << "opened under another contract";
    } catch (const std::logic_error& refused) {
        EXPECT_THAT(refused.what(), HasSubstr("question"));
    }
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST(ModalAnswers, ComeByCallbackAfterTheOpenerHasGoneOn) {
    Office office;
    office.app.forms.add<Asking>("asking");
    int ticks = 0;
    QTimer poll; // such as the caller-ID poll, which must go on while the window is up
    poll.callOnTimeout([&] { ++ticks; });
    poll.start(5);
    QStringList happened;
    const auto ask = [&] {
        // The optional is empty when the window is left by Escape, and the log then says
        // "nothing".
        office.app.openThen("asking", {}, [&](std::optional<Text> answer) {
            happened
                << QString("answered %1 after %2 ticks").arg(answer ? answer->str() : "nothing", ticks ? "some" : "no");
        });
        happened << "returned";
    };

    office.whenOpens("asking", [&](Form& form) {
        // The clerk takes a moment, in which the poll ticks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, int(patience.count())));
        type(form, "甲");
        click(form, "Command1");
    });
    ask();
    // The opener's own entry stands alone here: openThen has returned while the window is still
    // up.
    ASSERT_EQ(happened, QStringList{"returned"});
    EXPECT_TRUE(office.app.activeForm()->isModal()) << "modal all the same";
    // Waiting runs the event loop, in which the window gets its typing and answers with the second
    // entry. The next round adds two more, so its answer is at index 3.
    EXPECT_TRUE(QTest::qWaitFor([&] { return happened.size() == 2; }, int(patience.count())));
    EXPECT_EQ(happened.value(1), "answered 甲 after some ticks");

    office.whenOpens("asking", [](Form& form) { press(form, Qt::Key_Escape); });
    ask();
    EXPECT_TRUE(QTest::qWaitFor([&] { return happened.size() == 4; }, int(patience.count())));
    EXPECT_EQ(happened.value(3), "answered nothing after some ticks");
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_EQ(office.app.activeForm(), nullptr);
}

} // namespace
} // namespace revoz
