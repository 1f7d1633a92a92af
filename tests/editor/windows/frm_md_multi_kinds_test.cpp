// The settings and sub-record dialog over sub-record kinds of the tests' own
// tables, opened through the program's own dialog services over the main
// window as start-up builds it: every field kind filled by typing and
// picking, checked, stored into its owner and read back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "address/address_dialog.h"
#include "app/asker.h"
#include "app/program_folder.h"
#include "app/texts.h"
#include "dialogs/picker_dialogs.h"
#include "dictionary/frm_clsf.h"
#include "document/list_files.h"
#include "document/text_file.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/edit_command.h"
#include "editor/fields/field_editing.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/frm_md_multi_grids.h"
#include "subdocument/texts.h"
#include "support/dialog_kinds.h"
#include "support/modal_windows.h"
#include "support/scripted_asker.h"

namespace {

// A file in the program folder for the file choosers to give back.
QString MakeFile(const QString& name)
{
    // Builds the path in the program folder; opening with WriteOnly truncates any existing file of
    // that name, so each run starts from the same one-byte file.
    const QString path = JoinPath(ProgramFolder(), name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // One byte, so the file exists with content when a chooser hands back its path; QFile closes
    // it when f goes out of scope.
    f.write("x");
    return path;
}

// One row of the kind table that the first test loops over: a kind name, its field definition, the
// optional spoil step, the fill step and the expected stored and shown text.
struct FieldKindCase {
    const char* kind;
    // Passed unchanged with the kind name to DialogTestKinds; the loop then finds the field under
    // the key kind + "/Value".
    KindField field;
    // Makes the value one the check refuses (none for a kind that cannot
    // hold a wrong value).
    std::function<void(frmMDMulti&, int element)> spoil;
    // Fills the field as a user does.
    std::function<void(frmMDMulti&, int element)> fill;
    // The fragment the owner's field holds afterwards ("" when `storedCheck` tells).
    QString stored;
    // What the reopened dialog's field shows.
    QString shown;
};

// Column 0 of an element row holds its input control; PressButton reads column 3 for the same
// row's button.
QWidget* ControlOf(frmMDMulti& d, int element) { return d.Элемент(element, 0).control; }

// Clears the control before typing, so the fill replaces what the spoil step left in the same
// control instead of appending to it; for KTextDate, "27.09.2018" replaces the refused
// "31.13.2018".
void Retype(frmMDMulti& d, int element, const QString& text)
{
    QWidget* c = ControlOf(d, element);
    SetFieldControlText(c, QString());
    TypeInto(c, text);
}

// Picks as a user does: focus first, then the index, then the activated signal by hand, since
// setCurrentIndex alone does not emit activated. A failing ASSERT here returns only from this
// helper, not from the calling test.
void Pick(frmMDMulti& d, int element, const QString& item)
{
    auto* combo = qobject_cast<QComboBox*>(ControlOf(d, element));
    ASSERT_TRUE(combo);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << qPrintable(item);
    combo->setFocus();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void PressButton(frmMDMulti& d, int element)
{
    // Column 3 is the field's button; a disabled QPushButton ignores click(), so the ASSERT makes
    // such a case fail at once instead of leaving the field unfilled.
    auto* button = qobject_cast<QPushButton*>(d.Элемент(element, 3).control);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    button->click();
}

// Chooses `path` in the next open-file dialog.
struct ChosenFile {
    // Keeps the current open-file runner so the destructor can put it back; the override lasts
    // only as long as the object, e.g. the single PressButton call in the KAttached and KScan
    // cases.
    explicit ChosenFile(QString path) : m_previous(OpenFileDialogRunner())
    {
        // The path is captured by value, so the runner stays valid after the constructor returns;
        // every request gets this path, whatever it asks for.
        OpenFileDialogRunner() = [path](const OpenFileRequest&) -> std::optional<QString> { return path; };
    }
    ~ChosenFile() { OpenFileDialogRunner() = m_previous; }
    OpenFileRunner m_previous;
};

// holder is the main window field the dialog stores into; display is the main field whose text the
// dialog's NotXML_ТИТНаимДок print field is expected to show.
struct DialogKinds : DialogOverMainWindow {
    int holder() const { return mainField("ТитулДопИнформация"); }
    int display() const { return mainField("ТИТНаимДок"); }
    // Reads the holder's control text, which is what the tests compare with the expected XML
    // fragments.
    QString held() const { return main->controlText(holder()); }
};

}  // namespace

TEST_F(DialogKinds, EveryFieldKindIsFilledCheckedStoredAndReadBack)
{
    // Made before the table so the by-reference lambdas of KAttached and KScan see valid paths;
    // the .doc file is the one the scan check refuses, the .pdf the one it takes.
    const QString attached = MakeFile(QStringLiteral("план.xml"));
    const QString scanDoc = MakeFile(QStringLiteral("скан.doc"));
    const QString scanPdf = MakeFile(QStringLiteral("скан.pdf"));
    // A case with a null spoil skips the refused-save step. An empty stored or shown makes the
    // loop fall back to the value read from the control before saving, as for KFont, whose result
    // depends on the first font in the list. For KColour, (255, 0, 0) is expected as 255, the same
    // number red + 256·green + 65536·blue gives.
    const FieldKindCase cases[] = {
        {"KText", {"Текст", "1", "", "1", "10"}, nullptr,
         [](frmMDMulti& d, int e) { TypeInto(ControlOf(d, e), QStringLiteral("АБ-12")); },
         QStringLiteral("<KText><Value>АБ-12</Value></KText>"), QStringLiteral("АБ-12")},
        {"KTextDate", {"ТекстДата"}, [](frmMDMulti& d, int e) { Retype(d, e, QStringLiteral("31.13.2018")); },
         [](frmMDMulti& d, int e) { Retype(d, e, QStringLiteral("27.09.2018")); },
         QStringLiteral("<KTextDate><Value>2018-09-27</Value></KTextDate>"), QStringLiteral("27.09.2018")},
        {"KLines", {"Текст", "3"}, nullptr,
         [](frmMDMulti& d, int e) {
             // The newline goes into the field as typed and is expected unchanged inside Value and
             // in the reopened dialog.
             TypeInto(ControlOf(d, e), QStringLiteral("первая\nвторая"));
         },
         QStringLiteral("<KLines><Value>первая\nвторая</Value></KLines>"), QStringLiteral("первая\nвторая")},
        {"KCombo", {"Комбо", "1", "", "", "", "dTestKind"},
         [](frmMDMulti& d, int e) { Retype(d, e, QStringLiteral("Справка")); },
         [](frmMDMulti& d, int e) { Pick(d, e, QStringLiteral("Договор")); },
         QStringLiteral("<KCombo><Value>02</Value></KCombo>"), QStringLiteral("Договор")},
        {"KList", {"Комбо"}, nullptr,
         [](frmMDMulti& d, int e) { TypeInto(ControlOf(d, e), QStringLiteral("Росреестр")); },
         QStringLiteral("<KList><Value>Росреестр</Value></KList>"), QStringLiteral("Росреестр")},
        {"KDate", {"Дата"}, nullptr,
         [](frmMDMulti& d, int e) { qobject_cast<QDateTimeEdit*>(ControlOf(d, e))->setDate(QDate(2018, 9, 27)); },
         QStringLiteral("<KDate><Value>27.09.2018</Value></KDate>"), QStringLiteral("27.09.2018")},
        {"KYes", {"ГалочкаДа"}, nullptr, [](frmMDMulti& d, int e) { qobject_cast<QCheckBox*>(ControlOf(d, e))->click(); },
         QStringLiteral("<KYes><Value>Нет</Value></KYes>"), QStringLiteral("0")},
        {"KNo", {"ГалочкаНет"}, nullptr, [](frmMDMulti& d, int e) { qobject_cast<QCheckBox*>(ControlOf(d, e))->click(); },
         QStringLiteral("<KNo><Value>Да</Value></KNo>"), QStringLiteral("1")},
        {"KAttached", {"Обзор", "1", "12"}, nullptr,
         [&](frmMDMulti& d, int e) {
             // Lives until the closing brace, so the previous chooser is back before the next case
             // runs.
             ChosenFile chosen(attached);
             PressButton(d, e);
         },
         QStringLiteral("<KAttached><Value>") + attached + QStringLiteral("</Value></KAttached>"), attached},
        // The attachment formats are checked: a document file is no scan.
        {"KScan", {"Обзор", "1", "pxz"},
         [&](frmMDMulti& d, int e) {
             // The .doc path is offered where a scan is expected; the save that follows must be
             // refused.
             ChosenFile chosen(scanDoc);
             PressButton(d, e);
         },
         [&](frmMDMulti& d, int e) {
             ChosenFile chosen(scanPdf);
             PressButton(d, e);
         },
         QStringLiteral("<KScan><Value>") + scanPdf + QStringLiteral("</Value></KScan>"), scanPdf},
        {"KFont", {"Шрифт"}, nullptr,
         [](frmMDMulti& d, int e) {
             // Registered before the press, because the font dialog opens modally and blocks
             // PressButton until this handler closes it.
             OnNextModal([](QWidget* w) {
                 auto* font = dynamic_cast<frmFont*>(w);
                 ASSERT_TRUE(font);
                 // Row 0 is the first entry of the font list; whatever it holds becomes the stored
                 // value, hence the empty expectations of this case.
                 font->List1->setCurrentRow(0);
                 font->OKButton_Click();
             });
             PressButton(d, e);
         },
         QString(), QString()},
        {"KColour", {"Цвет"}, nullptr,
         [](frmMDMulti& d, int e) {
             // The same save-and-restore as ChosenFile, done by hand; a failing ASSERT inside
             // PressButton returns only from PressButton, so the restore still runs.
             const ColourChooser previous = ColourDialogRunner();
             ColourDialogRunner() = [] { return std::optional<QColor>(QColor(255, 0, 0)); };
             PressButton(d, e);
             ColourDialogRunner() = previous;
         },
         QStringLiteral("<KColour><Value>255</Value></KColour>"), QStringLiteral("255")},
    };
    // The source is built once from every case's kind, so each iteration opens a different kind of
    // the same source.
    QList<QPair<QString, KindField>> kinds;
    for (const FieldKindCase& c : cases)
        kinds.append({QString::fromUtf8(c.kind), c.field});
    const SecondEditorSource source = DialogTestKinds(kinds);
    // Holder and display are reset for each case, so a value stored by the previous case cannot
    // satisfy this case's "nothing stored" check.
    for (const FieldKindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString kind = QString::fromUtf8(c.kind);
        main->setFieldValue(holder(), QString());
        main->setFieldValue(display(), QStringLiteral("Договор подряда"));
        // Answers the dialog's questions during saving; its recorded texts are printed if the
        // dialog stays open.
        AnswerByText asker(SaveAnswers());
        auto d = open(kind, holder(), display(), source);
        // A negative result means the kind has no Value field, which the ASSERT turns into a
        // failure before the element is used.
        const int e = d->НомерЗакладки(kind + QStringLiteral("/Value"));
        ASSERT_GE(e, 0);
        ASSERT_TRUE(ControlOf(*d, e));
        // The print field's key is "NotXML_" followed by the owner's display field key.
        EXPECT_EQ(FieldControlText(ControlOf(*d, d->НомерЗакладки(QStringLiteral("NotXML_ТИТНаимДок")))),
                  QStringLiteral("Договор подряда"))
            << "the owner's display field is the print field";
        // Spoil, then Save: the dialog must refuse with SaveStoppedErrors in its status and leave
        // the holder empty; the fill below then overwrites the spoiled value in the same dialog.
        if (c.spoil) {
            c.spoil(*d, e);
            d->Toolbar1_ButtonClick(QStringLiteral("Save"));
            EXPECT_EQ(d->statusText(), SubDocText::SaveStoppedErrors);
            EXPECT_EQ(held(), QString()) << "nothing stored";
        }
        // Cleared here so the check after SaveClose shows that this save, and not an earlier one,
        // marked the owner changed.
        DocumentModified = false;
        c.fill(*d, e);
        EXPECT_TRUE(d->NoSaveM) << "the user's edit marks the dialog changed";
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" *")));
        // Read before closing; used where the case's expected fragment or shown text is empty,
        // e.g. KFont is expected as <KFont><Value>value</Value></KFont>.
        const QString value = ShownValue(ControlOf(*d, e));
        d->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
        EXPECT_FALSE(d->isVisible()) << qPrintable(asker.texts.join(QLatin1Char('\n')));
        EXPECT_TRUE(DialogAccepted);
        EXPECT_TRUE(DocumentModified) << "the owner is marked changed";
        // An empty stored falls back to the fragment built from the kind and the control's value.
        if (!c.stored.isEmpty())
            EXPECT_EQ(held(), c.stored);
        else
            EXPECT_EQ(held(), QStringLiteral("<%1><Value>%2</Value></%1>").arg(kind, value));

        // A second dialog over the same holder reads the stored fragment back; e is reused since
        // the kind and source are unchanged.
        auto again = open(kind, holder(), display(), source);
        EXPECT_EQ(ShownValue(ControlOf(*again, e)), c.shown.isEmpty() ? value : c.shown);
        EXPECT_FALSE(again->NoSaveM) << "reading is no edit";
        again->close();
    }
}

namespace {

// Clicks a data cell of a grid as the user does.
void ClickCell(GridControl* g, int row, int col)
{
    // Subtracts one from each coordinate: ClickCell(grid, 1, 1) clicks model index (0, 0), the
    // same cell later read as textMatrix(1, 1).
    const QRect cell = g->visualRect(g->model()->index(row - 1, col - 1));
    // Clicks the cell's centre on the viewport, so the grid's own mouse handling runs as for a
    // real click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The nested dialog the next modal opens, driven by `act`, which must close it.
void InNestedDialog(const std::function<void(frmMDMulti&)>& act)
{
    // Must be armed before whatever opens the modal; if another kind of window opens, the test
    // fails and that window is closed so the modal call returns.
    OnNextModal([act](QWidget* w) {
        auto* nested = dynamic_cast<frmMDMulti*>(w);
        if (!nested) {
            ADD_FAILURE() << "no nested dialog opened";
            w->close();
            return;
        }
        act(*nested);
        // Closes the dialog if act left it open, so the outer call does not block.
        if (nested->isVisible())
            nested->close();
    });
}

QWidget* FieldOf(frmMDMulti& d, const char* key, int instance = 1)
{
    // ElementNumber combines the instance with the field's row to find the element; the default
    // instance 1 is used for every field here.
    return d.Элемент(ElementNumber(instance, d.НомерЗакладки(QString::fromUtf8(key))), 0).control;
}

}  // namespace

TEST_F(DialogKinds, NestedKindsAnAddressAndTableRowsAreStoredAndReadBack)
{
    AnswerByText asker(SaveAnswers());
    const SecondEditorSource source = DialogTestKinds();
    main->setFieldValue(display(), QStringLiteral("Договор подряда"));
    auto d = open(QStringLiteral("TestDoc"), holder(), display(), source);
    TypeInto(FieldOf(*d, "TestDoc/Number"), QStringLiteral("Д-7"));

    // The structured value's button opens its kind in a nested dialog, which
    // stores into the field and puts its print field into the display field.
    InNestedDialog([](frmMDMulti& nested) {
        EXPECT_TRUE(nested.windowTitle().startsWith(QStringLiteral("Документ -")));
        EXPECT_EQ(nested.OwnerDialog, nested.parentWidget());
        TypeInto(FieldOf(nested, "TestApplied/Number"), QStringLiteral("П-1"));
        TypeInto(FieldOf(nested, "TestApplied/Name"), QStringLiteral("Схема"));
        // Keyed "NotXML_" plus the owner's display field key, TestDoc/AppliedText, whose control
        // the owner is expected to fill.
        TypeInto(FieldOf(nested, "NotXML_TestDoc/AppliedText"), QStringLiteral("Схема участка"));
        nested.Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
        EXPECT_FALSE(nested.isVisible()) << qPrintable(nested.statusText());
    });
    // Cleared so the check after the button proves that the nested save, not the number typed
    // earlier, marked the owner changed.
    d->NoSaveM = false;
    PressButton(*d, d->НомерЗакладки(QStringLiteral("TestDoc/TestApplied")));
    // Makes the owner the active window again after the nested modal closed, before its controls
    // are read.
    QApplication::setActiveWindow(d.get());
    EXPECT_EQ(FieldControlText(FieldOf(*d, "TestDoc/TestApplied")),
              QStringLiteral("<TestApplied><Number>П-1</Number><Name>Схема</Name></TestApplied>"));
    EXPECT_EQ(FieldControlText(FieldOf(*d, "TestDoc/AppliedText")), QStringLiteral("Схема участка"));
    EXPECT_TRUE(d->NoSaveM) << "the nested save marks its owner changed";

    // The address field's button opens the address editor on its value.
    const QString location = QStringLiteral("<Location><adrInp2:Region>77</adrInp2:Region></Location>");
    // -1 means not asked; the fake editor records the mode the button requests, expected to be 1.
    int modeAsked = -1;
    const AddressEditorRunner previous = AddressEditorDialog();
    // Accepts and returns location as the field's value, with a full text ending in ", ", which
    // the text field is expected to show without that ending.
    AddressEditorDialog() = [&](const AddressDialogRequest& r) {
        modeAsked = r.mode;
        AddressDialogOutcome out;
        out.accepted = true;
        out.result = location;
        out.fullText = QStringLiteral("г. Москва, ");
        return out;
    };
    PressButton(*d, d->НомерЗакладки(QStringLiteral("TestDoc/Location")));
    // Restored right after the press; a failing ASSERT in PressButton returns only from the
    // helper, so this line still runs.
    AddressEditorDialog() = previous;
    EXPECT_EQ(modeAsked, 1);
    EXPECT_EQ(FieldControlText(FieldOf(*d, "TestDoc/LocationText")), QStringLiteral("г. Москва"));

    // The table: a cell is typed, a list column's combo and a style column's
    // picture combo are used, a sub-record cell opens the nested kind for its row.
    auto* grid = qobject_cast<GridControl*>(FieldOf(*d, "TestDoc/Rows"));
    // The grid editor's txtEdit and ICm1 are the in-place editors checked below.
    GridEditor* cells = DialogGridEditingOf(*d);
    ASSERT_TRUE(grid && cells);
    ClickCell(grid, 1, 1);
    ASSERT_TRUE(cells->txtEdit->isVisible());
    TypeInto(cells->txtEdit, QStringLiteral("1"));
    // Return commits the typed "1" and moves on to the list column, whose own combo must then be
    // visible.
    QTest::keyClick(cells->txtEdit, Qt::Key_Return);
    // The combo is indexed by the table's first field number plus one, the field after the table's
    // first.
    QComboBox* unit = d->CmT(d->definition().НомерНачальныйТаблицы(QStringLiteral("TestDoc/Rows")).value() + 1);
    ASSERT_TRUE(unit && unit->isVisible()) << "a list column is edited in its own combo";
    TypeInto(unit, QStringLiteral("шт"));
    QTest::keyClick(unit, Qt::Key_Return);
    ASSERT_TRUE(cells->ICm1[1]->isVisible()) << "the dialog's style column has its picture combo";
    const int point = cells->ICm1[1]->findText(QStringLiteral("точка"));
    ASSERT_GE(point, 0);
    cells->ICm1[1]->setCurrentIndex(point);
    // As in Pick, activated is emitted by hand after setting the index.
    emit cells->ICm1[1]->activated(point);
    QTest::keyClick(cells->ICm1[1], Qt::Key_Return);
    // After Return in the style column, the current column is expected to be 4, the sub-record
    // column.
    EXPECT_EQ(grid->col(), 4);
    ASSERT_TRUE(cells->txtEdit->isVisible()) << "the cell scrolled into sight keeps its editor";
    ClickCell(grid, 1, 4);
    ASSERT_TRUE(cells->txtEdit->hasFocus());
    // The sub-record cell's editor is read-only; the nested dialog is opened by the keyRed toolbar
    // button below, after InNestedDialog is armed.
    EXPECT_TRUE(cells->txtEdit->isReadOnly()) << "a sub-record cell is not typed into";
    InNestedDialog([](frmMDMulti& nested) {
        EXPECT_TRUE(nested.windowTitle().contains(QStringLiteral("строка 1")));
        TypeInto(FieldOf(nested, "TestApplied/Number"), QStringLiteral("Р-1"));
        // The nested print field's key nests the prefix: "NotXML_" before the row field's own
        // NotXML_ key.
        TypeInto(FieldOf(nested, "NotXML_NotXML_TestDoc/Rows/Row/TestApplied/XMLText"), QStringLiteral("Строка один"));
        nested.Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    });
    d->Toolbar1_ButtonClick(QStringLiteral("keyRed"));
    QApplication::setActiveWindow(d.get());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->textMatrix(1, 2), QStringLiteral("шт"));
    EXPECT_EQ(grid->textMatrix(1, 3), QStringLiteral("точка"));
    // Column 4 shows the nested print text, column 5 the stored fragment.
    EXPECT_EQ(grid->textMatrix(1, 4), QStringLiteral("Строка один"));
    EXPECT_EQ(grid->textMatrix(1, 5), QStringLiteral("<TestApplied><Number>Р-1</Number></TestApplied>"));

    // The highlighted field composes the others, the lines of the note as one.
    TypeInto(FieldOf(*d, "TestDoc/Note"), QStringLiteral("строка 1\nстрока 2"));
    FieldOf(*d, "TestDoc/Summary")->setFocus();
    // F9 on the focused Summary field is expected to join the other values with ", ", with the
    // note's newline turned into a space.
    QTest::keyClick(FieldOf(*d, "TestDoc/Summary"), Qt::Key_F9);
    EXPECT_EQ(FieldControlText(FieldOf(*d, "TestDoc/Summary")),
              QStringLiteral("Д-7, Схема участка, г. Москва, строка 1 строка 2, 1, шт, точка, Строка один"));

    d->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    ASSERT_FALSE(d->isVisible()) << qPrintable(asker.texts.join(QLatin1Char('\n')));
    const QString stored = held();
    // Checked by containment so the order of other tags is not fixed; the last part stops after
    // the row's nested number.
    for (const char* part : {"<Number>Д-7</Number>", "<TestApplied><Number>П-1</Number><Name>Схема</Name></TestApplied>",
                             "<AppliedText>Схема участка</AppliedText>", "<adrInp2:Region>77</adrInp2:Region>",
                             "<Row><Number>1</Number><Unit>шт</Unit><Style>точка</Style><TestApplied><Number>Р-1"})
        EXPECT_TRUE(stored.contains(QString::fromUtf8(part))) << part << "\n" << qPrintable(stored);

    // Reopening reads everything back; NoSaveM must stay false since loading is no edit.
    auto again = open(QStringLiteral("TestDoc"), holder(), display(), source);
    EXPECT_EQ(FieldControlText(FieldOf(*again, "TestDoc/Number")), QStringLiteral("Д-7"));
    EXPECT_EQ(FieldControlText(FieldOf(*again, "TestDoc/AppliedText")), QStringLiteral("Схема участка"));
    EXPECT_TRUE(FieldControlText(FieldOf(*again, "TestDoc/TestApplied")).contains(QStringLiteral("<Number>П-1</Number>")));
    EXPECT_TRUE(FieldControlText(FieldOf(*again, "TestDoc/Location")).startsWith(QStringLiteral("<Location")));
    EXPECT_EQ(FieldControlText(FieldOf(*again, "TestDoc/LocationText")), QStringLiteral("г. Москва"));
    auto* rows = qobject_cast<GridControl*>(FieldOf(*again, "TestDoc/Rows"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->textMatrix(1, 2), QStringLiteral("шт"));
    EXPECT_EQ(rows->textMatrix(1, 4), QStringLiteral("Строка один"));
    EXPECT_TRUE(rows->textMatrix(1, 5).contains(QStringLiteral("<Number>Р-1</Number>")));
    EXPECT_FALSE(again->NoSaveM);
}

// "Найти..." of a dictionary field opens the search over the dialog's own
// dictionary; its entry is the field's pick and its Help is the dialog's.
TEST_F(DialogKinds, TheSearchOfADictionaryFieldPicksItsEntryAndItsHelpIsTheDialogs)
{
    main->setFieldValue(display(), QStringLiteral("Договор"));
    AnswerByText asker(SaveAnswers());
    // A source with only KLong, whose Value field is a combo over the dTestLong dictionary.
    auto d = open(QStringLiteral("KLong"), holder(), display(),
                  DialogTestKinds({{"KLong", {"Комбо", "1", "", "", "", "dTestLong"}}}));
    auto* combo = qobject_cast<QComboBox*>(ControlOf(*d, d->НомерЗакладки(QStringLiteral("KLong/Value"))));
    ASSERT_TRUE(combo);
    bool searched = false;
    // Handles the search window the combo opens modally; if it is not a frmClsf, the ASSERT
    // returns from the handler with searched still false.
    OnNextModal([&](QWidget* modal) {
        auto* search = dynamic_cast<frmClsf*>(modal);
        ASSERT_NE(search, nullptr);
        searched = true;
        // Команда2 must leave the search open; the message it raises is checked after the search,
        // as the asker's first text.
        search->Команда2->click();
        EXPECT_TRUE(search->isVisible());
        QTreeWidgetItem* entry = nullptr;
        // Scans only top-level entries, taking the first whose first column contains "Вид 7".
        for (int k = 0; k < search->trV->topLevelItemCount() && !entry; ++k)
            if (search->trV->topLevelItem(k)->text(0).contains(QStringLiteral("Вид 7")))
                entry = search->trV->topLevelItem(k);
        ASSERT_TRUE(entry);
        search->trV->setCurrentItem(entry);
        // The double-click picks the entry; the combo is then expected to show "Вид 7".
        emit search->trV->itemDoubleClicked(entry, 0);
    });
    combo->setFocus();
    // "Найти..." is an item of the combo itself; choosing it and emitting activated opens the
    // search.
    const int find = combo->findText(QStringLiteral("Найти..."));
    ASSERT_GE(find, 0);
    combo->setCurrentIndex(find);
    emit combo->activated(find);
    EXPECT_TRUE(searched);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Вид 7"));
    EXPECT_TRUE(asker.texts.value(0).startsWith(ShellText::ManualNotFoundIntro)) << asker.texts.value(0).toStdString();

    d->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    // The combo shows "Вид 7" while the stored value is the entry's code, 07.
    EXPECT_EQ(held(), QStringLiteral("<KLong><Value>07</Value></KLong>"));
}
