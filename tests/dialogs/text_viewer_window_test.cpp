/*
 * GUI tests of frmEditor, the window that shows protocols and edits documents. The window gets its
 * text, folder, file name and log flag through fields set before it is shown. Its dialog hooks
 * (askFindText, chooseOpenPath, checkCommand) are replaced by lambdas, so tests can count calls
 * and choose answers without real dialogs, while ScriptedAsker takes the message boxes. The tests
 * cover the caption and its modified mark, search with F3, shortcuts and font size, opening and
 * saving a file in its own encoding, the save prompt before a document command, and the modal
 * protocol view.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dialogs/text_viewer_window.h"
#include "dialogs/texts.h"
#include "platform/cp1251.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

namespace {

// Sets the text and location fields, then shows, activates and focuses the window. The tests check
// right after Open that these values were loaded.
void Open(frmEditor& w, const QString& text, bool log = true)
{
    w.txt = text;
    w.sd = QStringLiteral("/tmp/rekontur");
    w.sfl = QStringLiteral("Протокол ошибок.txt");
    w.sLog = log;
    w.show();
    w.activateWindow();
    w.Text1->setFocus();
}

// Start and end positions of the current selection, end exclusive.
std::pair<int, int> Selection(const frmEditor& w)
{
    const QTextCursor c = w.Text1->textCursor();
    return {c.selectionStart(), c.selectionEnd()};
}

}  // namespace

TEST(TextViewerWindow, LoadsTheTextWithCaretAtTheEndAndACleanCaption)
{
    frmEditor w;
    Open(w, QStringLiteral("первая\r\nвторая\r\nтретья"));
    EXPECT_EQ(w.SB1->currentMessage(), QStringLiteral("Строка 3"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("/tmp/rekontur/Протокол ошибок.txt"));
    EXPECT_EQ(w.Text1->textCursor().position(), w.Text1->toPlainText().size());
    // Log mode (sLog true) hides the Macro button but keeps search available.
    EXPECT_FALSE(w.buttons[QStringLiteral("Macro")]->isVisible());
    EXPECT_TRUE(w.buttons[QStringLiteral("keyFind")]->isVisible());
    EXPECT_EQ(w.sOpPath, w.sd);
}

TEST(TextViewerWindow, EditsMarkTheCaptionOnce)
{
    frmEditor w;
    Open(w, QStringLiteral("abc\r\n"));
    // The caret is after the final CRLF, so Return only adds a trailing line break, which the
    // modified check ignores.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_FALSE(w.windowTitle().endsWith(QLatin1Char('*')));
    QTest::keyClick(w.Text1, Qt::Key_X);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    QTest::keyClick(w.Text1, Qt::Key_Y);
    // Further edits never add a second mark.
    EXPECT_EQ(w.windowTitle().count(QLatin1Char('*')), 1);
    // Redrawing the caption this way drops the mark.
    w.Заголовок();
    EXPECT_FALSE(w.windowTitle().contains(QLatin1Char('*')));
}

TEST(TextViewerWindow, FindAsksSkipsTheCurrentMatchAndF3Wraps)
{
    ScriptedAsker asker;
    frmEditor w;
    QStringList proposals;
    int asked = 0;
    QString answer = QStringLiteral("ABC");
    w.askFindText = [&](const QString& proposed) -> std::optional<QString> {
        ++asked;
        proposals.append(proposed);
        return answer;
    };
    Open(w, QStringLiteral("ABC abc"));
    w.Text1->moveCursor(QTextCursor::Start);
    // With the caret at 0, the match "ABC" at 0 is skipped as the current one and the
    // case-insensitive search selects "abc" at 4.
    QTest::keyClick(w.Text1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Selection(w), std::make_pair(4, 7));
    // F3 repeats the search without asking: it wraps to 0 and then returns to 4.
    QTest::keyClick(w.Text1, Qt::Key_F3);
    EXPECT_EQ(Selection(w), std::make_pair(0, 3));
    QTest::keyClick(w.Text1, Qt::Key_F3);
    EXPECT_EQ(Selection(w), std::make_pair(4, 7));
    EXPECT_EQ(asked, 1);
    // Ctrl+F proposes the selection; nothing found forgets the search text.
    answer = QStringLiteral("xyz");
    // The proposal is the selected text. Because "xyz" is not found, the search text is forgotten
    // and the next F3 asks again, so asked reaches 3.
    QTest::keyClick(w.Text1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(proposals.last(), QStringLiteral("abc"));
    EXPECT_EQ(asker.texts, QStringList{ViewerText::NotFound});
    QTest::keyClick(w.Text1, Qt::Key_F3);
    EXPECT_EQ(asked, 3);
}

TEST(TextViewerWindow, KeysOpenAndSelectAndChangeTheFont)
{
    frmEditor w;
    int opens = 0;
    // An empty path means the user cancelled, so the text must stay as it was.
    w.chooseOpenPath = [&](const QString&) {
        ++opens;
        return QString();
    };
    Open(w, QStringLiteral("abc"));
    QTest::keyClick(w.Text1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selection(w), std::make_pair(0, 3));
    QFont f = w.Text1->font();
    f.setPointSize(39);
    w.Text1->setFont(f);
    // Two steps from 39 both end at 40, the upper limit of the font size.
    w.buttons[QStringLiteral("keyUp")]->trigger();
    w.buttons[QStringLiteral("keyUp")]->trigger();
    EXPECT_EQ(w.Text1->font().pointSize(), 40);
}

TEST(TextViewerWindow, OpensAFileByItsEncodingAndSavesItBackTheSameWay)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("Выгрузка.xml"));
    const QString content = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<KAISToGKN>Участок</KAISToGKN>");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content.toUtf8());
    f.close();

    frmEditor w;
    // A no-op command hook keeps the test from running the real document check.
    w.checkCommand = [](frmEditor&) {};
    Open(w, QString(), true);
    w.ОткрытьФайл(path);
    // The file declares UTF-8, so sEncode is set. Opening an XML file also leaves log mode, which
    // shows and enables Macro and disables keySign.
    EXPECT_TRUE(w.sEncode);
    EXPECT_FALSE(w.sLog);
    EXPECT_TRUE(w.buttons[QStringLiteral("Macro")]->isVisible());
    EXPECT_TRUE(w.buttons[QStringLiteral("Macro")]->isEnabled());
    EXPECT_FALSE(w.buttons[QStringLiteral("keySign")]->isEnabled());
    EXPECT_EQ(w.windowTitle(), path);
    EXPECT_EQ(w.Text1->textCursor().position(), 0);
    EXPECT_EQ(w.SB1->currentMessage(), ViewerText::FileOpened);
    // The namespace is absent, so the kind is 3.
    EXPECT_EQ(w.ПроверитьВидXML(path), 3);

    QTest::keyClick(w.Text1, Qt::Key_Space);
    EXPECT_TRUE(w.windowTitle().endsWith(QLatin1Char('*')));
    // The save writes UTF-8 again, the file now starts with the typed space, and the mark is
    // cleared.
    QTest::keyClick(w.Text1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QLatin1Char(' ') + content);
    f.close();

    // A Windows-1251 protocol stays Windows-1251.
    const QString protocol = tmp.filePath(QStringLiteral("Протокол.txt"));
    QFile p(protocol);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write(ToWindows1251(QStringLiteral("Ошибка: 1")));
    p.close();
    // Without a UTF-8 mark the file is read as Windows-1251. It is treated as a protocol, so Macro
    // is hidden and saving writes the same 1251 bytes back.
    w.ОткрытьФайл(protocol);
    EXPECT_FALSE(w.sEncode);
    EXPECT_TRUE(w.sLog);
    EXPECT_FALSE(w.buttons[QStringLiteral("Macro")]->isVisible());
    EXPECT_TRUE(w.СохранитьФайл(protocol));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), ToWindows1251(QStringLiteral("Ошибка: 1")));
}

TEST(TextViewerWindow, UnsavedTextIsOfferedForSavingBeforeADocumentCommand)
{
    QTemporaryDir tmp;
    // The first answer, Cancel, stops the first Macro. The second, No, reaches the missing-file
    // message.
    ScriptedAsker asker({Msg::Cancel, Msg::No});
    frmEditor w;
    int checks = 0;
    w.checkCommand = [&](frmEditor&) { ++checks; };
    w.txt = QStringLiteral("<a/>");
    w.sd = tmp.path();
    w.sfl = QStringLiteral("a.xml");
    w.show();
    // The typed space marks the text as changed, so every document command asks about saving
    // first.
    QTest::keyClick(w.Text1, Qt::Key_Space);
    w.buttons[QStringLiteral("Macro")]->trigger();
    EXPECT_EQ(checks, 0);
    // No: the command runs on the file as saved; with no file there is nothing to run on.
    w.buttons[QStringLiteral("Macro")]->trigger();
    EXPECT_EQ(checks, 0);
    QFile file(tmp.filePath(QStringLiteral("a.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    asker.push(Msg::No);
    // Once a.xml exists on disk, No runs the command on the saved file, once.
    w.buttons[QStringLiteral("Macro")]->trigger();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(asker.texts,
              (QStringList{ViewerText::AskSave, ViewerText::AskSave, ViewerText::NoFileForCommand, ViewerText::AskSave}));

    // Yes with a file that cannot be written keeps the mark.
    asker.push(Msg::Yes);
    w.sd = tmp.filePath(QStringLiteral("нет/такой/папки"));
    // AskSave returns the user's answer and whether the save worked. The folder does not exist, so
    // writing fails and the mark stays.
    const auto [answer, saved] = w.AskSave();
    EXPECT_EQ(answer, Msg::Yes);
    EXPECT_FALSE(saved);
    EXPECT_EQ(w.SB1->currentMessage(), ViewerText::SaveFailed);
    EXPECT_TRUE(w.windowTitle().endsWith(QLatin1Char('*')));
}

TEST(TextViewerWindow, ProtocolIsShownModallyOnlyWhenItHasText)
{
    QTemporaryDir tmp;
    const QString name = QStringLiteral("Протокол ошибок.txt");
    // A missing file and an empty file both return false without opening a window.
    EXPECT_FALSE(ShowProtocolIfNotEmpty(tmp.path(), name));
    QFile f(tmp.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(ShowProtocolIfNotEmpty(tmp.path(), name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ToWindows1251(QStringLiteral("1. Ошибка: поле не заполнено\r\n")));
    f.close();
    QString shownTitle;
    QString shownText;
    bool xmlButtons = true;
    // Runs inside the modal loop opened below: it inspects the active modal window and then closes
    // it so the call can return.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<frmEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        shownTitle = w->windowTitle();
        shownText = w->Text1->toPlainText();
        xmlButtons = w->buttons[QStringLiteral("Macro")]->isVisible();
        w->close();
    });
    EXPECT_TRUE(ShowProtocolIfNotEmpty(tmp.path(), name));
    EXPECT_EQ(shownTitle, tmp.filePath(name));
    // The 1251 bytes are decoded and the CRLF comes back as a single line break.
    EXPECT_EQ(shownText, QStringLiteral("1. Ошибка: поле не заполнено\n"));
    EXPECT_FALSE(xmlButtons);
}
