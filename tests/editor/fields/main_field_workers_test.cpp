/*
 * Tests EditorFieldWorkers and FieldEventRouter on a hand-built frame instead of the real window.
 * FakeWindow implements FieldWindow by storing what it is told in plain fields and by logging
 * commands in calls. The fixture places one widget per definition row, registers it with
 * ControlRegistry under a family name and its element number, and connects it through the router.
 * Widget signals and key and focus events then go from the router to the workers and on to
 * FakeWindow, and the tests read back the recorded state. SuppressFieldEvents is a global, so the
 * fixture clears it when each test ends.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "definition/document_definition.h"
#include "dictionary/frm_clsf.h"
#include "definition/field_dependencies.h"
#include "editor/fields/main_field_workers.h"
#include "editor/windows/control_registry.h"

namespace {

// Builds one row of the test definition. Every row shares the Настройки section and the caption
// Вид земель, which the search dialog's title is built from; mode, dictionary and number format
// default to empty.
FieldDefinition Row(const char* key, const char* kind, const char* mode = "", const char* dictionary = "",
                    const char* format = "")
{
    FieldDefinition f;
    f.SectionKey = "Настройки";
    f.FieldKey = QString::fromUtf8(key);
    f.Caption = "Вид земель";
    f.Kind = QString::fromUtf8(kind);
    f.Lines = "1";
    f.Mode = mode;
    f.Dictionary = QString::fromUtf8(dictionary);
    f.NumberFormat = format;
    return f;
}

// Reports every element as enabled, with empty text and no added instances, and ignores
// setEnabled, so dependency rules applied through it change no widget.
class NoDependencies : public DependencyView {
public:
    QString text(int) const override { return {}; }
    bool enabled(int) const override { return true; }
    void setEnabled(int, int, bool) override {}
    QString selectedTabTag() const override { return {}; }
    QString selectedTabCaption() const override { return {}; }
    bool instanceAdded(int, int) const override { return false; }
};

// Stands in for the editor window. Each FieldWindow call either answers from the fields below or
// appends to calls, so the tests compare what was asked of the window.
class FakeWindow : public FieldWindow {
public:
    const std::vector<FieldDefinition>& fields() const override { return def.Fields; }
    bool isDialog() const override { return false; }
    QWidget* elementControl(int element, int part) const override
    {
        // Only part 0 of an element has a control. QHash::value gives null for an element without
        // one, such as the separator rows.
        return part == 0 ? controls.value(element) : nullptr;
    }
    // Tests have to move the real focus, which is what the fixture's focus helper does.
    QWidget* activeControl() const override { return QApplication::focusWidget(); }
    int cellEditorElement() const override { return -1; }
    void hideCellEditors() override {}
    void markModified() override { modified = true; }
    void refreshTitle() override { title = modified ? "Реестр* - Реконтур" : "Реестр - Реконтур"; }
    void cacheXmlParameters() override { ++caches; }
    void setStatusText(const QString& text) override { status = text; }
    // Scrolling one step shows one more row: with lastVisible 5 and scroll 1, the last visible
    // element is 6.
    int lastVisibleElement() const override { return lastVisible + scroll; }
    int scrollValue() const override { return scroll; }
    int scrollMaximum() const override { return scrollMax; }
    void setScrollValue(int v) override { scroll = v; }
    void applyOneFolderSetting(bool rebuild) override { calls << QString("oneFolder %1").arg(rebuild); }
    void loadTableSettings() override { calls << "loadTableSettings"; }
    void applyColumnWidths(double w, bool d, bool k) override { calls << QString("widths %1 %2 %3").arg(w).arg(d).arg(k); }
    void runEditCommand() override { calls << "keyRed"; }
    void openUserManual() override { calls << "Help"; }
    void runFieldButton(int e) override { calls << QString("button %1").arg(e); }
    // Opens the real classifier search dialog on the definition's dictionaries and sends its help
    // request to openUserManual.
    bool searchDictionary(QComboBox* combo, const FieldDefinition& f, const QString& before) override
    {
        return ShowClassifierSearch(combo, f.Caption, f.Dictionary, QString(), def.Dictionaries, before,
                                    [this] { openUserManual(); });
    }
    bool isDependencyTrigger(const FieldDefinition& f) const override
    {
        // A field triggers dependencies only when the schema version code is 3 or higher and
        // IsDependencyTriggerKey accepts its key.
        return def.SchemaVersionCode >= 3 && IsDependencyTriggerKey(f.FieldKey);
    }
    void applyFieldDependencies(int element) override { ::ApplyFieldDependencies(def, deps, element); }
    void restoreDefaultColumnWidths() override
    {
        for (ColumnDefinition& column : def.Columns)
            column.WidthPercent = column.DefaultWidthPercent;
    }
    void calculateArchiveList(int e) override { calls << QString("archive %1").arg(e); }

    DocumentDefinition def;
    QHash<int, QWidget*> controls;
    bool modified = false;
    QString title;
    int caches = 0;
    QString status;
    int lastVisible = 0;
    int scroll = 0;
    int scrollMax = 0;
    // Ordered log of the window commands, which the tests compare as a whole.
    QStringList calls;
    NoDependencies deps;
};

// Rows of the test table.
enum : int { kNumber, kSep1, kSep2, kAddressXml, kAddress, kKind, kWidths, kDate, kKladr, kNote, kLast, kOneFolder };

class Workers : public ::testing::Test {
protected:
    // Members are built in declaration order (frame, window, workers, router), so workers and
    // router receive a window that is already constructed.
    Workers() : workers(window), router(workers)
    {
        // The row order must match the enum, because each enumerator is both a row index and its
        // widget's element number. Адрес names АдресXML as its dictionary, and the Delete test
        // clears the two together; Число has format "00".
        window.def.Fields = {Row("Число", "Текст", "", "", "00"),
                             Row("Р1", "Разделитель"),
                             Row("Р2", "Разделитель"),
                             Row("АдресXML", "Исправить"),
                             Row("Адрес", "Текст", "1", "АдресXML"),
                             Row("Вид", "Комбо", "", "dLand"),
                             Row("МПШиринаГраф", "ГалочкаДа"),
                             Row("Дата", "Дата"),
                             Row("ПутьККладр", "Обзор"),
                             Row("Надпись", "Надпись"),
                             Row("Последний", "Текст"),
                             Row("МПВсеФайлыОдинПуть", "ГалочкаНет")};
        // Nine dLand entries with codes padded to two digits, "01" to "09", named Земли 0 to Земли
        // 8.
        for (int k = 0; k < 9; ++k)
            window.def.Dictionaries.push_back({"dLand", QString("%1").arg(k + 1, 2, 10, QChar('0')),
                                               QString("Земли %1").arg(k), ""});
        frame.resize(400, 600);
        // These five text rows share the family name Text1. The address row is made read-only only
        // after every control is connected.
        for (int row : {kNumber, kAddressXml, kAddress, kLast, kKladr})
            add<QLineEdit>("Text1", row);
        add<QLabel>("Label1", kNote);
        auto* combo = add<QComboBox>("Cm1", kKind);
        combo->setEditable(true);
        // Item 0 is the search entry, so item i + 1 holds Земли i. Index -1 starts the combo
        // empty.
        combo->addItem("Найти...");
        for (int k = 0; k < 9; ++k)
            combo->addItem(QString("Земли %1").arg(k));
        combo->setCurrentIndex(-1);
        // The combo's text is cut to this Tag length when the combo is left, as the combo test
        // shows.
        combo->setProperty("Tag", 5);
        add<QCheckBox>("Ch1", kWidths)->setChecked(true);
        add<QCheckBox>("Ch1", kOneFolder);
        add<QDateTimeEdit>("DT1", kDate);
        for (QWidget* w : window.controls)
            router.connectControl(w);
        lineEdit(kAddress)->setReadOnly(true);
        frame.show();
        QApplication::setActiveWindow(&frame);
        // With lastVisible at kLast, the final row kOneFolder lies below the visible area.
        window.lastVisible = kLast;
    }
    // Some tests leave the global SuppressFieldEvents set. Clearing it here gives the next test a
    // clean start.
    ~Workers() override { SuppressFieldEvents = false; }

    template <class W>
    W* add(const char* name, int element)
    {
        auto* w = new W(&frame);
        ControlRegistry::markMember(w, name, element);
        // Each widget sits 30 pixels per element down the frame, so no two overlap.
        w->move(0, 30 * element);
        window.controls[element] = w;
        return w;
    }
    QLineEdit* lineEdit(int e) { return static_cast<QLineEdit*>(window.controls[e]); }
    QComboBox* combo() { return static_cast<QComboBox*>(window.controls[kKind]); }
    void focus(int e)
    {
        // processEvents delivers the focus-out and focus-in events, so the previous field's leave
        // handler has run before this returns.
        window.controls[e]->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Leaves status and calls alone; tests clear those themselves.
    void reset()
    {
        window.modified = false;
        window.caches = 0;
        window.title.clear();
    }

    QWidget frame;
    FakeWindow window;
    EditorFieldWorkers workers;
    FieldEventRouter router;
};

}  // namespace

TEST_F(Workers, TypingMarksModifiedAndLoadingOnlyDoesNotCache)
{
    focus(kLast);
    // Two typed characters are two text changes, and so two caches.
    QTest::keyClicks(lineEdit(kLast), "ab");
    EXPECT_TRUE(window.modified);
    EXPECT_EQ(window.title, "Реестр* - Реконтур");
    EXPECT_EQ(window.caches, 2);

    reset();
    // With the flag set, the change still marks the window modified but triggers no cache.
    SuppressFieldEvents = true;
    lineEdit(kLast)->setText("filled by the program");
    EXPECT_TRUE(window.modified);  // cleared by the document load afterwards
    EXPECT_EQ(window.caches, 0);
}

TEST_F(Workers, LeavingATextFieldCleansAndFormatsThroughItsChangeEvent)
{
    struct Case {
        int element;
        const char* typed;
        const char* left;
        bool modified;
    };
    // "12,456" with format "00" is read with the comma as a decimal point and rounded to 12.46.
    // Text that is already in final form leaves the flag clear, and the Обзор row keeps its
    // trailing space.
    const Case cases[] = {
        {kNumber, "12,456", "12.46", true},
        {kNumber, "12.46", "12.46", false},
        {kLast, "  a   b  ", "a b", true},
        {kLast, "a b", "a b", false},
        {kKladr, "/path/ ", "/path/ ", false},
    };
    for (const Case& c : cases) {
        {
            // The blocker stops the preset text from counting as a user change.
            const QSignalBlocker block(lineEdit(c.element));
            lineEdit(c.element)->setText(c.typed);
        }
        focus(c.element);
        // Clearing the counters between focusing the field and focusing kDate leaves the leave of
        // this field as the only event the checks see.
        reset();
        focus(kDate);
        EXPECT_EQ(lineEdit(c.element)->text(), c.left) << c.typed;
        EXPECT_EQ(window.modified, c.modified) << c.typed;
    }
}

TEST_F(Workers, DeleteOnAReadOnlyAddressClearsItAndItsPartnerAfterTheQuestion)
{
    // The texts are set again on each pass, so both the No and the Yes answer start from filled
    // fields.
    for (int answer : {Msg::No, Msg::Yes}) {
        ScriptedAsker asker({answer});
        lineEdit(kAddressXml)->setText("<Location/>");
        lineEdit(kAddress)->setText("г. Москва");
        reset();
        focus(kAddress);
        QTest::keyClick(lineEdit(kAddress), Qt::Key_Delete);
        EXPECT_EQ(asker.texts, QStringList{"Очистить сведения для печатного и электронного документа в данном поле?"});
        const bool cleared = answer == Msg::Yes;
        EXPECT_EQ(lineEdit(kAddress)->text().isEmpty(), cleared);
        EXPECT_EQ(lineEdit(kAddressXml)->text().isEmpty(), cleared);
        // Only a confirmed clear marks the document modified.
        EXPECT_EQ(window.modified, cleared);
    }
    // Other keys on such a field run the edit command; Ctrl alone does not.
    QTest::keyClick(lineEdit(kAddress), Qt::Key_A);
    QTest::keyClick(lineEdit(kAddress), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window.calls, QStringList{"keyRed"});
}

TEST_F(Workers, FindItemOpensTheSearchAndTheChosenItemIsPicked)
{
    ScriptedAsker asker;
    combo()->setEditText("Земли 8");
    focus(kKind);
    // Runs inside the modal search. It checks that the title is "Найти: " plus the caption, picks
    // top-level item 3 and confirms; reject closes the dialog if it is still open, so the modal
    // loop cannot keep the test waiting.
    QTimer::singleShot(0, [] {
        auto* w = dynamic_cast<frmClsf*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Найти: Вид земель");
        w->trV->setCurrentItem(w->trV->topLevelItem(3));
        w->bPrint_Click();
        if (w->isVisible())
            w->reject();
    });
    combo()->setCurrentIndex(0);
    // Activating item 0 opens the search, and the chosen top-level item 3 becomes the combo's text
    // Земли 3.
    emit combo()->activated(0);
    EXPECT_EQ(combo()->currentText(), "Земли 3");
    EXPECT_TRUE(window.modified);
    // The flag must be off again after the search.
    EXPECT_FALSE(SuppressFieldEvents);
}

TEST_F(Workers, CancelledSearchKeepsTheValue)
{
    combo()->setCurrentIndex(5);  // "Земли 4"
    QTimer::singleShot(0, [] {
        auto* w = dynamic_cast<frmClsf*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->bCancel_Click();
    });
    combo()->setCurrentIndex(0);
    emit combo()->activated(0);
    EXPECT_EQ(combo()->currentText(), "Земли 4");
    // The text is kept, but no item is current, so the combo sits at index -1 rather than on item
    // 0.
    EXPECT_EQ(combo()->currentIndex(), -1);
    EXPECT_FALSE(SuppressFieldEvents);

    // Picking "Найти..." again opens the search again.
    int opened = 0;
    QTimer::singleShot(0, [&opened] {
        if (auto* w = dynamic_cast<frmClsf*>(QApplication::activeModalWidget())) {
            ++opened;
            w->bCancel_Click();
        }
    });
    // Picking item 0 again reaches the search once more, since the cancel left the combo off item
    // 0.
    combo()->setCurrentIndex(0);
    emit combo()->activated(0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(combo()->currentText(), "Земли 4");
}

TEST_F(Workers, LeavingAComboCutsItToItsTag)
{
    focus(kKind);
    // Whitespace collapses to "ab cdefgh", and the Tag of 5 keeps "ab cd".
    combo()->setEditText("  ab   cdefgh ");
    reset();
    focus(kLast);
    EXPECT_EQ(combo()->currentText(), "ab cd");
    EXPECT_TRUE(window.modified);
    EXPECT_EQ(window.caches, 2);  // the change of the text and the leave
}

TEST_F(Workers, CheckBoxClickIsChargedToItsOwnBox)
{
    focus(kLast);  // the focus is in another field
    auto* widths = static_cast<QCheckBox*>(window.controls[kWidths]);
    // Unticking restores the default widths ("widths -1 1 0"). Ticking loads the table settings
    // and then applies the widths with keep set.
    widths->setChecked(false);
    widths->setChecked(true);
    EXPECT_TRUE(window.modified);
    EXPECT_EQ(window.calls, (QStringList{"widths -1 1 0", "loadTableSettings", "widths -1 1 1"}));

    window.calls.clear();
    reset();
    // Under the flag, oneFolder is called with rebuild off and nothing is marked. The later
    // unflagged change calls it with rebuild on.
    SuppressFieldEvents = true;
    static_cast<QCheckBox*>(window.controls[kOneFolder])->setChecked(true);
    EXPECT_EQ(window.calls, QStringList{"oneFolder 0"});
    EXPECT_FALSE(window.modified);
    SuppressFieldEvents = false;
    static_cast<QCheckBox*>(window.controls[kOneFolder])->setChecked(false);
    EXPECT_EQ(window.calls, (QStringList{"oneFolder 0", "oneFolder 1"}));
}

TEST_F(Workers, DateChangesMarkModifiedEvenWhileLoading)
{
    SuppressFieldEvents = true;
    // Dates mark the window modified even under the flag, but they still skip the cache.
    static_cast<QDateTimeEdit*>(window.controls[kDate])->setDate(QDate(2001, 2, 3));
    EXPECT_TRUE(window.modified);
    EXPECT_EQ(window.caches, 0);
}

TEST_F(Workers, EnterSkipsSeparatorsAndScrollsToTheNextField)
{
    focus(kNumber);
    QTest::keyClick(lineEdit(kNumber), Qt::Key_Return);  // rows 1 and 2 are separators
    EXPECT_EQ(QApplication::focusWidget(), window.controls[kAddressXml]);

    // The next field lies below the frame: the scroll bar moves one row at a time.
    window.lastVisible = kKind;
    window.scrollMax = 10;
    focus(kKind);
    QTest::keyClick(combo(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(window.scroll, 1);
    EXPECT_EQ(QApplication::focusWidget(), window.controls[kWidths]);

    // A caption row cannot take the focus: it stays where it was.
    window.scroll = 0;
    window.lastVisible = kLast;
    // The row after kKladr is the kNote label, which cannot hold the focus, so the focus stays on
    // kKladr.
    focus(kKladr);
    QTest::keyClick(lineEdit(kKladr), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.controls[kKladr]);

    // At the end of the scroll range with no field below the focus stays.
    window.lastVisible = kOneFolder;
    window.scroll = 0;
    window.scrollMax = 3;
    focus(kOneFolder);
    QTest::keyClick(window.controls[kOneFolder], Qt::Key_Return);
    EXPECT_EQ(window.scroll, 3);
    EXPECT_EQ(QApplication::focusWidget(), window.controls[kOneFolder]);
}

TEST_F(Workers, CalculateMessages)
{
    struct Case {
        int focused;  // -1: no field
        QStringList messages;
        const char* status;
        bool modified;
    };
    // Makes sure the program folder exists for the database lookup.
    QDir().mkpath(ProgramFolder());
    const Case cases[] = {
        {-1, {"Сначала выберите показатель для расчета."}, "Расчет не выполнен.", false},
        {kLast, {"К сожалению, расчет для данного реквизита не предусмотрен."}, "", false},
        {kKladr, {"Адресный классификатор (КЛАДР) не найден."}, "", false},
    };
    // This line edit is not in the registry, so focusing it counts as having no field focused.
    auto* outside = new QLineEdit(&frame);
    outside->show();
    for (const Case& c : cases) {
        ScriptedAsker asker;
        reset();
        window.status.clear();
        if (c.focused < 0) {
            outside->setFocus();
            QApplication::processEvents();
        } else {
            focus(c.focused);
        }
        workers.Расчет();
        EXPECT_EQ(asker.texts, c.messages);
        EXPECT_EQ(window.status, c.status);
        EXPECT_EQ(window.modified, c.modified);
    }

    // A database beside the program is found and overwrites the field.
    QFile database(JoinPath(ProgramFolder(), "kladr.sqlite"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.close();
    lineEdit(kKladr)->setText("/elsewhere/kladr.sqlite");
    reset();
    focus(kKladr);
    ScriptedAsker asker;
    workers.Расчет();
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(lineEdit(kKladr)->text(), JoinPath(ProgramFolder(), "kladr.sqlite"));
    EXPECT_TRUE(window.modified);
}
