#include "xmlimport/form1_import.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"
#include "xmlimport/import_command.h"
#include "xmlimport/import_state.h"
#include "xmlimport/parcel_selection_dialog.h"
#include "xmlimport/texts.h"

namespace {

// The main window's import target with the selection window answered.
struct ChoosingTarget : Form1ImportTarget {
    using Form1ImportTarget::Form1ImportTarget;
    QString answer;
    void showParcelSelection() override
    {
        ParcelSelectionList = answer;
        ImportToSeparateTabs = true;
        DialogAccepted = true;
    }
};

}  // namespace

TEST(Form1Import, ParcelsOfARegistryPlanFillTheObjectsTabs)
{
    SectionInstances.clear();
    DocumentModified = false;
    SuppressAddSectionPrompt = false;
    DocumentDefinition def;
    Form1 w(def);
    w.resize(1200, 900);
    w.Form_Load();
    w.SelectTab(w.lastTabOfKey(QStringLiteral("Участки")), true);

    ScriptedAsker asker;
    ChoosingTarget target(w);
    target.answer = QStringLiteral("/*/0/*/1");
    ASSERT_TRUE(ImportXmlFile(target, TestDataFolder() + "/xmlimport/region-cadastr-08-two-parcels.xml"));
    EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
    EXPECT_EQ(target.selectedTabCaption(), QStringLiteral("Объекты (2)"));
    const int row = def.НомерЗакладки(QStringLiteral("ЗУНомер"));
    EXPECT_EQ(target.value(ElementNumber(1, row)), QStringLiteral("26:05:023415:1"));
    EXPECT_EQ(target.value(ElementNumber(2, row)), QStringLiteral("26:05:023415:2"));
    EXPECT_TRUE(target.value(ElementNumber(1, def.НомерЗакладки(QStringLiteral("ЗУАдресНовое"))))
                    .contains(QStringLiteral("Безопасное с")));
    EXPECT_EQ(w.statusText(), ImportTexts::kStatusDone);
    EXPECT_TRUE(DocumentModified);

    // Importing again into the filled instance asks first; Cancel adds a third.
    asker.push(Msg::Cancel);
    target.answer = QStringLiteral("/*/1");
    ASSERT_TRUE(ImportXmlFile(target, TestDataFolder() + "/xmlimport/region-cadastr-08-two-parcels.xml"));
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts[0], ImportTexts::kFilledAddSection.arg(QStringLiteral("Объекты (2)")));
    EXPECT_EQ(target.selectedTabCaption(), QStringLiteral("Объекты (3)"));
    EXPECT_EQ(target.value(ElementNumber(3, row)), QStringLiteral("26:05:023415:2"));
}

TEST(VibUch, ChecksPagesAndAccepts)
{
    ScriptedAsker asker;
    SubEntrySelectionMode = false;
    ChoiceOnlyLayout = false;
    ParcelSelectionList.clear();
    for (int i = 0; i < 16; ++i)
        ParcelSelectionList += QStringLiteral("/*/ЗУ%1--%2").arg(i + 1).arg(i);
    ParcelSelectionList += QStringLiteral("/*/(ЕЗП) 9:9--16");
    VibUch dialog(253, 5);
    ASSERT_NE(dialog.entryBox(16), nullptr);
    EXPECT_FALSE(dialog.entryBox(16)->isChecked());
    EXPECT_TRUE(dialog.entryBox(0)->isChecked());
    EXPECT_TRUE(dialog.separateTabs()->isChecked());
    EXPECT_FALSE(dialog.separateTabs()->isEnabled());
    EXPECT_TRUE(dialog.pageButton(1)->isEnabled());
    dialog.show();
    EXPECT_TRUE(dialog.entryBox(16)->isVisible());  // two columns of 15 shown
    dialog.pageButton(1)->click();  // 17 entries: the first column stays
    EXPECT_TRUE(dialog.entryBox(0)->isVisible());
    EXPECT_TRUE(dialog.entryBox(16)->isVisible());

    dialog.entryBox(16)->click();  // the single-land-use entry stands alone
    EXPECT_TRUE(dialog.entryBox(16)->isChecked());
    EXPECT_FALSE(dialog.entryBox(1)->isChecked());
    dialog.markButton(0)->click();
    dialog.entryBox(2)->click();
    dialog.entryBox(3)->click();
    dialog.okButton()->click();  // 253 + 2 + 1 > 255: refused, stays open
    EXPECT_EQ(asker.texts, QStringList{ImportTexts::kTooManyTabs});
    EXPECT_FALSE(DialogAccepted);
    dialog.entryBox(3)->click();
    dialog.okButton()->click();
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(ParcelSelectionList, QStringLiteral("/*/2"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
