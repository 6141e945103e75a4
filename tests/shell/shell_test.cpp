// The menu and the desktop, in the real main window.
#include "contacts/contracts.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "shell/forms.h"
#include "shell/rules/branding.h"
#include "shell/rules/menu_table.h"
#include "shell/start_up.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

namespace revoz {
namespace {

// Holds one office and its main window for each test. Marks and rights may be changed before or
// after start(), but bar() needs the window that start() makes.
class Shell : public testing::Test {
protected:
    Form& start() {
        window = std::make_unique<MainWindow>(app);
        window->show();
        window->beginWork();
        // Lets posted events run first, so that the desktop is the active form and ready for
        // clicks when it is handed back.
        QApplication::processEvents();
        return *app.activeForm();
    }

    /// The bar as it is when its menu has just been shown.
    QAction& bar(const QString& prompt) {
        // The search goes down into submenus, and the first action with this text wins.
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->text() != prompt)
                    continue;
                // popup() emits aboutToShow and returns at once, where exec() would wait for the
                // user. A state that is refreshed on showing is therefore current when the action
                // is returned.
                menu->popup({});
                menu->hide();
                return *action;
            }
        }
        // A reference cannot say "not found", so a mistyped prompt ends the test with its name in
        // the message.
        throw std::logic_error("no bar " + prompt.toStdString());
    }

    // Both steps are needed, as the matrix counts only while the rights mark is 1. A place without
    // an entry in the matrix is not restricted.
    void restrictTo(RightsMatrix rights) {
        app.marks.put(mark::rights, '1');
        app._xur = std::move(rights);
    }

    // The order of these members matters: app refers into office, and window is built on app.
    // Members are destroyed in reverse, so the window goes before the workspace it uses.
    Office office;
    Workspace& app = office.app;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Shell, ARefusedFunctionIsOutOfReachOfMenuAndSpot) {
    // The 0 in the first position refuses the function altogether. The bar and the checkin spot
    // share the place {1, 1}, so one string governs both, and the neighbouring bar, which has no
    // string, stays enabled.
    restrictTo({{{1, 1}, RightsString("0111111111")}});
    Form& desktop = start();
    EXPECT_FALSE(bar("應收票據處理系統").isEnabled());
    EXPECT_TRUE(bar("應收票據兌現處理").isEnabled());
    // The mouse and the Return key are two ways to the same spot. Each must be refused with its
    // own message, which is why the text is expected twice.
    click(desktop, "checkin");
    press(desktop, Qt::Key_Return);
    EXPECT_THAT(office.said(), ElementsAre("使用權限不足,不可使用此功能", "使用權限不足,不可使用此功能"));
    EXPECT_THAT(app.openForms(), IsEmpty());

    // The string still begins with 0. The bar comes back because the matrix is ignored once the
    // mark is off, and this takes effect without a new start.
    app.marks.put(mark::rights, '0');
    EXPECT_TRUE(bar("應收票據處理系統").isEnabled());
}

TEST_F(Shell, ASpotHandsOnTheRightsAndItsOpenFormGreysTheBar) {
    // The second position withholds adding. Alt+A therefore leaves the form in Browse, while a
    // user with full rights gets to Add by the same key.
    restrictTo({{{1, 1}, RightsString("1011111111")}});
    Form& desktop = start();
    click(desktop, "checkin");
    Form& form = *app.activeForm();
    alt(form, 'A');
    EXPECT_EQ(form.state(), FormState::Browse);
    EXPECT_FALSE(bar("應收票據處理系統").isEnabled());

    // The open form greys the bar but not the spot, so a second click gives a second copy of the
    // form.
    click(desktop, "checkin");
    EXPECT_EQ(app.openForms().size(), 2U);
    // Qt keeps child widgets in stacking order, lowest first, so index 0 means that the desktop
    // lies under the forms.
    EXPECT_EQ(app.area->children().indexOf(&desktop), 0) << "the desktop stays behind";
    app.closeAll();
    EXPECT_TRUE(bar("應收票據處理系統").isEnabled());
    EXPECT_EQ(app.activeForm(), &desktop);
}

TEST_F(Shell, ArrowKeysWalkTheDiagramAndF10ReachesTheMenuFromAForm) {
    Form& desktop = start();
    EXPECT_FALSE(app.data.anyoneInside()) << "the desktop must not keep maintenance out";
    // Each pair is a key and the spot that must have the focus after it. The steps depend on each
    // other, and the walk ends on checkin because Space opens that spot next.
    for (const auto& [key, spot] : std::vector<std::pair<Qt::Key, QString>>{{Qt::Key_Down, "checkin"},
                                                                            {Qt::Key_Left, "ctm"},
                                                                            {Qt::Key_Down, "items"},
                                                                            {Qt::Key_Up, "ctm"},
                                                                            {Qt::Key_Right, "checkin"}}) {
        press(desktop, key);
        EXPECT_TRUE(hasFocus(desktop, spot)) << spot.toStdString();
    }
    press(desktop, Qt::Key_Space);
    // In spite of its name, isnullobj is expected to be true once the form is open.
    ASSERT_TRUE(app.isnullobj("checkin"));
    // The window system activates a window in its own time. Without this wait F10 could arrive
    // before the menu bar is able to take the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), int(patience.count())));
    press(*app.activeForm(), Qt::Key_F10);
    EXPECT_EQ(window->menuBar()->activeAction(), window->menuBar()->actions().first());
}

TEST_F(Shell, EveryBarAndSpotOpensItsScreenAndEveryScreenIsReachedOrOpenedByOthers) {
    // With its mark off a module's bars and icons may be out of reach, so all four are switched on
    // before every screen is tried.
    for (const Mark wizard : {mark::callerId, mark::mail, mark::sms, mark::todo})
        app.marks.put(wizard, '1');
    Form& desktop = start();
    // The screen that an action opened, modal or not; each is closed again.
    const auto opened = [&](const std::function<void()>& action) {
        action();
        QApplication::processEvents();
        QString name;
        if (Form* form = app.activeForm(); form && form != &desktop) {
            name = form->name();
            form->finish();
        }
        for (const QString& said : office.said())
            name = said.startsWith("unexpected window ") ? said.mid(18) : "said: " + said;
        return name.toLower();
    };

    const Screens& screens = app.forms.screens();
    std::set<QString> reached;
    for (const MenuPad& pad : menuPads(screens)) {
        for (const MenuBar& shown : pad.bars) {
            // Bars of other kinds open no form and have nothing to compare.
            if (shown.kind != MenuBar::Kind::Form && shown.kind != MenuBar::Kind::About)
                continue;
            QAction& action = bar(shown.prompt);
            EXPECT_TRUE(action.isEnabled()) << shown.prompt.toStdString();
            EXPECT_EQ(opened([&] { action.trigger(); }), shown.form) << shown.prompt.toStdString();
            reached.insert(shown.form);
        }
    }
    for (const auto& [spot, form] : desktopSpots()) {
        EXPECT_EQ(opened([&] { click(desktop, spot); }), form) << spot.toStdString();
        reached.insert(form);
        const Screen* screen = screens.find(form);
        // Being opened is not enough: the form behind a spot must also be listed among the screens
        // with a declared reach.
        EXPECT_TRUE(screen && screen->reach != Screen::Reach::Undeclared) << form.toStdString();
    }

    for (const auto& [name, screen] : screens.all()) {
        EXPECT_TRUE(app.forms.find(name)) << name.toStdString();
        // Menu and Desktop share one check, because reached collects the forms from both loops.
        // For Opened this test can only confirm that the form exists, as other forms open it.
        switch (screen.reach) {
        case Screen::Reach::Menu:
        case Screen::Reach::Desktop:
            EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " is declared reachable, and nothing opens it";
            break;
        case Screen::Reach::Opened: break;
        case Screen::Reach::Undeclared:
            ADD_FAILURE() << name.toStdString()
                          << " is registered by name alone: declare its bars, or that the "
                             "desktop or other forms open it";
        }
    }
    // Each screen was found among the forms above, so equal counts also rule out a form without a
    // screen entry.
    EXPECT_EQ(app.forms.all().size(), screens.all().size());
}

TEST_F(Shell, AWizardsBarsAndIconFollowItsSwitch) {
    // Plain forms are registered under these names, as the test looks only at whether they open
    // and what they are given.
    for (const char* name : {"advmark", "addmsg2"})
        app.forms.add<Form>(name, QString(name));
    Form& desktop = start();
    EXPECT_TRUE(bar("簡訊精靈模組").isEnabled());
    EXPECT_FALSE(bar("簡訊精靈參數設定").isEnabled());
    // This click comes while the switch is off and must open nothing. The same click below, after
    // the mark is put, opens the form.
    click(desktop, "addmsg2");
    EXPECT_THAT(app.openForms(), IsEmpty());

    app.marks.put(mark::sms, '1');
    click(desktop, "addmsg2");
    EXPECT_TRUE(app.isnullobj("addmsg2"));
    bar("簡訊精靈參數設定").trigger();
    // The settings form is told by its opener which page to show, and this bar passes 2.
    EXPECT_EQ(app.activeForm()->given(wizardSettings).page, 2);
    EXPECT_FALSE(bar("郵件精靈模組").isEnabled());
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Shell, TheMessageAndToDoWindowsOpenFromTheirBarsAndIcons) {
    Form& desktop = start();
    QStringList opened;
    for (const char* name : {"registry", "wkregistry"})
        office.whenOpens(name, [&](Form& list) {
            opened << list.name();
            list.finish();
        });
    // The mark is still off here, so nothing may open. Had the list come up, "registry" would
    // stand first in opened, ahead of "svevent".
    click(desktop, "registry");
    EXPECT_FALSE(bar("留言記錄管理系統").isEnabled());

    app.marks.put(mark::callerId, '1');
    app.marks.put(mark::todo, '1');
    // Their module's own settings window is not in the program yet; its menu opens all the same.
    EXPECT_TRUE(bar("來電精靈模組").isEnabled());
    EXPECT_TRUE(bar("待辦精靈模組").isEnabled());
    for (const char* prompt : {"留言記錄管理系統", "期間留言記錄明細", "待辦事項建立系統", "期間待辦事項明細"}) {
        bar(prompt).trigger();
        opened << app.activeForm()->name();
        // The form must know the menu place it was opened from, since its rights are looked up by
        // that place.
        EXPECT_TRUE(app.activeForm()->arguments.menu) << prompt;
    }
    click(desktop, "registry");
    click(desktop, "wkregistry");
    // Registered anew because the click on service opens the registry too, which accounts for the
    // second "registry" at the end of the expected names.
    office.whenOpens("registry", [&](Form& list) {
        opened << list.name();
        list.finish();
    });
    click(desktop, "service");
    EXPECT_THAT(opened, ElementsAre("svevent", "pdaymsg", "wkmsg", "pdwkmsg", "registry", "wkregistry", "registry"));
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Shell, TheMailAndSmsWindowsOpenFromTheirBarsOnceTheirModulesAreOn) {
    start();
    const char* const prompts[] = {"客戶整批郵件發送", "廠商整批郵件發送", "客戶整批簡訊發送", "廠商整批簡訊發送"};
    for (const char* prompt : prompts)
        EXPECT_FALSE(bar(prompt).isEnabled()) << prompt;
    // The general settings bar does not depend on the switches, otherwise no module could be
    // turned on from the menu.
    EXPECT_TRUE(bar("精靈參數設定").isEnabled());
    app.marks.put(mark::mail, '1');
    app.marks.put(mark::sms, '1');
    QStringList opened;
    for (const char* name : {"mailctm", "mailsup", "smsgctm", "smsgsup", "advmark"})
        office.whenOpens(name, [&](Form& window) {
            opened << window.name();
            window.finish();
        });
    for (const char* prompt : prompts)
        bar(prompt).trigger();
    bar("簡訊精靈參數設定").trigger();
    EXPECT_THAT(opened, ElementsAre("mailctm", "mailsup", "smsgctm", "smsgsup", "advmark"));
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Shell, TheAdjustScriptBringsOutExtensionButtons) {
    // Both files must exist before start(), because the adjust script runs as the desktop is made.
    // It shows the first two buttons and leaves the third hidden.
    replaceFile(app.resolve("prg/Scr_revoz_ck86.prg"), "ooKey.mainscrudf1.visible = ooKey.mainscrudf2.visible = true;");
    replaceFile(app.resolve("prg/mainscrudf1_click.prg"), "msgbox('S早安');");
    Form& desktop = start();
    for (const char* name : {"mainscrudf1", "mainscrudf2", "mainscrudf3"})
        click(desktop, name);
    // The first button runs its own script, whose leading S is not shown. The second has no file
    // and names the missing one. The third stays hidden, so its click says nothing.
    EXPECT_THAT(office.said(), ElementsAre("早安", "程式檔mainscrudf2_click未建立,請先建立!"));
}

TEST_F(Shell, DealerPicturesFollowTheKeyTable) {
    const auto pictures = [this] {
        const Branding shown = brandingOf(app);
        return QStringList{shown.logo, shown.banner, shown.showcase}.join(' ');
    };
    const TextField name("vip_name", 30);
    const NumberField photo("photo_mark", 1);
    const Shape shape{name, TextField("vip_tel", 20), photo};
    FreeTable::create(app.resolve("VIPID.KEY"), shape, {Row(shape).set(name, " 青山資訊").set(photo, 1)});
    // Without viplogo.key this picture is not used yet: all three names are the vipe... ones. Once
    // viplogo.key exists, the logo and vipshow.key are both taken, while the banner, which has no
    // file of its own, stays vipebanner.key.
    replaceFile(app.resolve("vipshow.key"), "x");
    EXPECT_EQ(pictures(), "vipelogo.key vipebanner.key vipeshow.key");
    replaceFile(app.resolve("viplogo.key"), "x");
    EXPECT_EQ(pictures(), "viplogo.key vipebanner.key vipshow.key");
    // The name was stored with a leading blank, which the caption drops.
    EXPECT_EQ(start().findChild<QLabel*>("designer")->text(), "設計:青山資訊");

    // A table that cannot be read takes away the captions but leaves the choice of pictures as it
    // was, since that depends on which files exist.
    replaceFile(app.resolve("VIPID.KEY"), "no table");
    EXPECT_EQ(pictures(), "viplogo.key vipebanner.key vipshow.key");
    EXPECT_FALSE(brandingOf(app).showsCaptions);
}

TEST_F(Shell, ACustomPictureShowsOnlyWhenItsFileExists) {
    app.marks.put(mark::customPictures, '1');
    app.marks.put(mark::pictureFolder, "jpg");
    app.marks.put(mark::logoPicture, "logo.png");
    app.marks.put(mark::bannerPicture, "none.png");
    // The mark says logo.png and the file is LOGO.PNG, so the name has to be matched without
    // regard to case. No file is written for none.png.
    QPixmap(219, 59).save((app.folder / "jpg/LOGO.PNG").c_str());
    const Form& desktop = start();
    EXPECT_TRUE(desktop.findChild<QWidget*>("m1"));
    EXPECT_FALSE(desktop.findChild<QWidget*>("viplogo"));
}

TEST_F(Shell, EndingTheProgramAsksFirstWhileARecordIsUnsaved) {
    Form& desktop = start();
    click(desktop, "checkin");
    Form& form = *app.activeForm();
    // The form has to be in Add for its record to count as unsaved; otherwise neither spot would
    // have a reason to ask.
    alt(form, 'A');
    for (const QString spot : {"backup7", "exit"})
        click(desktop, spot); // and No
    ASSERT_FALSE(office.dialogs.boxes.empty());
    EXPECT_EQ(office.dialogs.boxes[0].preselected, Answer::No) << "a stray Enter keeps the record";
    EXPECT_THAT(office.said(), ElementsAre("尚有資料未存檔,是否確定結束?", "尚有資料未存檔,是否確定結束?"));
    EXPECT_THAT(office.dialogs.waits, IsEmpty()) << "no backup";
    // The refused ending leaves the form as it was, with the new record still being entered.
    EXPECT_EQ(form.state(), FormState::Add);
}

/// The topic that the guide shows, and its page.
std::pair<QString, QString> shownTopic(Workspace& app) {
    const Form* guide = app.activeForm();
    // With another form in front, two empty strings are returned. The caller's comparison then
    // fails, and no null pointer is followed.
    if (!guide || guide->caption() != "系統操作說明")
        return {};
    return {guide->findChild<QListWidget*>()->currentItem()->text(), guide->findChild<QTextBrowser*>()->toPlainText()};
}

TEST_F(Shell, TheMenusHelpBarAndTheSalesFormsHelpButtonOpenTheGuideAtTheirTopics) {
    start();
    // Gives null when no action has this text, so each result is asserted before use.
    const auto named = [](const QList<QAction*>& actions, const QString& text) {
        const auto found = std::ranges::find(actions, text, &QAction::text);
        return found == actions.end() ? nullptr : *found;
    };
    QMenuBar& menuBar = *window->menuBar();
    QAction* pad = named(menuBar.actions(), "系統維護");
    ASSERT_TRUE(pad);
    // A real click is used here instead of trigger(), so that the way through the menu bar is
    // tested too. The menu must be on screen before its own entry can be clicked, hence the wait.
    QTest::mouseClick(&menuBar, Qt::LeftButton, {}, menuBar.actionGeometry(pad).center());
    QMenu& menu = *pad->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, int(patience.count())));
    QAction* help = named(menu.actions(), "系統操作說明");
    ASSERT_TRUE(help);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(help).center());
    const auto [first, firstPage] = shownTopic(app);
    EXPECT_EQ(first, "開始使用與登入");
    EXPECT_THAT(firstPage.toStdString(), HasSubstr("./run"));
    EXPECT_TRUE(isFile(app.resolve("helpqz.dbf"))) << "the guide is laid out as the help table";
    app.closeAll();

    office.whenOpens("helpqz", [&](Form& guide) {
        const auto [topic, page] = shownTopic(app);
        // The help button leads to the topic of the form it belongs to, not to the first topic
        // that the menu's bar shows.
        EXPECT_EQ(topic, "業務員資料");
        EXPECT_THAT(page.toStdString(), HasSubstr("業務代號"));
        guide.finish();
    });
    office.with("sales", [&](Form& form) { click(form, "qzhelp"); });
    EXPECT_THAT(office.said(), IsEmpty());

    // One copied in from an old folder, of other fields.
    const TextField title("title", 40);
    // This table has a title field and nothing else. The guide must still open at the sales topic
    // and say nothing about the file.
    FreeTable::create(app.resolve("helpqz.dbf"), {title}, {Row(Shape{title}).set(title, "舊說明")});
    office.whenOpens("helpqz", [&](Form& guide) {
        EXPECT_EQ(shownTopic(app).first, "業務員資料");
        guide.finish();
    });
    office.with("sales", [&](Form& form) { click(form, "qzhelp"); });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Shell, AFormOpenedFromAnotherHasNoMoreRightsThanItsOpener) {
    // The 0 is in the seventh position, the adjust right. The report must take it over from the
    // customers form, so its adjust button is off while export stays on.
    restrictTo({{{6, 1}, RightsString("1111110111")}}); // customers without the adjust right
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1")});
    // The checks inside the script would be skipped silently if the report never opened; the flag
    // makes that a failure.
    bool reported = false;
    office.whenOpens("pctm", [&](Form& report) {
        reported = true;
        EXPECT_FALSE(report.control("prgsetbtn")->enterable());
        EXPECT_TRUE(report.control("exportbtn")->enterable());
        alt(report, 'G'); // an adjust window would be noted as unexpected
        report.finish();
    });
    office.with("ctm", {MenuPosition{6, 1}}, [&](Form& customers) {
        EXPECT_FALSE(customers.control("showbtn")->enterable());
        alt(customers, 'P');
    });
    EXPECT_TRUE(reported);
    EXPECT_THAT(office.said(), IsEmpty());

    // Opened by its own place, for which the user has no rights string, it has every right.
    office.with("pctm", {MenuPosition{6, 20}},
                [](Form& report) { EXPECT_TRUE(report.control("prgsetbtn")->enterable()); });
}

TEST_F(Shell, GivingUpTheLoginEndsTheProgram) {
    app.marks.put(mark::rights, '1');
    app.settings.save(app.resolve(Settings::fileName));
    office.whenOpens("getpass", [](Form& login) { click(login, "Command2"); });
    EXPECT_FALSE(startUp(app));
    // The user chose to leave, so the program ends without a message.
    EXPECT_THAT(office.said(), IsEmpty());
}

} // namespace
} // namespace revoz
