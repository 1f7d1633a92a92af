/*
 * Drives the main window Form1 through gtest cases. All but one use the LoadedWindow fixture,
 * which resets the program folder, builds the window on a DocumentDefinition and a Form1Services,
 * sizes it and runs Form_Load. Each case acts through the window's own handlers and then reads the
 * shared globals it writes (SectionInstances, DocumentModified, DialogValue and the app settings)
 * alongside its tabs, menus and controls. Service callbacks are swapped for counting lambdas
 * before the command under test runs. A ScriptedAsker records each message text and hands out its
 * scripted answers in order. Several cases change def after the window is built and expect the
 * window to follow the change.
 */
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "document/document_model.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "support/fresh_program.h"
#include "support/scripted_asker.h"

namespace {
// Collects the captions in tab order, so a comparison also checks the order; a bar with no tabs
// gives an empty list.
QStringList TabTexts(const QTabBar* tabs)
{
    QStringList out;
    for (int t = 0; t < tabs->count(); ++t)
        out << tabs->tabText(t);
    return out;
}

// Position of the key in the definition's list of section keys; QList::indexOf gives -1 for a key
// the definition lacks.
int SectionIndex(const DocumentDefinition& def, const QString& key) { return int(def.Sections.SectionKey.indexOf(key)); }

// A loaded main window on the program's own definition.
struct LoadedWindow : ::testing::Test {
    // Runs before each case. The program folder is reset first, so settings and recent files
    // written by an earlier case are gone when Form_Load reads them; only then is the window built
    // and loaded.
    void SetUp() override
    {
        // No recent files of an earlier case in the Open menu.
        StartWithFreshProgramFolder();
        // This flag is a shared global, not a fixture member, so setting it here starts every case
        // with the add-section prompt on, whatever the previous case left.
        SuppressAddSectionPrompt = false;
        window = std::make_unique<Form1>(def, services);
        // The fixed size decides how many rows fit the frame;
        // ScrollingShowsRowsFromTheScrollPosition relies on the parcels not fitting at this size.
        window->resize(1200, 900);
        // Tabs, controls and menus exist only after Form_Load, so every case starts from a loaded
        // window.
        window->Form_Load();
    }
    Form1& w() { return *window; }
    int section(const QString& key) const { return SectionIndex(def, key); }
    // lastTabOfKey picks the last tab carrying that key, which matters for sections that have
    // several instances and so several tabs.
    void selectTabOf(const QString& key) { w().SelectTab(w().lastTabOfKey(key), true); }

    // The window is built on def and services, and cases change def's fields afterwards; window is
    // declared after both, so it is destroyed before them.
    DocumentDefinition def;
    Form1Services services;
    std::unique_ptr<Form1> window;
};
}  // namespace

TEST_F(LoadedWindow, LoadsTheSevenSectionsOfVersion05)
{
    EXPECT_EQ(def.SchemaVersionCode, 5);
    EXPECT_EQ(TabTexts(w().TS1), (QStringList{"Титульный", "Настройки", "Юрлицо", "ОрганВласти", "Представитель",
                                              "Документ", "Объекты"}));
    // Tab 6 shows the caption Объекты but carries the section key Участки as its data, so captions
    // and keys are not the same list.
    EXPECT_EQ(w().TS1->tabData(6).toString(), QStringLiteral("Участки"));
    // Three version items; for version 5 the first one is ticked, matching the
    // VersionSwitchOnEveryPair table, where version 5 has tickedItem 0.
    ASSERT_EQ(w().Версия1.size(), 3);
    EXPECT_TRUE(w().Версия1[0]->isChecked());
    EXPECT_FALSE(w().Версия1[1]->isChecked());
    EXPECT_TRUE(w().button("keyCopyXML")->isVisible());
    // 50 goes with version 5; the version switch table pairs 45 with version 3 and 46 with version
    // 2.
    EXPECT_EQ(w().keyChangePicture, 50);
    EXPECT_TRUE(w().loadFinished());
    // The frame takes the title of section 0, the section the first tab shows.
    EXPECT_EQ(w().Frame1->title(), def.Sections.SectionTitle.value(0));
    EXPECT_EQ(w().shownSectionKey, QStringLiteral("Титульный"));
    // lAuto holds the field row that НомерЗакладки gives for its key.
    EXPECT_EQ(w().lAuto, def.НомерЗакладки(QStringLiteral("МПАвтоФайл")));
    // the Open drop-down offers only its four commands
    QStringList visible;
    // Hidden actions are skipped, so the check covers what the user sees rather than every item
    // the menu holds.
    for (QAction* a : w().buttonMenu("Open")->actions())
        if (a->isVisible())
            visible << a->objectName();
    EXPECT_EQ(visible, (QStringList{"Open", "OpenEdit", "keyXCD", "ImpXML"}));
    // 14 fixed items come before the recent files;
    // Form1Load.FoldersRecentFilesTipsAndTheRegisterDocument finds the separator at index 14 and
    // the first remembered file at 15.
    EXPECT_EQ(w().openMenuFixedItemCount, 14);
    // the first tab shows its first rows inside the frame
    const int e = ElementNumber(1, def.SectionFirstField[0]);
    QWidget* caption = w().Элемент(e, 1).control;
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->isHidden());
    // Rows are laid out at least as far as this first element, so its caption counts as shown.
    EXPECT_EQ(w().lastVisibleElement >= e, true);
}

TEST_F(LoadedWindow, AddressingWorksBothWays)
{
    // every control of the shown instances gives back its own element
    int checked = 0;
    // Tries every field row with each part from 0 to 3 and skips the controls that do not exist;
    // the count below guards against a pass in which none was found.
    for (int r = 0; r < int(def.Fields.size()); ++r)
        for (int part = 0; part <= 3; ++part) {
            const int e = ElementNumber(1, r);
            QWidget* c = w().Элемент(e, part).control;
            if (!c)
                continue;
            EXPECT_EQ(w().ЭлементНомер(c), e) << r << "/" << part;
            ++checked;
        }
    EXPECT_GT(checked, 100);
    // Neither null nor a window widget that is no element, such as the tab bar, maps to an
    // element: both give -1.
    EXPECT_EQ(w().ЭлементНомер(nullptr), -1);
    EXPECT_EQ(w().ЭлементНомер(w().TS1), -1);
    EXPECT_TRUE(w().Элемент(-1, 0).isEmpty());
    // Part 4 lies past the parts the loop tries and reads as empty, as a negative element does.
    EXPECT_TRUE(w().Элемент(ElementNumber(1, 0), 4).isEmpty());

    // set 10: the controls of instance 271 of the parcels
    const int s = section("Участки");
    // The count and the added mark are set first so that BuildSectionControls has an instance 271
    // to build; the label it makes must map back to the same element.
    SectionInstances.setCount(s, 271);
    SectionInstances.setAdded(s, 271, true);
    w().BuildSectionControls(true, s);
    const int e10 = ElementNumber(271, def.SectionFirstField[size_t(s)]);
    QWidget* label = w().Элемент(e10, 1).control;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), QStringLiteral("Label10"));
    EXPECT_EQ(w().ЭлементНомер(label), e10);

    // the per-column combo boxes all read as set 10
    QComboBox cmt;
    // A loose combo box outside the window, marked as member 7 of CmT. ЭлементНомер still answers
    // 9 * 30000 + 7 = 270007, so the number comes from the mark, not from the window.
    ControlRegistry::markMember(&cmt, QStringLiteral("CmT"), 7);
    EXPECT_EQ(w().ЭлементНомер(&cmt), 9 * 30000 + 7);
}

TEST_F(LoadedWindow, TextControlFollowsTheCurrentHeight)
{
    int r = -1;
    // Takes the first plain text field of one line; the loop ends as soon as r is set.
    for (int k = 0; k < int(def.Fields.size()) && r < 0; ++k)
        if (def.Fields[size_t(k)].Kind == FieldKinds::kText && def.Fields[size_t(k)].Lines == QLatin1String("1"))
            r = k;
    ASSERT_GE(r, 0);
    const int e = ElementNumber(1, r);
    EXPECT_EQ(w().Элемент(e, 0).control->objectName(), QStringLiteral("Text1"));
    // Only the definition changes here. Without a rebuild, Элемент returns null, so the control it
    // reports follows the field's current Lines value, not what was built.
    def.Fields[size_t(r)].Lines = QStringLiteral("3");
    EXPECT_EQ(w().Элемент(e, 0).control, nullptr);  // no multi-line box made yet
    // Rebuilding from the changed definition creates the multi-line box for the same element.
    w().CreateBareDocument();
    QWidget* multi = w().Элемент(e, 0).control;
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->objectName(), QStringLiteral("TextM1"));
    // With the hidden text kind, the element reports the single-line box again, even though Lines
    // is still 3.
    def.Fields[size_t(r)].Kind = FieldKinds::kTextHidden;
    EXPECT_EQ(w().Элемент(e, 0).control->objectName(), QStringLiteral("Text1"));
}

TEST_F(LoadedWindow, ComputedFieldsReadTheValueStore)
{
    // Field 0 is made calculated; its values then come from CalculatedValues, keyed by element
    // number, rather than from a control.
    def.Fields[0].Kind = FieldKinds::kCalculated;
    def.CalculatedValues.setValue(300000, QStringLiteral("last"));
    def.CalculatedValues.setValue(5000, QStringLiteral("six"));
    EXPECT_EQ(w().Элемент(300000, 0).text, std::optional<QString>(QStringLiteral("last")));
    EXPECT_EQ(w().Элемент(5000, 0).text, std::optional<QString>(QStringLiteral("six")));
    // Element numbers with no stored value, above or below the ones set, read as empty.
    EXPECT_TRUE(w().Элемент(301000, 0).isEmpty());
    EXPECT_TRUE(w().Элемент(-1000, 0).isEmpty());
}

TEST_F(LoadedWindow, AddsInstancesUpToTheLimits)
{
    // No scripted answers are given; texts records every message shown, so its size counts the
    // messages.
    ScriptedAsker asker;
    selectTabOf(QStringLiteral("Участки"));
    w().Toolbar1_ButtonClick(QStringLiteral("RAdd"));
    EXPECT_TRUE(asker.texts.isEmpty());
    const int s = section("Участки");
    EXPECT_EQ(SectionInstances.count(s), 2);
    EXPECT_TRUE(SectionInstances.added(s, 2));
    EXPECT_TRUE(TabTexts(w().TS1).contains(QStringLiteral("Объекты (2)")));
    EXPECT_EQ(w().TS1->tabText(w().TS1->currentIndex()), QStringLiteral("Объекты (2)"));
    EXPECT_EQ(w().shownInstance, 2);
    EXPECT_EQ(w().statusText(), Form1Texts::kSectionAdded);
    EXPECT_TRUE(DocumentModified);
    EXPECT_NE(w().Элемент(ElementNumber(2, def.SectionFirstField[size_t(s)]), 1).control, nullptr);

    // a section of one instance refuses a second, also when asked by program
    w().ДобавитьРаздел(QStringLiteral("Титульный"), true);
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts.last(), Form1Texts::kSingleInstance);
    EXPECT_EQ(w().statusText(), Form1Texts::kCannotAddStatus);

    // the instance limit
    SectionInstances.setCount(s, 300);
    // With the count forced to 300, the add hits the limit: the message ends with the limit, 300,
    // and the count stays where it was.
    w().ДобавитьРаздел(QStringLiteral("Участки"), true);
    ASSERT_EQ(asker.texts.size(), 2);
    EXPECT_EQ(asker.texts.last(), Form1Texts::kInstanceLimit + QStringLiteral("300."));
    EXPECT_EQ(SectionInstances.count(s), 300);

    // 255 tabs: the user is told, a programmatic add says nothing
    while (w().TS1->count() < 255)
        w().TS1->addTab(QStringLiteral("x"));
    // The tab bar was padded with plain tabs up to 255. Called with true, this refusal shows no
    // message; the call with an empty key and false shows it, so texts grows from 2 to 3.
    w().ДобавитьРаздел(QStringLiteral("Участки"), true);
    EXPECT_EQ(asker.texts.size(), 2);
    w().ДобавитьРаздел(QString(), false);
    ASSERT_EQ(asker.texts.size(), 3);
    EXPECT_EQ(asker.texts.last(), Form1Texts::kTooManyTabs);
}

TEST_F(LoadedWindow, FirstAddOfAnOptionalSectionReusesInstanceOne)
{
    // The No is there for an add offer; texts is still empty at the end, so showing the tab
    // through selectTabOf made no offer.
    ScriptedAsker asker({Msg::No});
    selectTabOf(QStringLiteral("Юрлицо"));  // not added: the add offer is suppressed here
    const int s = section("Юрлицо");
    EXPECT_FALSE(SectionInstances.added(s, 1));
    // An empty key adds to the current tab's section. The first add only marks instance 1 as
    // added, so the count stays 1 and no second Юрлицо tab appears.
    w().ДобавитьРаздел(QString(), false);
    EXPECT_TRUE(SectionInstances.added(s, 1));
    EXPECT_EQ(SectionInstances.count(s), 1);
    EXPECT_EQ(TabTexts(w().TS1).count(QStringLiteral("Юрлицо")), 1);
    EXPECT_TRUE(asker.texts.isEmpty());
}

TEST_F(LoadedWindow, SelectingANotAddedTabOffersToAddIt)
{
    // Selecting the tab through the tab bar raises the offer; Cancel declines it and stores
    // QNewPart as 0.
    ScriptedAsker asker({Msg::Cancel});
    w().TS1->setCurrentIndex(w().lastTabOfKey(QStringLiteral("Юрлицо")));
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts[0], Form1Texts::kAddOptionalQuestion);
    EXPECT_EQ(GetAppSetting("User", "QNewPart"), QStringLiteral("0"));
    // Leaving the tab and coming back asks nothing more once QNewPart is 0.
    w().TS1->setCurrentIndex(0);
    w().TS1->setCurrentIndex(w().lastTabOfKey(QStringLiteral("Юрлицо")));
    EXPECT_EQ(asker.texts.size(), 1);  // not asked again
    // Sets QNewPart back to 1 at the end of the case, so whatever reads the settings next finds
    // the offer on again.
    SaveAppSetting("User", "QNewPart", "1");
}

TEST_F(LoadedWindow, DeletingAsksBeforeTheMandatoryRefusal)
{
    // The first Yes answers the delete question and the second acknowledges the mandatory refusal,
    // so the question comes before the check that refuses.
    ScriptedAsker asker({Msg::Yes, Msg::Yes});
    selectTabOf(QStringLiteral("Участки"));
    w().Toolbar1_ButtonClick(QStringLiteral("RDel"));
    ASSERT_EQ(asker.texts.size(), 2);
    EXPECT_EQ(asker.texts[0], Form1Texts::kDeleteQuestion);
    EXPECT_EQ(asker.texts[1], Form1Texts::kMandatory);
    EXPECT_EQ(w().statusText(), Form1Texts::kNotDeletedStatus);
    const int s = section("Участки");
    EXPECT_TRUE(SectionInstances.added(s, 1));

    // with a second instance the second one goes; the count stays
    w().ДобавитьРаздел(QString(), false);
    // Only one Yes is queued now, for the delete question.
    asker.texts.clear();
    asker.push(Msg::Yes);
    w().Toolbar1_ButtonClick(QStringLiteral("RDel"));
    EXPECT_EQ(asker.texts, QStringList{Form1Texts::kDeleteQuestion});
    // Deleting instance 2 clears its added mark and removes its tab but leaves the count at 2; the
    // tab shown afterwards still carries the parcels key.
    EXPECT_FALSE(SectionInstances.added(s, 2));
    EXPECT_EQ(SectionInstances.count(s), 2);
    EXPECT_EQ(w().statusText(), Form1Texts::kDeletedStatus);
    EXPECT_FALSE(TabTexts(w().TS1).contains(QStringLiteral("Объекты (2)")));
    EXPECT_EQ(w().TS1->tabData(w().TS1->currentIndex()).toString(), QStringLiteral("Участки"));
}

TEST_F(LoadedWindow, DeletingByProgramNeverOffersToAdd)
{
    ScriptedAsker asker;
    selectTabOf(QStringLiteral("Юрлицо"));
    w().ДобавитьРаздел(QString(), false);
    // With the first tab shown, the delete names its section by key, as a program call does. No
    // question or add offer appears, and instance 1 loses its added mark.
    w().TS1->setCurrentIndex(0);
    w().DeleteSectionInstance(QStringLiteral("Юрлицо"));
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_FALSE(SectionInstances.added(section("Юрлицо"), 1));
    EXPECT_EQ(w().statusText(), Form1Texts::kDeletedStatus);
}

TEST_F(LoadedWindow, ClearingATabKeepsCheckBoxesAndSetsDatesToToday)
{
    // The tables have no date field: make the parcels' last text field one.
    const int s = section("Участки");
    // end is the first row of the next entry, so rows first through end - 1 are the parcels'
    // fields.
    const int first = def.SectionFirstField[size_t(s)], end = def.SectionFirstField[size_t(s) + 1];
    // Scans backwards and turns only the last text field into a date; the break stops the scan
    // after one change.
    for (int r = end - 1; r >= first; --r)
        if (def.Fields[size_t(r)].Kind == FieldKinds::kText) {
            def.Fields[size_t(r)].Kind = FieldKinds::kDate;
            break;
        }
    // Controls are rebuilt so the changed kind gets a date editor.
    w().CreateBareDocument();
    QLineEdit* text = nullptr;
    QDateTimeEdit* date = nullptr;
    GridControl* grid = nullptr;
    QCheckBox* check = nullptr;
    // Keeps the first control of each kind among instance 1's parcel rows; qobject_cast gives null
    // for controls of other kinds.
    for (int r = first; r < end; ++r) {
        QWidget* c = w().Элемент(ElementNumber(1, r), 0).control;
        if (!text) text = qobject_cast<QLineEdit*>(c);
        if (!date) date = qobject_cast<QDateTimeEdit*>(c);
        if (!grid) grid = qobject_cast<GridControl*>(c);
        if (!check) check = qobject_cast<QCheckBox*>(c);
    }
    ASSERT_TRUE(text && date && grid && check);
    text->setText(QStringLiteral("value"));
    date->setDate(QDate(2000, 1, 1));
    const int columns = grid->cols();
    // Six rows and a value in row 3 make the grid differ from its cleared shape, and the check box
    // is flipped so its state is one the test chose.
    grid->setRows(6);
    grid->setTextMatrix(3, 1, QStringLiteral("x"));
    check->setChecked(!check->isChecked());
    const bool ticked = check->isChecked();

    // The 2 rows left after clearing are header row 0 and one empty data row whose column 0 holds
    // the row number 1.
    w().очиститьВкладку(QStringLiteral("Участки"), 1);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(date->date(), QDate::currentDate());
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->cols(), columns);
    EXPECT_EQ(grid->textMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(HasNoData(*grid));
    EXPECT_EQ(check->isChecked(), ticked);
    w().ОчиститьТаблицу(text);  // not a grid: nothing happens
}

namespace {
// One step of the version round trip: the versions before and after, then the tab count, the
// ticked Версия1 item, whether keyCopyXML shows and the keyChangePicture expected afterwards.
struct VersionCase { int from; int to; int sections; int tickedItem; bool copyXmlShown; int picture; };
}  // namespace

TEST_F(LoadedWindow, VersionSwitchOnEveryPair)
{
    // The reader's part of the switch: the template states its version.
    window->services().openVersionTemplate = [this](int version) {
        // The template opener is replaced for the whole case: it sets the version, applies it with
        // ИзменитьВерсиюXML, rebuilds and reports success.
        def.SchemaVersionCode = short(version);
        w().ИзменитьВерсиюXML();
        w().CreateBareDocument();
        return true;
    };
    // Each case starts on the version the case before it ended on (5, 3, 2, 5, 2, 3, 5), so the
    // order matters; the ASSERT at the top of the loop checks the chain.
    const VersionCase cases[] = {
        {5, 3, 7, 1, true, 45}, {3, 2, 8, 2, false, 46}, {2, 5, 7, 0, true, 50},
        {5, 2, 8, 2, false, 46}, {2, 3, 7, 1, true, 45}, {3, 5, 7, 0, true, 50},
    };
    // Clears the setting that silences the version notice, so the first switch shows the notice.
    SaveAppSetting("Settings", "NoMSGVersionMPXML", "");
    for (const auto& c : cases) {
        ASSERT_EQ(def.SchemaVersionCode, c.from);
        DocumentModified = false;
        // Yes answers the switch question and Cancel answers the notice. After that
        // NoMSGVersionMPXML is 1 and later switches show only the question: 2 texts for the first
        // case (5 to 3), 1 for each case after it.
        ScriptedAsker asker({Msg::Yes, Msg::Cancel});
        w().ChangeXmlVersion(c.to);
        EXPECT_EQ(def.SchemaVersionCode, c.to);
        EXPECT_EQ(w().TS1->count(), c.sections) << c.to;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w().Версия1[i]->isChecked(), i == c.tickedItem) << c.to;
        EXPECT_EQ(w().button("keyCopyXML")->isVisible(), c.copyXmlShown);
        EXPECT_EQ(w().keyChangePicture, c.picture);
        EXPECT_EQ(w().statusText(), Form1Texts::kVersionChanged);
        EXPECT_TRUE(DocumentModified);
        EXPECT_EQ(DialogValue, c.to);
        // The loaded dictionaries match the set the definition gives for the new version.
        EXPECT_EQ(def.Dictionaries.size(), def.DictionarySetForVersion(c.to).size());
        // the notice comes once, until it is answered with Cancel
        EXPECT_EQ(asker.texts.size(), c.from == 5 && c.to == 3 ? 2 : 1);
        EXPECT_EQ(GetAppSetting("Settings", "NoMSGVersionMPXML"), QStringLiteral("1"));
    }
}

TEST_F(LoadedWindow, VersionSwitchRefusalsChangeNothing)
{
    ScriptedAsker asker({Msg::No});
    w().ChangeXmlVersion(5);  // the version in force: nothing asked
    EXPECT_TRUE(asker.texts.isEmpty());
    w().ChangeXmlVersion(3);  // answered No
    EXPECT_EQ(asker.texts, QStringList{Form1Texts::kVersionQuestion});
    EXPECT_EQ(def.SchemaVersionCode, 5);
    // -1 is no known version and gets the unknown-version message.
    w().ChangeXmlVersion(-1);
    EXPECT_EQ(asker.texts.last(), Form1Texts::kVersionUnknown);

    // a template that cannot be opened: no success, no modified mark
    asker.push(Msg::Yes);
    DocumentModified = false;
    // Yes lets the switch reach the template, which now fails, so the version, the modified mark
    // and the tab count all stay as they were.
    window->services().openVersionTemplate = [](int) { return false; };
    w().ChangeXmlVersion(2);
    EXPECT_EQ(def.SchemaVersionCode, 5);
    EXPECT_FALSE(DocumentModified);
    EXPECT_NE(w().statusText(), Form1Texts::kVersionChanged);
    EXPECT_EQ(w().TS1->count(), 7);
}

TEST_F(LoadedWindow, VersionMenuItemsAskForTheirVersion)
{
    ScriptedAsker asker({Msg::No});
    w().Версия1_Click(0);  // "Версия 05": already in force
    EXPECT_TRUE(asker.texts.isEmpty());
    // DialogValue is set from the item even when nothing is asked.
    EXPECT_EQ(DialogValue, 5);
    // Item 2 sets DialogValue to 2 and asks; the queued No refuses the switch.
    w().Версия1_Click(2);
    EXPECT_EQ(DialogValue, 2);
    EXPECT_EQ(asker.texts, QStringList{Form1Texts::kVersionQuestion});
    // The version is read from the item's text: with the text changed to 99, the click ends in the
    // unknown-version message.
    w().Версия1[1]->setText(QStringLiteral("Версия 99"));
    w().Версия1_Click(1);
    EXPECT_EQ(asker.texts.last(), Form1Texts::kVersionUnknown);
}

TEST_F(LoadedWindow, ShortcutKeysRunTheirCommands)
{
    int calculated = 0, saved = 0, manual = 0, pastedInsert = 0, pastedReplace = 0, deleteAsked = 0;
    auto& s = window->services();
    // Each service is replaced by a counter; saveDocumentCommand always returns true, because the
    // pre-increment makes saved positive.
    s.calculate = [&] { ++calculated; };
    s.saveDocumentCommand = [&] { return ++saved > 0; };
    s.openUserManual = [&] { ++manual; };
    s.paste = [&](bool insert) { ++(insert ? pastedInsert : pastedReplace); };
    s.deleteRow = [&](bool) { ++deleteAsked; return false; };
    // Shown so that key clicks reach a live field of the window.
    w().show();
    const int e = ElementNumber(1, def.SectionFirstField[0]);
    QWidget* field = nullptr;
    // Takes the first single-line text box among the first 200 rows of instance 1.
    for (int r = 0; r < 200 && !field; ++r)
        field = qobject_cast<QLineEdit*>(w().Элемент(ElementNumber(1, r), 0).control);
    ASSERT_NE(field, nullptr);
    (void)e;
    QTest::keyClick(field, Qt::Key_F9);
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_F12, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_F1);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // F9 calculates and F1 opens the manual, once each; Shift+Insert pastes with insert true and
    // Ctrl+V with insert false.
    EXPECT_EQ(calculated, 1);
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(pastedInsert, 1);
    EXPECT_EQ(pastedReplace, 1);
    EXPECT_EQ(deleteAsked, 0);  // Delete in a text field belongs to the field
    // Form_KeyDown returns whether the window took the key: false for Delete in a text field,
    // which the field keeps, and true for F5.
    EXPECT_FALSE(w().Form_KeyDown(KeyCodes::Delete, 0, field));
    EXPECT_TRUE(w().Form_KeyDown(KeyCodes::F5, 0, field));
}

TEST_F(LoadedWindow, TitleFollowsNameAndModifiedMark)
{
    // Only the file-name part of the path goes into the title, followed by * while the document is
    // modified, then the application title and version.
    w().TextFile->setText(QStringLiteral("/tmp/Реестры/Реестр 1.grt"));
    DocumentModified = true;
    w().ЗаголовокОкна();
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Реестр 1.grt* - ") + AppTitle + QLatin1Char(' ') + ProgramVersionText());
    // A name made of spaces counts as no name, so the title is just the application title and
    // version.
    w().TextFile->setText(QStringLiteral("  "));
    w().ЗаголовокОкна();
    EXPECT_EQ(w().windowTitle(), AppTitle + QLatin1Char(' ') + ProgramVersionText());
}

TEST_F(LoadedWindow, ClosingAsksOnlyForAModifiedDocument)
{
    int asked = 0;
    // The save question is replaced; an answer of 2 stops the close.
    window->services().askSaveDocument = [&] {
        ++asked;
        return 2;
    };
    // With an unmodified document, closing is allowed and askSaveDocument is never called.
    EXPECT_TRUE(w().Form_QueryUnload());
    DocumentModified = true;
    EXPECT_FALSE(w().Form_QueryUnload());
    EXPECT_EQ(asked, 1);
    // Form_Unload writes sOpenRisPath to the settings and stores MainState as 0.
    sOpenRisPath = QStringLiteral("/pictures");
    w().Form_Unload();
    EXPECT_EQ(GetAppSetting("User", "sOpenRisPath"), QStringLiteral("/pictures"));
    EXPECT_EQ(GetAppSetting("Settings", "MainState"), QStringLiteral("0"));
}

TEST_F(LoadedWindow, ScrollingShowsRowsFromTheScrollPosition)
{
    selectTabOf(QStringLiteral("Участки"));
    const int s = section("Участки");
    const int first = def.SectionFirstField[size_t(s)];
    // The scroll bar has a range only when rows do not fit, which the 1200x900 size from SetUp
    // guarantees for the parcels.
    ASSERT_GT(w().VS1->maximum(), 0);  // the parcels do not fit into the frame
    QWidget* firstCaption = w().Элемент(ElementNumber(1, first), 1).control;
    ASSERT_NE(firstCaption, nullptr);
    EXPECT_FALSE(firstCaption->isHidden());
    // Scrolling by 2 hides the first row's caption and shows the third, so rows are laid out from
    // the scroll position.
    w().VS1->setValue(2);
    EXPECT_TRUE(firstCaption->isHidden());
    QWidget* third = w().Элемент(ElementNumber(1, first + 2), 1).control;
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->isHidden());
    // back on the tab after another one, the position is restored
    selectTabOf(QStringLiteral("Титульный"));
    // The scroll value is kept per tab: another tab starts at 0, and the parcels get their 2 back.
    EXPECT_EQ(w().VS1->value(), 0);
    selectTabOf(QStringLiteral("Участки"));
    EXPECT_EQ(w().VS1->value(), 2);
}

TEST_F(LoadedWindow, XmlTextWindowChoices)
{
    std::vector<XmlWindowOpen> opened;
    // Records only how the XML window would open; the path argument is ignored.
    window->services().openXmlTextWindow = [&](XmlWindowOpen how, const QString&) { opened.push_back(how); };
    // The last XML file points to a path that does not exist, which leads to the question asked
    // first.
    SaveAppSetting("User", "LastFileXML", "/nowhere/deleted.xml");
    w().setStatusText("before");
    // Answers for three calls in turn: Cancel, then Yes, then No.
    ScriptedAsker asker({Msg::Cancel, Msg::Yes, Msg::No});
    w().OpenXmlEditorWindow();  // no last document: Cancel opens nothing
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(w().statusText(), QStringLiteral("before"));
    EXPECT_EQ(asker.texts.last(), Form1Texts::kXmlEditorNoLastQuestion);
    w().OpenXmlEditorWindow();  // Yes: choose a file
    w().OpenXmlEditorWindow();  // No: an empty window
    EXPECT_EQ(opened, (std::vector<XmlWindowOpen>{XmlWindowOpen::ChooseFile, XmlWindowOpen::Empty}));
    EXPECT_EQ(w().statusText(), Form1Texts::kXmlEditorOpened);
    EXPECT_EQ(w().найтиПодсказку("any"), QString());
}

TEST(Form1Load, FoldersRecentFilesTipsAndTheRegisterDocument)
{
    StartWithFreshProgramFolder();  // no folder or recent file of an earlier case
    // Three recent files, which Form_Load appends to the Open menu after the fixed items and a
    // separator, for 18 items in all.
    SaveAppSetting("User", "LastFiles0", "/docs/a.grt");
    SaveAppSetting("User", "LastFiles1", "/docs/b.grt");
    SaveAppSetting("User", "LastFiles2", "/docs/c.grt");
    // With ShowOnStart at 1, the first activation shows the tips.
    SaveAppSetting("Settings", "ShowOnStart", "1");
    // Creates an empty register file in Реестры; the first activation opens it.
    QDir(ProgramFolder()).mkpath(QStringLiteral("Реестры"));
    const QString registerPath = JoinPath(ProgramFolder(), QStringLiteral("Реестры/Реестр 1_05.GRT"));
    QFile file(registerPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    DocumentDefinition def;
    Form1Services services;
    QStringList opened;
    int tips = 0;
    // Records each path the window asks to open and reports success.
    services.openDocument = [&](const QString& path) {
        opened << path;
        return true;
    };
    services.showTips = [&] { ++tips; };
    Form1 w(def, services);
    // Form_Load creates the six folders checked below, leaves Шаблоны ГРТ absent and opens nothing
    // itself; opening waits for Form_Activate.
    w.Form_Load();
    for (const char* folder : {"Реестры", "Растры", "Документы ГРТ", "Импорт", "Экспорт", "Архив"})
        EXPECT_TRUE(QFileInfo(JoinPath(ProgramFolder(), QString::fromUtf8(folder))).isDir()) << folder;
    EXPECT_FALSE(QFileInfo(JoinPath(ProgramFolder(), QStringLiteral("Шаблоны ГРТ"))).exists());
    const QList<QAction*> items = w.buttonMenu("Open")->actions();
    ASSERT_EQ(items.size(), 18);
    EXPECT_TRUE(items[14]->isSeparator());
    EXPECT_EQ(items[15]->text(), QStringLiteral("/docs/a.grt"));
    EXPECT_EQ(items[17]->text(), QStringLiteral("/docs/c.grt"));
    EXPECT_TRUE(opened.isEmpty());

    // Only the first activation opens the register file and shows the tips.
    w.Form_Activate();
    EXPECT_EQ(opened, QStringList{registerPath});
    EXPECT_EQ(tips, 1);
    w.Form_Activate();  // later activations do nothing
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(tips, 1);

    // a remembered document without folder and extension opens from the documents folder
    w.Toolbar1_ButtonMenuClick("Open", 16, QString());
    // A recent item whose text is a bare name, here Реестр 7, opens as Реестры/Реестр 7.grt under
    // the program folder.
    w.buttonMenu("Open")->actions()[16]->setText(QStringLiteral("Реестр 7"));
    w.Toolbar1_ButtonMenuClick("Open", 17, QString());
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[1], QStringLiteral("/docs/a.grt"));
    EXPECT_EQ(opened[2], JoinPath(ProgramFolder(), QStringLiteral("Реестры/Реестр 7.grt")));
    // the fixed items and the separator are never opened as documents
    w.Toolbar1_ButtonMenuClick("Open", 15, QString());
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(LoadedWindow, InstancesOfAnOptionalSectionComeAndGo)
{
    // Version 2 has the Физлицо section; the definition is switched and rebuilt directly, without
    // the version question.
    def.SchemaVersionCode = 2;
    w().ИзменитьВерсиюXML();
    w().CreateBareDocument();
    const int s = section("Физлицо");
    ScriptedAsker asker;
    selectTabOf(QStringLiteral("Физлицо"));
    // The first add only marks instance 1 as added; the second creates instance 2 with its own
    // tab.
    w().ДобавитьРаздел(QString(), false);  // re-uses instance 1
    EXPECT_EQ(SectionInstances.count(s), 1);
    w().ДобавитьРаздел(QString(), false);  // a new instance 2
    EXPECT_EQ(SectionInstances.count(s), 2);
    EXPECT_TRUE(TabTexts(w().TS1).contains(QStringLiteral("Физлицо (2)")));
    asker.push(Msg::Yes);
    w().DeleteSectionInstance(QString());  // instance 2 goes, its tab too
    EXPECT_FALSE(SectionInstances.added(s, 2));
    EXPECT_EQ(TabTexts(w().TS1).count(QStringLiteral("Физлицо")), 1);
    asker.push(Msg::Yes);
    w().DeleteSectionInstance(QString());  // the only instance: the tab stays, not added
    EXPECT_FALSE(SectionInstances.added(s, 1));
    EXPECT_EQ(TabTexts(w().TS1).count(QStringLiteral("Физлицо")), 1);
    EXPECT_EQ(w().statusText(), Form1Texts::kDeletedStatus);
    // Adding again re-marks instance 1 without creating a new instance; the count stays at 2,
    // because deletes never lower it.
    w().ДобавитьРаздел(QString(), false);  // brings back the tab's instance
    EXPECT_TRUE(SectionInstances.added(s, 1));
    EXPECT_EQ(SectionInstances.count(s), 2);
    // deleting an instance that is not added is refused
    asker.texts.clear();
    // Юрлицо has no added instance here, so deleting it is refused with kOnlyAdd.
    selectTabOf(QStringLiteral("Юрлицо"));
    w().DeleteSectionInstance(QString());
    EXPECT_EQ(asker.texts, QStringList{Form1Texts::kOnlyAdd});
    EXPECT_EQ(w().statusText(), Form1Texts::kNotDeletedStatus);
}

TEST_F(LoadedWindow, TabPositionsFollowTheBuildOrder)
{
    // tabOrder lists the controls in focus order; at load, its first control belongs to instance
    // 1.
    const QList<QWidget*> initial = w().tabOrder();
    ASSERT_FALSE(initial.isEmpty());
    EXPECT_EQ(ElementInstance(w().ЭлементНомер(initial.first())), 1);
    // a new instance's controls take the first positions, the others move on
    ScriptedAsker asker;
    selectTabOf(QStringLiteral("Участки"));
    // Adding a parcel instance puts that instance's controls first in the order.
    w().ДобавитьРаздел(QString(), false);
    const QList<QWidget*> after = w().tabOrder();
    EXPECT_EQ(ElementInstance(w().ЭлементНомер(after.first())), 2);
    // The parcels' controls now stand for instance 2; the last of the others
    // is still last.
    const auto others = [&](const QList<QWidget*>& order) {
        // Keeps only controls whose field row lies outside the parcels section, mapping each
        // control to its element and the element to a row.
        QList<QWidget*> out;
        for (QWidget* c : order)
            if (def.Fields[size_t(ElementFieldRow(w().ЭлементНомер(c)))].SectionKey != QStringLiteral("Участки"))
                out << c;
        return out;
    };
    EXPECT_EQ(after.last(), others(initial).last());
}
