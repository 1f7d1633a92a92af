/*
 * Drives the real address dialog window against a small KLADR classifier built by KladrFixture.
 * Requests are made with the fixture's path unless a case replaces it. Cases that check focus,
 * visibility or typing show the window and wait until it is active first. The others use the
 * widget directly. Questions and messages go to a ScriptedAsker, which records their texts and
 * styles. RunDialog runs the modal entry function and works the open window from a zero-delay
 * timer. ShowAddressDialog's outcome and the shared DialogAccepted, DialogValue and DialogText
 * values are then checked.
 */
#include "address/address_dialog_window.h"
#include "address/texts.h"
#include "app/shared_state.h"
#include "kladr_fixture.h"
#include "support/scripted_asker.h"

#include "print_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Types letters the way a keyboard does (the test library's own typing knows
// only ASCII).
void TypeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        // Key code 0 with the character as event text is handled as typed text by the combo box's
        // line edit. So Cyrillic reaches the completion logic just as keyboard input would.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

class AddressDialogWindowTest : public ::testing::Test {
protected:
    // Each case needs the classifier database, so a failed build stops the case before any window
    // is made.
    void SetUp() override { ASSERT_TRUE(fixture.ok()) << fixture.result.error.toStdString(); }

    AddressDialogRequest request(int mode, const QString& input = QString()) const
    {
        AddressDialogRequest r;
        r.mode = mode;
        r.input = input;
        r.kladrPathSetting = fixture.databasePath();
        return r;
    }

    // Focus changes and key clicks only work on an active window. Waiting for activation keeps
    // later focus checks from racing the window system.
    static void showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Collects the combo box's item texts, so a case can check which items a list holds.
    static QStringList items(QComboBox* c)
    {
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list.append(c->itemText(i));
        return list;
    }

    KladrFixture fixture;
};

TEST_F(AddressDialogWindowTest, WithoutDatabaseTheCaptionSaysSoAndTheValueIsStillShown)
{
    AddressDialogRequest r = request(0, U("'28401'170000'Тверская обл''Тверь г''Советская ул'12 д"));
    r.kladrPathSetting = QStringLiteral("/nonexistent/kladr.sqlite");
    AddressDialogWindow w(r);
    EXPECT_EQ(w.windowTitle(), AddressTexts::kDialogCaptionNoDatabase);
    EXPECT_FALSE(w.databaseOpen());
    // Without a database the region list stays empty, yet the value's parts still fill the boxes.
    EXPECT_EQ(w.com(0)->count(), 0);
    EXPECT_EQ(w.com(0)->currentText(), U("Тверская обл"));
    EXPECT_EQ(w.index1()->text(), QStringLiteral("170000"));
    EXPECT_EQ(w.com(7)->currentText(), U("12 д"));
    // The house box still lists its 8 fixed patterns, which do not come from the database.
    EXPECT_EQ(w.com(7)->count(), 8);  // the fixed patterns are there anyway
}

TEST_F(AddressDialogWindowTest, AFileThatIsNoClassifierIsReportedAndTheValueKept)
{
    AddressDialogRequest r = request(0, U("'''Тверская обл"));
    QTemporaryDir dir;
    r.kladrPathSetting = dir.filePath(QStringLiteral("kladr.sqlite"));
    QFile file(r.kladrPathSetting);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' form a file that exists but cannot be opened as a classifier. It gets one
    // OK-only warning, and the window goes on without a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    ScriptedAsker asker;
    AddressDialogWindow w(r);
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.styles[0], Msg::OkOnly | Msg::Exclamation);
    EXPECT_FALSE(w.databaseOpen());
    EXPECT_EQ(w.windowTitle(), AddressTexts::kDialogCaptionNoDatabase);
    EXPECT_EQ(w.com(0)->currentText(), U("Тверская обл"));
}

TEST_F(AddressDialogWindowTest, TypingCompletesAndTheListsFollowTheChoices)
{
    AddressDialogWindow w(request(1));
    EXPECT_EQ(w.windowTitle(), AddressTexts::kDialogCaption);
    ASSERT_TRUE(w.databaseOpen());
    showActive(w);
    EXPECT_TRUE(items(w.com(0)).contains(U("Тверская обл")));
    // The district list is filled only when its box is entered, so it is still empty here.
    EXPECT_EQ(w.com(1)->count(), 0);  // filled only when entered

    w.com(0)->setFocus();
    TypeText(w.com(0), U("тве"));
    EXPECT_EQ(w.com(0)->currentText(), U("Тверская обл"));
    // Typing "тве" completes to the first matching region and selects the untyped tail, "рская
    // обл".
    EXPECT_EQ(w.com(0)->lineEdit()->selectedText(), U("рская обл"));

    // Leaving the region resolves its codes: region 69, postcode 170000, and the 13-digit code
    // shown in txt2. It also fills the district list, without outdated districts.
    QTest::keyClick(w.com(0), Qt::Key_Return);  // leaves the region: its codes are resolved
    EXPECT_TRUE(w.com(1)->hasFocus());
    EXPECT_EQ(w.codeParts().region, QStringLiteral("69"));
    EXPECT_EQ(w.index1()->text(), QStringLiteral("170000"));
    EXPECT_EQ(w.txt2()->text(), QStringLiteral("6900000000000"));
    const QStringList districts = items(w.com(1));
    EXPECT_TRUE(districts.contains(U("Калининский р-н")));
    EXPECT_FALSE(districts.contains(U("Старый р-н")));  // outdated

    TypeText(w.com(1), U("кал"));
    EXPECT_EQ(w.com(1)->currentText(), U("Калининский р-н"));
    // Backspace takes the completed tail and the last typed letter; the rest
    // completes again.
    QTest::keyClick(w.com(1), Qt::Key_Backspace);
    EXPECT_EQ(w.com(1)->currentText(), U("Калининский р-н"));
    // After "кал", Backspace leaves "ка", which completes to the same district. The selection
    // starts at 2, after the two letters still typed.
    EXPECT_EQ(w.com(1)->lineEdit()->selectionStart(), 2);

    QTest::keyClick(w.com(1), Qt::Key_Return);
    EXPECT_EQ(w.codeParts().district, QStringLiteral("005"));
    EXPECT_EQ(items(w.com(2)), QStringList{U("Городок г")});
    TypeText(w.com(2), U("гор"));
    QTest::keyClick(w.com(2), Qt::Key_Return);
    // The chosen district 005 and city 002 make the code 6900500200000, and the city's own
    // postcode, 170502, replaces the region's.
    EXPECT_EQ(w.txt2()->text(), QStringLiteral("6900500200000"));
    EXPECT_EQ(w.index1()->text(), QStringLiteral("170502"));

    w.com(5)->setFocus();
    EXPECT_EQ(items(w.com(5)), QStringList{U("Слобода д")});

    // A typed text that is no item: nothing is completed, the part is empty.
    w.com(1)->setFocus();
    w.com(1)->lineEdit()->selectAll();
    TypeText(w.com(1), U("Неведомый"));
    EXPECT_EQ(w.com(1)->currentText(), U("Неведомый"));
    w.com(2)->setFocus();
    // A typed text that matches no item leaves the district code at 000 once focus moves on.
    EXPECT_EQ(w.codeParts().district, QStringLiteral("000"));
}

TEST_F(AddressDialogWindowTest, LeavingTheHouseFindsItsHouseList)
{
    AddressDialogWindow w(
        request(0, U("69000001000000100'''Тверская обл''Тверь г''Советская ул'12 д")));
    showActive(w);
    w.com(7)->setFocus();
    // Moving focus out of the house box starts the house lookup. House 12 is found, so txt2 gets
    // the 19-digit code ending in house 0001, along with that house's postcode.
    w.com(8)->setFocus();
    EXPECT_EQ(w.txt2()->text(), QStringLiteral("6900000100000010001"));
    EXPECT_EQ(w.index1()->text(), QStringLiteral("170011"));
    EXPECT_TRUE(w.houseLine()->isVisible());
    // The visible line shows the found house's ranges after its prefix, such as "Ч(2-20)".
    EXPECT_EQ(w.houseLine()->text(), AddressTexts::kHouseLinePrefix + U("1,3,5,Ч(2-20)"));
    const int withLine = w.height();

    w.com(7)->setFocus();
    w.com(7)->setEditText(U("101 д"));
    w.com(8)->setFocus();
    EXPECT_FALSE(w.houseLine()->isVisible());
    // House 101 is not in any list, so txt2 falls back to the street's 17-digit code. Hiding the
    // line shrinks the window.
    EXPECT_EQ(w.txt2()->text(), QStringLiteral("69000001000000100"));  // the street's own codes
    EXPECT_LT(w.height(), withLine);
}

TEST_F(AddressDialogWindowTest, CompactModeShowsOneColumn)
{
    // The input holds a street and a note, but compact mode shows neither box. The street box
    // stays empty, and the window stays under 400 pixels wide.
    AddressDialogWindow w(request(2, U("<Location><adrInp2:Street Name=\"Советская\" Type=\"ул\"/>"
                                       "<adrInp2:Note>заметка</adrInp2:Note></Location>")));
    showActive(w);
    for (int i = 6; i < kLevelBoxCount; ++i)
        EXPECT_FALSE(w.com(i)->isVisible()) << i;
    EXPECT_FALSE(w.other()->isVisible());
    EXPECT_FALSE(w.note()->isVisible());
    EXPECT_TRUE(w.txt3()->isVisible());
    EXPECT_TRUE(w.com(6)->currentText().isEmpty());
    EXPECT_FALSE(w.otherFillButton()->isVisible());
    EXPECT_LT(w.width(), 400);
}

TEST_F(AddressDialogWindowTest, OtherFillMovesTheAddressIntoOther)
{
    AddressDialogWindow w(request(0, U("6900000100000'1'2'Тверская обл''Тверь г''Советская ул'12 д")));
    ScriptedAsker asker({Msg::Yes});
    // The Yes answer moves the joined level texts into Other, then clears every level box and both
    // code boxes. The postcode, "2" from the value, stays.
    w.otherFillButton()->click();
    ASSERT_EQ(asker.texts, QStringList{AddressTexts::kOtherFillQuestion});
    EXPECT_EQ(w.other()->toPlainText(), U("Тверская обл, Тверь г, Советская ул, 12 д"));
    for (int i = 0; i < kLevelBoxCount; ++i)
        EXPECT_TRUE(w.com(i)->currentText().isEmpty()) << i;
    EXPECT_TRUE(w.txt1()->text().isEmpty());
    EXPECT_TRUE(w.txt2()->text().isEmpty());
    EXPECT_EQ(w.index1()->text(), QStringLiteral("2"));
}

TEST_F(AddressDialogWindowTest, PickingAnItemShowsItsCodes)
{
    AddressDialogWindow w(request(0));
    const int p = w.com(0)->findText(U("Тверская обл"));
    ASSERT_GE(p, 0);
    w.com(0)->setCurrentIndex(p);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user picks. So the
    // signal is emitted by hand to run the handler that fills the codes.
    emit w.com(0)->activated(p);
    EXPECT_EQ(w.index1()->text(), QStringLiteral("170000"));
    EXPECT_EQ(w.txt1()->text(), QStringLiteral("28000000000"));
    EXPECT_EQ(w.txt2()->text(), QStringLiteral("6900000000000"));
}

TEST_F(AddressDialogWindowTest, OkatoOnlyReadingFindsTheLevels)
{
    AddressDialogRequest r = request(0, QStringLiteral("28220000002"));
    r.okatoOnly = true;
    AddressDialogWindow w(r);
    EXPECT_EQ(w.txt1()->text(), QStringLiteral("28220000002"));
    // Reading only the OKATO 28220000002 finds region, district and the locality "Малая д" in box
    // 5. The city and street boxes stay empty.
    EXPECT_EQ(w.txt2()->text(), QStringLiteral("6900500000200"));
    EXPECT_EQ(w.com(0)->currentText(), U("Тверская обл"));
    EXPECT_EQ(w.com(1)->currentText(), U("Калининский р-н"));
    EXPECT_TRUE(w.com(2)->currentText().isEmpty());
    EXPECT_EQ(w.com(5)->currentText(), U("Малая д"));
    EXPECT_TRUE(w.com(6)->currentText().isEmpty());
    ScriptedAsker asker;
    w.okButton()->click();
    // OK returns the OKATO unchanged without asking anything.
    EXPECT_EQ(w.outcome().result, QStringLiteral("28220000002"));
    EXPECT_TRUE(asker.texts.isEmpty());
}

// Runs the dialog through its entry function; `act` works the open dialog.
AddressDialogOutcome RunDialog(const AddressDialogRequest& r, std::function<void(AddressDialogWindow&)> act)
{
    // The zero-delay timer fires only once ShowAddressDialog's modal loop is running, so the
    // active modal widget is the dialog. If it is not an AddressDialogWindow, nothing is done and
    // the dialog stays open.
    QTimer::singleShot(0, [act] {
        auto* w = dynamic_cast<AddressDialogWindow*>(QApplication::activeModalWidget());
        if (w)
            act(*w);
    });
    return ShowAddressDialog(r);
}

TEST_F(AddressDialogWindowTest, OkCancelAndEscGiveTheirResults)
{
    const QString input = U("<Location><adrInp2:KLADR>6900000100000</adrInp2:KLADR>"
                            "<adrInp2:Region>69!Тверская обл</adrInp2:Region>"
                            "<adrInp2:City Name=\"Тверь\" Type=\"г\"/></Location>");
    // DialogAccepted is reset first, so only the OK path can set it.
    DialogAccepted = false;
    const AddressDialogOutcome ok = RunDialog(request(1, input), [](AddressDialogWindow& w) { w.okButton()->click(); });
    EXPECT_TRUE(ok.accepted);
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(DialogValue, 1);
    EXPECT_TRUE(ok.result.contains(U("Name=\"Тверь\" Type=\"г\"")));
    EXPECT_TRUE(ok.result.contains(U("69!Тверская обл")));
    EXPECT_EQ(ok.fullText, U("Тверская обл, Тверь г, "));
    EXPECT_EQ(ok.displayText(), U("Тверская обл, Тверь г"));
    // The apostrophe value has 17 parts: the code, two empty parts, the region, an empty part and
    // the city make six, and 11 more apostrophes add the rest.
    EXPECT_EQ(ok.value, U("6900000100000'''Тверская обл''Тверь г") + QString(11, QLatin1Char('\'')));
    EXPECT_EQ(DialogText, ok.value);

    const AddressDialogOutcome cancel =
        RunDialog(request(1, input), [](AddressDialogWindow& w) { w.cancelButton()->click(); });
    EXPECT_FALSE(cancel.accepted);
    EXPECT_FALSE(DialogAccepted);

    // Set to true beforehand, so a reset by Esc would show.
    DialogAccepted = true;
    const AddressDialogOutcome esc =
        RunDialog(request(1, input), [](AddressDialogWindow& w) { QTest::keyClick(w.com(0), Qt::Key_Escape); });
    EXPECT_FALSE(esc.accepted);
    EXPECT_TRUE(DialogAccepted);  // Esc leaves the opener's value

    // A refused question keeps the dialog open; Cancel then ends it.
    ScriptedAsker asker({Msg::No});
    DialogAccepted = false;
    const AddressDialogOutcome refused = RunDialog(request(1, U("<Location><adrInp2:City Name=\"Тверь\" Type=\"г\"/>"
                                                                "</Location>")),
                                                   [](AddressDialogWindow& w) {
                                                       w.okButton()->click();
                                                       EXPECT_TRUE(w.isVisible());
                                                       w.cancelButton()->click();
                                                   });
    EXPECT_EQ(asker.texts, QStringList{AddressTexts::kRegionMissing});
    EXPECT_FALSE(refused.accepted);
}

TEST_F(AddressDialogWindowTest, EscInOtherAndEnterInTheCodeBoxes)
{
    AddressDialogWindow w(request(1));
    showActive(w);
    w.other()->setFocus();
    // Esc in the Other box does not close the dialog.
    QTest::keyClick(w.other(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.txt1()->setFocus();
    QTest::keyClick(w.txt1(), Qt::Key_Return);
    EXPECT_TRUE(w.txt2()->hasFocus());
    QTest::keyClick(w.txt2(), Qt::Key_Return);
    EXPECT_TRUE(w.txt3()->hasFocus());
    // Enter from txt3 only moves focus to OK, and the window stays open. After level 10 it moves
    // to Other.
    QTest::keyClick(w.txt3(), Qt::Key_Return);
    EXPECT_TRUE(w.okButton()->hasFocus());
    EXPECT_TRUE(w.isVisible());  // OK is not pressed
    w.com(10)->setFocus();
    QTest::keyClick(w.com(10), Qt::Key_Return);
    EXPECT_TRUE(w.other()->hasFocus());
}

}  // namespace
