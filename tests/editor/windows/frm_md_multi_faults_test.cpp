// The settings and sub-record dialog's mended faults, each through the real
// dialog and its program services over the main window as start-up builds
// it: closing a changed sub-record, the password placeholder, nested
// fragments in their own rows, an empty fragment, settings stored only when
// the save goes on, writes into the owner, a copy read from the copy list and
// the table-settings file shared by every kind.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include "app/program_folder.h"
#include "document/document_model.h"
#include "document/text_file.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/frm_md_multi_grids.h"
#include "subdocument/texts.h"
#include "support/dialog_kinds.h"
#include "support/modal_windows.h"

namespace {

// The text a password field shows in place of a stored secret.
const QString kPlaceholder = SubDocText::PasswordPlaceholder;

// Fixture over four test kinds. holder is the main-window field whose text receives the stored
// sub-record, and display is the field opened beside it. held() reads back what a save wrote.
struct DialogFaults : DialogOverMainWindow {
    int holder() const { return mainField("ТитулДопИнформация"); }
    int display() const { return mainField("ТИТНаимДок"); }
    QString held() const { return main->controlText(holder()); }
    SecondEditorSource source = DialogTestKinds({{"KText", {"Текст"}},
                                                  {"KPassword", {"Пароль"}},
                                                  {"KLoose", {"Текст"}},
                                                  {"KList", {"Комбо"}}});
    std::unique_ptr<frmMDMulti> openKind(const char* kind)
    {
        return open(QString::fromUtf8(kind), holder(), display(), source);
    }
    // Each test kind has one field, with the key <kind>/Value.
    QWidget* valueOf(frmMDMulti& d, const char* kind)
    {
        return d.Элемент(d.НомерЗакладки(QString::fromUtf8(kind) + QStringLiteral("/Value")), 0).control;
    }
    // A settings dialog over the settings rows given.
    std::unique_ptr<frmMDMulti> openSettings(const QString& rows)
    {
        auto d = std::make_unique<frmMDMulti>(main.get());
        // The rows are appended to the dialog's own field table before Form_Load, so the settings
        // page is built from them. The window is then made active, as in a real opening.
        d->source.FieldTable += rows;
        d->Form_Load();
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
};

}  // namespace

TEST_F(DialogFaults, ClosingAChangedSubRecordAsksAndReportsNoCancelOrLossAsAccepted)
{
    struct Case {
        int answer;
        bool staysOpen, accepted;
        QString stored;
    };
    // Cancel keeps the dialog open and stores nothing. No closes it without storing and without
    // accepting. Yes stores the fragment and accepts.
    const Case cases[] = {
        {Msg::Cancel, true, false, QString()},
        {Msg::No, false, false, QString()},
        {Msg::Yes, false, true, QStringLiteral("<KText><Value>правка</Value></KText>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The holder is reset on every pass, so the stored value reflects only this pass.
        main->setFieldValue(holder(), QString());
        main->setFieldValue(display(), QStringLiteral("Договор"));
        auto d = openKind("KText");
        TypeInto(valueOf(*d, "KText"), QStringLiteral("правка"));
        AnswerByText asker({{SubDocText::AskSave, c.answer}});
        // Set true first, so a false after closing proves the close cleared it.
        DialogAccepted = true;
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_EQ(asker.texts.value(0), SubDocText::AskSave);
        EXPECT_EQ(d->isVisible(), c.staysOpen);
        // DialogAccepted is checked only when the dialog closed; Cancel leaves it open.
        if (!c.staysOpen) {
            EXPECT_EQ(DialogAccepted, c.accepted);
        }
        EXPECT_EQ(held(), c.stored);
    }

    // Closing what nothing changed stores nothing and accepts nothing; a
    // save made before still counts.
    auto untouched = openKind("KText");
    // Closing an unedited dialog must reset DialogAccepted to false.
    DialogAccepted = true;
    untouched->close();
    EXPECT_FALSE(DialogAccepted);
    auto saved = openKind("KText");
    TypeInto(valueOf(*saved, "KText"), QStringLiteral("ещё"));
    AnswerByText asker(SaveAnswers());
    saved->Toolbar1_ButtonClick(QStringLiteral("Save"));
    ASSERT_EQ(saved->statusText(), SubDocText::SavedOk);
    saved->close();
    // A Save made before closing keeps the close reported as accepted, even with no edit after it.
    EXPECT_TRUE(DialogAccepted);
}

TEST_F(DialogFaults, APasswordPlaceholderKeepsTheStoredSecret)
{
    AnswerByText asker(SaveAnswers());
    main->setFieldValue(display(), QStringLiteral("Договор"));
    auto first = openKind("KPassword");
    TypeInto(valueOf(*first, "KPassword"), QStringLiteral("секрет"));
    first->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    // The stored fragment is a KPassword fragment that does not contain the typed secret in plain
    // form.
    const QString stored = held();
    ASSERT_TRUE(stored.startsWith(QStringLiteral("<KPassword><Value>")));
    EXPECT_FALSE(stored.contains(QStringLiteral("секрет")));

    // Saved as it opened: the stored secret, not the placeholder enciphered.
    auto again = openKind("KPassword");
    // On reopening, the field shows the placeholder, not the secret.
    EXPECT_EQ(FieldControlText(valueOf(*again, "KPassword")), kPlaceholder);
    again->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    // Saving with the placeholder untouched writes back exactly the stored string.
    EXPECT_EQ(held(), stored);

    // A password typed anew replaces it.
    auto changed = openKind("KPassword");
    auto* box = qobject_cast<QLineEdit*>(valueOf(*changed, "KPassword"));
    // Everything is selected first, so typing replaces the placeholder instead of adding to it.
    box->selectAll();
    TypeInto(box, QStringLiteral("новый"));
    changed->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    // A newly typed password changes the stored string, which is still a KPassword fragment.
    EXPECT_NE(held(), stored);
    EXPECT_TRUE(held().startsWith(QStringLiteral("<KPassword><Value>")));

    // The settings page keeps its stored secret the same way.
    SaveAppSetting("Settings", "МПТестПароль", "СТАРЫЙ");
    // One settings row for a password field whose value lives in the app setting МПТестПароль.
    const QString rows = FieldTableRow({"Настройки", "МПТестПароль", "Пароль", "", "Пароль", "1"});
    auto settings = openSettings(rows);
    const int row = settings->НомерЗакладки(QStringLiteral("МПТестПароль"));
    EXPECT_EQ(FieldControlText(settings->Элемент(row, 0).control), kPlaceholder);
    settings->OKButton->click();
    // OK with the placeholder untouched leaves the setting as it was.
    EXPECT_EQ(GetAppSetting("Settings", "МПТестПароль"), QStringLiteral("СТАРЫЙ"));
    auto retyped = openSettings(rows);
    auto* secret = qobject_cast<QLineEdit*>(retyped->Элемент(row, 0).control);
    secret->selectAll();
    TypeInto(secret, QStringLiteral("пароль"));
    retyped->OKButton->click();
    const QString now = GetAppSetting("Settings", "МПТестПароль");
    // The retyped password is stored, not empty and not in plain form.
    EXPECT_NE(now, QStringLiteral("СТАРЫЙ"));
    EXPECT_FALSE(now.isEmpty());
    EXPECT_FALSE(now.contains(QStringLiteral("пароль")));
}

TEST_F(DialogFaults, NestedFragmentsStayInTheirOwnRows)
{
    // Rows 1 and 3 each carry a nested TestApplied fragment; row 2 carries none.
    main->setFieldValue(holder(),
                        QStringLiteral("<TestDoc><Rows>"
                                       "<Row><Number>1</Number><TestApplied><Number>Р-1</Number></TestApplied></Row>"
                                       "<Row><Number>2</Number></Row>"
                                       "<Row><Number>3</Number><TestApplied><Number>Р-3</Number></TestApplied></Row>"
                                       "</Rows></TestDoc>"));
    auto d = open(QStringLiteral("TestDoc"), holder(), display(), source);
    auto* g = qobject_cast<GridControl*>(d->Элемент(d->НомерЗакладки(QStringLiteral("TestDoc/Rows")), 0).control);
    ASSERT_TRUE(g);
    // 4 rows: the header plus the three rows read.
    ASSERT_EQ(g->rows(), 4);
    // Column 1 holds the number, column 4 the summary and column 5 the fragment. Row 2 must show
    // both empty, which shows the fragments did not spill into the row between them.
    const struct {
        int row;
        QString number, summary, fragment;
    } expected[] = {
        {1, "1", "Р-1", "<TestApplied><Number>Р-1</Number></TestApplied>"},
        {2, "2", "", ""},
        {3, "3", "Р-3", "<TestApplied><Number>Р-3</Number></TestApplied>"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(g->textMatrix(e.row, 1), e.number) << e.row;
        EXPECT_EQ(g->textMatrix(e.row, 4), e.summary) << e.row;
        EXPECT_EQ(g->textMatrix(e.row, 5), e.fragment) << e.row;
    }
    // Loading the rows does not count as a change.
    EXPECT_FALSE(d->NoSaveM);
}

TEST_F(DialogFaults, AFragmentWithNothingInItIsNotReportedAsStored)
{
    // The kind's field key names no element below its root: filled, it gives
    // the fragment nothing.
    source.FieldTable += FieldTableRow({"KLoose", "Loose", "Свободное", "", "Текст", "1"});
    main->setFieldValue(display(), QStringLiteral("Договор"));
    main->setFieldValue(holder(), QStringLiteral("<KLoose/>"));
    auto d = openKind("KLoose");
    TypeInto(d->Элемент(d->НомерЗакладки(QStringLiteral("Loose")), 0).control, QStringLiteral("текст"));
    AnswerByText asker(SaveAnswers());
    // Set false first, so any accept during the refused save would show.
    DialogAccepted = false;
    d->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    EXPECT_TRUE(asker.texts.contains(SubDocText::NoElectronicRefused)) << qPrintable(asker.texts.join(u'\n'));
    EXPECT_EQ(d->statusText(), SubDocText::SaveNotDone);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(DialogAccepted);
    // A refused save leaves the dialog open and the owner's text as it was.
    EXPECT_EQ(held(), QStringLiteral("<KLoose/>")) << "the owner keeps what it had";
}

TEST_F(DialogFaults, SettingsAreStoredOnlyWhenTheSaveGoesOn)
{
    // An empty representative's number gives a warning: the question lets the
    // user stop the save (OK) or go on (Cancel); the protocol shows either way.
    const QString rows = FieldTableRow({"Настройки", "МПТестАдрес", "Адрес", "", "Текст", "1"})
                         + FieldTableRow({"Настройки", "Agent/Person2:SNILS", "СНИЛС", "", "Текст", "1"});
    SaveAppSetting("Settings", "МПТестАдрес", "прежний");
    // OK at the question stops the save, and Cancel lets it go on.
    for (const int answer : {int(Msg::Ok), int(Msg::Cancel)}) {
        SCOPED_TRACE(answer);
        auto d = openSettings(rows);
        QWidget* address = d->Элемент(d->НомерЗакладки(QStringLiteral("МПТестАдрес")), 0).control;
        // The field is cleared before typing, so the setting ends up as exactly Москва.
        SetFieldControlText(address, QString());
        TypeInto(address, QStringLiteral("Москва"));
        AnswerByText asker({{SubDocText::WarningsQuestion, answer}});
        // The protocol window appears in both branches and is closed as soon as it shows.
        OnNextModal([](QWidget* protocol) { protocol->close(); });
        d->OKButton->click();
        EXPECT_TRUE(asker.texts.contains(SubDocText::WarningsQuestion));
        const bool goesOn = answer == Msg::Cancel;
        EXPECT_EQ(GetAppSetting("Settings", "МПТестАдрес"), goesOn ? QStringLiteral("Москва") : QStringLiteral("прежний"));
        EXPECT_EQ(d->isVisible(), !goesOn);
    }
}

TEST_F(DialogFaults, EveryWriteIntoAnOwnerMarksItChangedAndAMissingRowIsReported)
{
    AnswerByText asker(SaveAnswers());
    // The main window's field.
    main->setFieldValue(display(), QStringLiteral("Договор"));
    // Cleared first, so true afterwards proves the save set it.
    DocumentModified = false;
    auto top = openKind("KText");
    TypeInto(valueOf(*top, "KText"), QStringLiteral("значение"));
    top->Toolbar1_ButtonClick(QStringLiteral("Save"));
    EXPECT_TRUE(DocumentModified);
    EXPECT_TRUE(main->windowTitle().contains(u'*'));
    top->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    // After a first Save, SaveClose must still find the main window and close the dialog.
    EXPECT_FALSE(top->isVisible()) << "a second save still finds the main window";

    // An owner dialog's field, and a row of its grid.
    auto owner = open(QStringLiteral("TestDoc"), holder(), display(), source);
    // NoSaveM is cleared and ЗаголовокОкна is called before the nested save. The " *" check after
    // the save then sees only the nested save's mark.
    owner->NoSaveM = false;
    owner->ЗаголовокОкна();
    const int field = owner->НомерЗакладки(QStringLiteral("TestDoc/TestApplied"));
    const int grid = owner->НомерЗакладки(QStringLiteral("TestDoc/Rows"));
    struct Case {
        int qMain, kMain, rowMain;
        QString status;
    };
    // Case 1 writes into an owner field, case 2 into grid row 1, and case 3 into row 5, which the
    // owner grid does not have, so it ends with errors and the missing-row message.
    const Case cases[] = {
        {field, owner->НомерЗакладки(QStringLiteral("TestDoc/AppliedText")), -1, SubDocText::SavedOk},
        {grid, grid, 1, SubDocText::SavedOk},
        {grid, grid, 5, SubDocText::SavedWithErrors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowMain);
        owner->NoSaveM = false;
        owner->ЗаголовокОкна();
        auto nested = std::make_unique<frmMDMulti>(main.get());
        nested->source = source;
        nested->rejim = 0;
        nested->sRVers = QStringLiteral("TestApplied");
        nested->formname = QStringLiteral("Приложение");
        nested->qMain = c.qMain;
        nested->kMain = c.kMain;
        nested->rowMain = c.rowMain;
        // isOwner is the owner's title with its spaces squeezed. The assert below checks that this
        // is how the nested dialog finds the owner.
        nested->isOwner = SqueezeSpaces(owner->windowTitle());
        nested->Form_Load();
        nested->show();
        QApplication::setActiveWindow(nested.get());
        ASSERT_EQ(nested->OwnerDialog, owner.get());
        TypeInto(nested->Элемент(nested->НомерЗакладки(QStringLiteral("TestApplied/Number")), 0).control,
                 QStringLiteral("Н-1"));
        // Cleared so that value(0) is the first text asked during this save.
        asker.texts.clear();
        nested->Toolbar1_ButtonClick(QStringLiteral("Save"));
        EXPECT_EQ(nested->statusText(), c.status) << qPrintable(asker.texts.join(u'\n'));
        if (c.status == SubDocText::SavedOk) {
            EXPECT_TRUE(owner->NoSaveM) << "the owner is marked changed";
            EXPECT_TRUE(owner->windowTitle().endsWith(QStringLiteral(" *")));
        } else {
            EXPECT_TRUE(asker.texts.value(0).contains(QStringLiteral("Нет строки таблицы владельца")));
        }
    }
    auto* rows = qobject_cast<GridControl*>(owner->Элемент(grid, 0).control);
    // The last column of row 1 keeps the fragment written in case 2. Case 3's failed save does not
    // overwrite it.
    EXPECT_EQ(rows->textMatrix(1, rows->cols() - 1), QStringLiteral("<TestApplied><Number>Н-1</Number></TestApplied>"));
}

TEST_F(DialogFaults, ACopyIsReadFromTheCopyList)
{
    // One copy entry, with a title and a KText fragment that differs from the holder's own text.
    CopyList = {{QStringLiteral("Договор № 5"), 0, 1, -1, QStringLiteral("<KText><Value>из копии</Value></KText>"), {}, {}}};
    DialogValue = 0;
    main->setFieldValue(holder(), QStringLiteral("<KText><Value>своё</Value></KText>"));
    auto d = std::make_unique<frmMDMulti>(main.get());
    d->source = source;
    d->rejim = 0;
    d->sRVers = QStringLiteral("KText");
    d->formname = QStringLiteral("KText");
    d->qMain = holder();
    d->kMain = display();
    d->isOwner = SqueezeSpaces(main->windowTitle());
    // itsCopy is set before Form_Load, with DialogValue 0, so the dialog loads entry 0 instead of
    // the holder's text.
    d->itsCopy = true;
    d->Form_Load();
    EXPECT_EQ(FieldControlText(valueOf(*d, "KText")), QStringLiteral("из копии"));
    // The copy entry's title fills the NotXML field.
    EXPECT_EQ(FieldControlText(d->Элемент(d->НомерЗакладки(QStringLiteral("NotXML_ТИТНаимДок")), 0).control),
              QStringLiteral("Договор № 5"));
    EXPECT_TRUE(d->NoSaveM) << "a copy is unsaved until stored";
}

TEST_F(DialogFaults, TheTableSettingsFileKeepsTheRecordsOfOtherKinds)
{
    const QString path = JoinPath(ProgramFolder(), QStringLiteral("iniMgrt.txt"));
    // Records of another kind, one height and one width, that saving TestDoc must keep.
    const QString otherHeight = QuotedRecord({QStringLiteral("Размер"), QStringLiteral("Other/Notes"), QStringLiteral("5")});
    const QString otherWidth = QuotedRecord(
        {QStringLiteral("Other"), QStringLiteral("Other/Table"), QStringLiteral("Other/Table/Col"), QStringLiteral("30")});
    WriteAnsiFileAtomically(path, otherHeight + QStringLiteral("\r\n") + otherWidth + QStringLiteral("\r\n"));

    AnswerByText asker(SaveAnswers());
    main->setFieldValue(display(), QStringLiteral("Договор"));
    auto d = open(QStringLiteral("TestDoc"), holder(), display(), source);
    TypeInto(d->Элемент(d->НомерЗакладки(QStringLiteral("TestDoc/Number")), 0).control, QStringLiteral("1"));
    // One grid row more through the spin beside the tables.
    auto* grid = qobject_cast<GridControl*>(d->Элемент(d->НомерЗакладки(QStringLiteral("TestDoc/Rows")), 0).control);
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    // A click on the Rows table ties the spin beside the tables to it. One step up then makes the
    // stored height 5.
    DialogGridEditingOf(*d)->FG_Click(d->НомерЗакладки(QStringLiteral("TestDoc/Rows")));
    d->VSFg->setValue(d->VSFg->value() + 1);
    d->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    // If the dialog is still open, the save failed; the texts asked are printed.
    ASSERT_FALSE(d->isVisible()) << qPrintable(asker.texts.join(u'\n'));
    const QStringList lines = SplitTextLines(ReadAnsiFile(path).value_or(QString()));
    EXPECT_TRUE(lines.contains(otherHeight)) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(otherWidth));
    EXPECT_TRUE(lines.contains(QuotedRecord({QStringLiteral("Размер"), QStringLiteral("TestDoc/Rows"), QStringLiteral("5")})));
    // The file keeps height records before width records.
    EXPECT_LT(lines.indexOf(otherHeight), lines.indexOf(otherWidth)) << "heights before widths";

    // The next opening takes the height.
    auto again = open(QStringLiteral("TestDoc"), holder(), display(), source);
    // The next opening reads the stored height back into the field's Lines.
    EXPECT_EQ(again->definition().Fields[size_t(again->НомерЗакладки(QStringLiteral("TestDoc/Rows")))].Lines,
              QStringLiteral("5"));
}

TEST_F(DialogFaults, ListFieldsAndListColumnsRememberTheirValues)
{
    AnswerByText asker(SaveAnswers());
    main->setFieldValue(display(), QStringLiteral("Договор"));
    auto d = openKind("KList");
    TypeInto(valueOf(*d, "KList"), QStringLiteral("Росреестр"));
    d->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    const QStringList lines =
        SplitTextLines(ReadAnsiFile(JoinPath(ProgramFolder(), QStringLiteral("listMgrt.txt"))).value_or(QString()));
    // The value is remembered as a record of kind, field key and value.
    EXPECT_TRUE(lines.contains(QuotedRecord({QStringLiteral("KList"), QStringLiteral("KList/Value"), QStringLiteral("Росреестр")})));
    // The holder is cleared, so the reopened combo gets the value only from the remembered list.
    main->setFieldValue(holder(), QString());
    auto again = openKind("KList");
    auto* combo = qobject_cast<QComboBox*>(valueOf(*again, "KList"));
    ASSERT_TRUE(combo);
    EXPECT_GE(combo->findText(QStringLiteral("Росреестр")), 0) << "the remembered value is offered";
    again->close();

    // A value typed into a list column of a table.
    auto doc = open(QStringLiteral("TestDoc"), holder(), display(), source);
    TypeInto(doc->Элемент(doc->НомерЗакладки(QStringLiteral("TestDoc/Number")), 0).control, QStringLiteral("1"));
    const int table = doc->НомерЗакладки(QStringLiteral("TestDoc/Rows"));
    auto* grid = qobject_cast<GridControl*>(doc->Элемент(table, 0).control);
    // Grid column 2 is the Unit column, which is definition column first+1 below.
    grid->setTextMatrix(1, 2, QStringLiteral("кв.м"));
    doc->Toolbar1_ButtonClick(QStringLiteral("SaveClose"));
    const QStringList columns =
        SplitTextLines(ReadAnsiFile(JoinPath(ProgramFolder(), QStringLiteral("listtMgrt.txt"))).value_or(QString()));
    EXPECT_TRUE(columns.contains(QuotedRecord({QStringLiteral("TestDoc"), QStringLiteral("TestDoc/Rows"),
                                               QStringLiteral("TestDoc/Rows/Row/Unit"), QStringLiteral("кв.м")})));
    auto reopened = open(QStringLiteral("TestDoc"), holder(), display(), source);
    // CmT takes the definition column index: the table's first column plus 1 is the Unit list
    // column.
    QComboBox* unit = reopened->CmT(reopened->definition().НомерНачальныйТаблицы(QStringLiteral("TestDoc/Rows")).value() + 1);
    ASSERT_TRUE(unit);
    EXPECT_GE(unit->findText(QStringLiteral("кв.м")), 0);
}
