#include "platform/os/desktop/desktop.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "support/testing.h"

namespace revoz {
namespace {

TEST(Paths, TakeEitherSeparatorAndAnyLetterCase) {
    const TempFolder home;
    makeFolders(home / "bak");
    makeFolders(home / "Rpt");
    replaceFile(home / "bak/Ctm.dbf", "");
    replaceFile(home / "Rpt/list.frx", "");
    EXPECT_EQ(resolvePath(home.path(), "BAK\\CTM.DBF"), home / "bak/Ctm.dbf");
    // The dots climb out of data, which was never made, and bak is matched whatever its case. New
    // does not exist, so it keeps its typed spelling and loses the trailing separator.
    EXPECT_EQ(resolvePath(home / "data", "..\\BAK/New\\"), home / "bak/New");
    EXPECT_EQ(resolvePath(home.path(), "c:\\QZ_NONE"), homeFolder() / "QZ_NONE");
    // Only c: leads to the home folder here; another drive letter must end at something that is no
    // folder.
    EXPECT_FALSE(isFolder(resolvePath(home.path(), "Z:\\")));

    // Semicolons and commas both separate entries, and the missing folder none is passed over.
    const SearchPath path(home.path(), "none;bak,rpt");
    EXPECT_EQ(path.find("LIST.FRX"), home / "Rpt/list.frx");
    EXPECT_EQ(path.find("other.frx"), std::nullopt);
}

/// Puts a program of this name first on the path. It notes its arguments and its input.
class FakeProgram {
public:
    explicit FakeProgram(const char* name, int exitCode = 0) {
        // The arguments go one to a line, so a split or joined argument shows. Input is read only
        // when -t comes first, and the explicit exit at the end keeps a failed test of -t from
        // becoming the exit code.
        replaceFile(
            folder_ / name,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n[ \"$1\" = -t ] && cat > \"$0.input\"\nexit " +
                std::to_string(exitCode));
        std::filesystem::permissions(folder_ / name, std::filesystem::perms::owner_all);
        qputenv("PATH", folder_.path().c_str() + (':' + path_));
    }
    ~FakeProgram() { qputenv("PATH", path_); }

    Path operator/(const char* name) const { return folder_ / name; }

private:
    TempFolder folder_;
    // Initialized before the constructor's body runs, so it holds the PATH from before the change.
    QByteArray path_ = qgetenv("PATH");
};

TEST(Mail, ReachesTheComposerAsArgumentsAndNeverAShell) {
    const FakeProgram composer("xdg-email");
    nativeDesktop().composeMail({"--attach=/etc/passwd", "$(reboot)", "a b"});
    // The text $(reboot) arrives unexpanded, and "a b" stays one argument. The address is
    // percent-encoded behind mailto:, so its leading dashes cannot be read as an option.
    EXPECT_EQ(readFile(composer / "xdg-email.arguments"),
              "--utf8\n--subject\n$(reboot)\n--body\na b\nmailto:--attach%3D%2Fetc%2Fpasswd\n");
    EXPECT_THROW(nativeDesktop().composeMail({"a@example.com\nBcc: b@example.com"}), Error);

    // This one stands before the first on PATH, and its exit code 3 has to come back as an Error.
    const FakeProgram broken("xdg-email", 3);
    EXPECT_THROW(nativeDesktop().composeMail({}), Error);
}

TEST(Mail, AControlCharacterInTheAddressOrTheSubjectReachesNoMailProgram) {
    const FakeProgram composer("xdg-email"), mailer("sendmail");
    for (const char16_t control : {u'\0', u'\t', u'\x1F', u'\x7F', u'\x85', u'\x9B', u'\u2028', u'\u2029'}) {
        // Going through QChar keeps even the zero character inside the string instead of ending it
        // there.
        const QString inside = "a@example.com" + QString(QChar(control)) + "Bcc: b@example.com";
        SCOPED_TRACE(int(control));
        for (const Mail& mail : {Mail{inside, "對帳單"}, Mail{"a@example.com", inside}}) {
            EXPECT_THROW(nativeDesktop().composeMail(mail), Error);
            EXPECT_THROW(nativeDesktop().sendMail(mail), Error);
        }
    }
    // The scripts write their arguments before anything else, so a missing file proves that
    // neither was started.
    EXPECT_FALSE(isFile(composer / "xdg-email.arguments"));
    EXPECT_FALSE(isFile(mailer / "sendmail.arguments"));
    nativeDesktop().sendMail({"a@example.com", "三月份對帳單"});
    EXPECT_TRUE(isFile(mailer / "sendmail.input"));
}

TEST(Mail, WithoutAWindowIsAMessageThatAnotherProgramCanRead) {
    const FakeProgram mailer("sendmail");
    // The explicit length keeps the leading zero byte, which would otherwise end the string at
    // once.
    replaceFile(mailer / "對帳單.bin", std::string("\0\xFF.", 3));
    const QString subject = "三月份應收票據對帳單,請查收並回覆 (A&B)";
    // A line with a single dot ends the input of sendmail by default, so the body holds one to
    // show that the text after it survives.
    nativeDesktop().sendMail({"a@example.com", subject, "您好\n.\n再見", mailer / "對帳單.bin"});
    EXPECT_EQ(python(R"(
import email, email.policy
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
a = next(m.iter_attachments())
print(m['to'], m['subject'], repr(m.get_body().get_content()), a.get_filename(), a.get_content())
)",
                     mailer / "sendmail.input"),
              "a@example.com " + subject.toStdString() + " '您好\\n.\\n再見' 對帳單.bin b'\\x00\\xff.'\n");
}

/// A stand-in for fcitx5's remote: it notes each call's arguments, and to a status request answers with the given
/// state ("2" on, "1" off, "0" nothing to switch), or fails when there is none (fcitx5 not running).
class StandInInputMethod {
public:
    explicit StandInInputMethod(const std::optional<std::string>& state) {
        // A call without arguments is the status request; with arguments the script only notes the
        // call and succeeds. The note is appended, so the order of calls is kept.
        replaceFile(folder_ / "fcitx5-remote", "#!/bin/sh\necho \"call $*\" >> \"$0.calls\"\n[ $# -gt 0 ] && exit 0\n" +
                                                   (state ? "echo " + *state + "\n" : std::string("exit 1\n")));
        std::filesystem::permissions(folder_ / "fcitx5-remote", std::filesystem::perms::owner_all);
        qputenv("PATH", folder_.path().c_str() + (':' + path_));
    }
    ~StandInInputMethod() { qputenv("PATH", path_); }

    std::string calls() const {
        return isFile(folder_ / "fcitx5-remote.calls") ? readFile(folder_ / "fcitx5-remote.calls") : "";
    }

private:
    TempFolder folder_;
    QByteArray path_ = qgetenv("PATH");
};

TEST(KeyboardLayout, TurnsTheInputMethodOnAndOffOnlyWhereThereIsOneToTurn) {
    struct Case {
        std::optional<std::string> state;
        std::string calls;
    };
    // For "2" and "1" each switch asks for the state and then sends -o or -c, even if the state
    // already fits. For "0" or a failed request it stops after asking, which leaves two bare
    // calls.
    for (const Case& one :
         {Case{"2", "call \ncall -o\ncall \ncall -c\n"}, Case{"1", "call \ncall -o\ncall \ncall -c\n"},
          Case{"0", "call \ncall \n"}, Case{std::nullopt, "call \ncall \n"}}) {
        const StandInInputMethod remote(one.state);
        nativeDesktop().activateKeyboardLayout(KeyboardLayout::Chinese);
        nativeDesktop().activateKeyboardLayout(KeyboardLayout::English);
        EXPECT_EQ(remote.calls(), one.calls) << one.state.value_or("fails");
    }
    // Without fcitx5 installed nothing happens, and nothing fails.
    const QByteArray path = qgetenv("PATH");
    // An empty folder as the whole PATH hides an fcitx5 that is really installed on the machine.
    const TempFolder empty;
    qputenv("PATH", empty.path().c_str());
    EXPECT_NO_THROW(nativeDesktop().activateKeyboardLayout(KeyboardLayout::Chinese));
    qputenv("PATH", path);
}

} // namespace
} // namespace revoz
