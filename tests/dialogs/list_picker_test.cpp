/*
 * Tests the list picker used to copy from another tab of a section or to load from a snapshot.
 * CopySourceRows picks the rows, and ShowListPicker runs a modal frmInput that writes the chosen
 * row's number to DialogValue and DialogText. Timers queued before the modal call act on the
 * dialog from inside its event loop.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/shared_state.h"
#include "dialogs/list_picker_window.h"
#include "dialogs/texts.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

TEST(ListPicker, CopySourcesAreTheOtherTabsOfTheSection)
{
    const QList<TabInfo> tabs = {
        {QStringLiteral("Титул"), QStringLiteral("Титул")},
        {QStringLiteral("Участки"), QStringLiteral("Объекты")},
        {QStringLiteral("Участки"), QStringLiteral("Объекты (2)")},
        {QStringLiteral("Участки"), QStringLiteral("Объекты (3)")},
        {QStringLiteral("Здания"), QStringLiteral("Здания (2)")},
    };
    // From tab 3, the sources are the other tabs with the same key "Участки" (tabs 1 and 2), each
    // with its tab index. The tab itself is left out.
    EXPECT_EQ(CopySourceRows(tabs, 3), (QList<ListPickerRow>{{QStringLiteral("Объекты"), 1}, {QStringLiteral("Объекты (2)"), 2}}));
    EXPECT_EQ(CopySourceRows(tabs, 1).size(), 2);
    // Tab 0 is the only "Титул" tab, so it has no sources, and an index past the list (9) gives an
    // empty list too.
    EXPECT_TRUE(CopySourceRows(tabs, 0).isEmpty());
    EXPECT_TRUE(CopySourceRows(tabs, 9).isEmpty());
    EXPECT_EQ(CopyPickerCaption(true), QStringLiteral("Копировать все поля из раздела..."));
    EXPECT_EQ(CopyPickerCaption(false), QStringLiteral("Копировать из раздела..."));
    EXPECT_EQ(SnapshotPickerCaption(QStringLiteral("Объекты")), QStringLiteral("Загрузка в раздел Объекты..."));
}

TEST(ListPicker, EnterAcceptsTheSelectedRowAndCancelKeepsTheValues)
{
    const QList<ListPickerRow> rows = {{QStringLiteral("Объекты"), 1}, {QStringLiteral("Объекты (2)"), 2}};
    bool helped = false;
    // A zero-delay timer runs once ShowListPicker has entered its modal loop, so the lambda can
    // find the dialog as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* picker = static_cast<frmInput*>(dialog);
        EXPECT_EQ(picker->windowTitle(), CopyPickerCaption(false));
        EXPECT_EQ(picker->bPrint->text(), QStringLiteral("\u041e\u041a"));
        // This button calls the help callback passed to ShowListPicker and leaves the dialog open.
        QTest::mouseClick(picker->Комманда2, Qt::LeftButton);
        EXPECT_TRUE(picker->isVisible());
        picker->Est->setCurrentIndex(1);
        // Return accepts row 1, whose number is 2, so DialogValue becomes 2 and DialogText "2".
        QTest::keyClick(picker->Est, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowListPicker(nullptr, ListKind::CopyFromInstance, CopyPickerCaption(false),
                               ListPickerText::CopyFrame, rows, [&] { helped = true; }));
    EXPECT_TRUE(helped);
    EXPECT_EQ(DialogValue, 2);
    EXPECT_EQ(DialogText, QStringLiteral("2"));

    DialogText = QStringLiteral("before");
    // Escape cancels. ShowListPicker then returns false and sets DialogValue to the list kind, and
    // DialogText keeps its earlier value.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(ShowListPicker(nullptr, ListKind::LoadFromSnapshot, SnapshotPickerCaption(QStringLiteral("Объекты")),
                                ListPickerText::LoadFrame, rows, {}));
    EXPECT_EQ(DialogValue, ListKind::LoadFromSnapshot);
    EXPECT_EQ(DialogText, QStringLiteral("before"));
}

TEST(ListPicker, RefusesAnEmptyChoice)
{
    ScriptedAsker asker;
    frmInput picker;
    picker.show();
    // With no rows to choose from, OK shows the ChooseValue message and the dialog neither accepts
    // nor closes.
    QTest::mouseClick(picker.bPrint, Qt::LeftButton);
    EXPECT_EQ(asker.texts, QStringList{ListPickerText::ChooseValue});
    EXPECT_FALSE(DialogAccepted);
    EXPECT_TRUE(picker.isVisible());
}
