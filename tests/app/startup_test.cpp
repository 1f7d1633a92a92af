/*
 * Covers program start-up at two levels. RunStartup is run against recorded steps to check the
 * call order, the skipped splash and the error message. The real Main is run to check that it
 * shows the splash, registers the .grt type and opens the main window. frmSplash's closing rules
 * are then checked: its one-second timer, a non-modifier key, and a click on its frame but not on
 * its labels. Last come the version text without leading zeros and the marker-name order that the
 * parser relies on.
 */
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app/process_names.h"
#include "app/splash_window.h"
#include "app/startup.h"
#include "app/texts.h"
#include "platform/app_settings.h"
#include "platform/registry_store.h"
#include "support/scripted_asker.h"

namespace {

// Each override appends its name to order; fileSystemObjectMade and mainWindowError choose what
// the two fallible steps report.
class RecordingSteps final : public StartupSteps {
public:
    bool fileSystemObjectMade = true;
    std::optional<QString> mainWindowError;
    QStringList order;

    void setProcessNames() override { order << "names"; }
    bool createFileSystemObject() override
    {
        order << "fso";
        return fileSystemObjectMade;
    }
    void showSplash() override { order << "splash"; }
    void registerFileType() override { order << "register"; }
    std::optional<QString> showMainWindow() override
    {
        order << "main window";
        return mainWindowError;
    }
};

TEST(Startup, RunsItsStepsInOrder)
{
    // fso and error set the steps' outcomes; order, result and messages are what RunStartup must
    // produce from them.
    struct Case { bool fso; std::optional<QString> error; QStringList order; bool result; int messages; };
    const Case cases[] = {
        {true, std::nullopt, {"names", "fso", "splash", "register", "main window"}, true, 0},
        // Without the file-system object the splash is skipped; the rest still runs.
        {false, std::nullopt, {"names", "fso", "register", "main window"}, true, 0},
        {true, QStringLiteral("нет памяти"), {"names", "fso", "splash", "register", "main window"}, false, 1},
    };
    for (const auto& c : cases) {
        // The asker collects the messages RunStartup shows, together with their styles.
        ScriptedAsker asker;
        RecordingSteps steps;
        steps.fileSystemObjectMade = c.fso;
        steps.mainWindowError = c.error;
        // A main-window error makes RunStartup return false, yet every step has still run.
        EXPECT_EQ(RunStartup(steps), c.result);
        EXPECT_EQ(steps.order, c.order);
        ASSERT_EQ(asker.texts.size(), c.messages);
        if (c.messages) {
            // The message is UnexpectedError followed directly by the step's error text, shown
            // with the exclamation style.
            EXPECT_EQ(asker.texts[0], ShellText::UnexpectedError + *c.error);
            EXPECT_EQ(asker.styles[0], Msg::Exclamation);
        }
    }
}

TEST(Startup, MainShowsTheSplashThenRegistersTheTypeAndShowsTheMainWindow)
{
    // No tips window: its first activation would show it in a later case's event loop.
    SaveAppSetting(QStringLiteral("Settings"), QStringLiteral("ShowOnStart"), QStringLiteral("0"));
    // Close the splash with a key as soon as it is up.
    bool splashSeen = false;
    // A zero-delay timer fires only once an event loop spins. The test expects the splash to be
    // the active modal dialog by then; if no modal widget is up, the lambda does nothing and
    // splashSeen stays false.
    QTimer::singleShot(0, [&splashSeen] {
        if (auto* splash = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // The cast tells the splash apart from any other dialog that might be modal.
            splashSeen = dynamic_cast<frmSplash*>(splash) != nullptr;
            QTest::keyClick(splash, Qt::Key_Space);
        }
    });
    // The assert ends the test here if start-up fails, since every later check needs the main
    // window.
    ASSERT_TRUE(Main());
    EXPECT_TRUE(splashSeen);
    // Registering the type stores grt as the default value of .grt under the classes root of the
    // registry store.
    EXPECT_EQ(RegistryStore::instance().read(QString::fromLatin1(kClassesRoot), QStringLiteral(".grt"), QString()),
              QStringLiteral("grt"));
    QMainWindow* mainWindow = nullptr;
    // Among the top-level widgets, the last visible main window is the one taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible())
            mainWindow = m;
    ASSERT_NE(mainWindow, nullptr);
    // the editor's main window, titled for the new document it starts with
    EXPECT_EQ(mainWindow->windowTitle(),
              DocDefaultName + QStringLiteral(" 1 - ") + AppTitle + QLatin1Char(' ') + ProgramVersionText());
    mainWindow->close();
    // The window goes, and so does the end of the program its closing asked for:
    // later cases run event loops of their own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}

TEST(Splash, ClosesByItselfAfterOneSecond)
{
    frmSplash splash;
    // The timer is already running before the dialog is opened, so it is started at construction.
    EXPECT_TRUE(splash.closeTimer().isActive());
    EXPECT_TRUE(splash.closeTimer().isSingleShot());
    EXPECT_EQ(splash.closeTimer().interval(), 1000);
    QSignalSpy finished(&splash, &QDialog::finished);
    splash.open();
    ASSERT_TRUE(splash.isVisible());
    // wait runs an event loop for up to five seconds, which lets the one-second timer fire and
    // finish the dialog.
    EXPECT_TRUE(finished.wait(5000));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.closeTimer().isActive());
}

TEST(Splash, ClosesOnAKeyPress)
{
    frmSplash splash;
    splash.open();
    QTest::keyClick(&splash, Qt::Key_Shift);
    EXPECT_TRUE(splash.isVisible()) << "a modifier alone is no key press";
    // An ordinary key closes the splash and stops its timer as well.
    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.closeTimer().isActive());
}

TEST(Splash, ClosesOnAClickOnItsFrameButNotOnItsTexts)
{
    frmSplash splash;
    splash.open();
    // SplashFrame is the clickable area, and its direct-child labels carry the texts.
    auto* frame = splash.findChild<SplashFrame*>();
    ASSERT_NE(frame, nullptr);
    QLabel* label = nullptr;
    for (QLabel* l : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == ShellText::SplashDescription)
            label = l;
    ASSERT_NE(label, nullptr);
    // A click on the description label leaves the splash open.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(splash.isVisible());
    // Bottom right corner of the frame: no label there.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 3, frame->height() - 3));
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, ShowsTheVersionWithoutLeadingZeros)
{
    // Each dot-separated part loses its leading zeros: 01 becomes 1, while 10 keeps its zero
    // because that zero is not leading.
    EXPECT_EQ(ProgramVersionText(QStringLiteral("1.01.0")), QStringLiteral("1.1.0"));
    EXPECT_EQ(ProgramVersionText(QStringLiteral("2.10.7")), QStringLiteral("2.10.7"));
    frmSplash splash;
    // With no argument, ProgramVersionText uses the program's own version, and the splash puts its
    // prefix in front.
    EXPECT_EQ(splash.versionText(), ShellText::SplashVersionPrefix + ProgramVersionText());
}

TEST(ProcessNames, PointMarkersPutLongerNamesBeforeTheShorterOnesTheyContain)
{
    ASSERT_EQ(PointMarkerNames.size(), 17);
    EXPECT_EQ(PointMarkerNames.first(), QStringLiteral("окружн. зал. 1 мм"));
    EXPECT_EQ(PointMarkerNames.last(), QStringLiteral("треуг. зал. вверх"));
    // The parser removes names in list order, so no name may be part of a later one.
    for (int i = 0; i < PointMarkerNames.size(); ++i)
        for (int j = i + 1; j < PointMarkerNames.size(); ++j)
            EXPECT_FALSE(PointMarkerNames[j].contains(PointMarkerNames[i], Qt::CaseInsensitive))
                << PointMarkerNames[i].toStdString() << " / " << PointMarkerNames[j].toStdString();
    // The tokens must match exactly, order included.
    EXPECT_EQ(SymbolTokens, QStringList({"sqrt", "delta", "2", "rho", "alpha", "beta", "sigma", "pi", "summa"}));
    EXPECT_EQ(DocumentTypeMarker, QStringLiteral("\"Гравион:Реконтур\""));
}

}  // namespace
