// Commands of the main window built as start-up builds it: save as, the
// print documents (joining, PDF, template), the viewers and dialogs they open,
// and the questions whose default answer is "Нет".
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "app/asker.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "app/startup.h"
#include "app/texts.h"
#include "dialogs/list_picker_window.h"
#include "dialogs/print_dialogs.h"
#include "dialogs/support_letter_window.h"
#include "dialogs/text_viewer_window.h"
#include "dialogs/texts.h"
#include "dictionary/texts.h"
#include "dictionary/frm_clsf.h"
#include "dictionary/schema_commands.h"
#include "dictionary/schema_sources.h"
#include "dictionary/schema_viewer_window.h"
#include "editor/windows/document_services.h"
#include "document/texts.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "platform/archiver.h"
#include "platform/cp1251.h"
#include "platform/process.h"
#include "support/modal_windows.h"
#include "support/fresh_program.h"
#include "support/scripted_asker.h"
#include "support/startup_window.h"

namespace {

// Records the files the program would open instead of opening them.
struct OpenedFiles {
    // Swaps the program's shell opener for one that records each path and reports success. Code
    // that opens a printed file then carries on as if the file had opened.
    OpenedFiles()
    {
        m_previous = SetShellOpener([this](const QString& path) {
            paths << path;
            return true;
        });
    }
    // Puts back the opener found on construction. Nested instances must end in reverse order,
    // which their scopes ensure.
    ~OpenedFiles() { SetShellOpener(m_previous); }
    QStringList paths;

private:
    ShellOpener m_previous;
};

// The lines of a text, trimmed, without the empty ones.
QStringList Lines(const QString& text)
{
    // Form feeds become line breaks, so page ends in pdftotext output split lines just as newlines
    // do.
    QStringList lines;
    for (const QString& line : QString(text).replace(QLatin1Char('\f'), QLatin1Char('\n')).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// The paragraphs of an OpenDocument text file, in order.
QString OdtText(const QString& path)
{
    // content.xml is read out of the document's archive. A file without that entry gives an empty
    // text.
    const std::optional<QByteArray> content = Archiver::readEntry(path, QStringLiteral("content.xml"));
    if (!content)
        return {};
    QString text;
    QXmlStreamReader xml(*content);
    // A text:p or text:h element is read whole, nested spans included, and ends its own line.
    // Anything else is stepped over one token at a time.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && (xml.qualifiedName() == QLatin1String("text:p") || xml.qualifiedName() == QLatin1String("text:h")))
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char('\n');
        else
            xml.readNext();
    }
    return text;
}

// The plain text of an HTML file as Qt reads it.
QString HtmlText(const QString& path)
{
    // The join test pairs the ".doc" print with this reader, so the Word print is read as HTML. An
    // unreadable file gives an empty text.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    return doc.toPlainText();
}

// The text of a PDF file as poppler reads it; nothing without pdftotext.
std::optional<QString> PdfText(const QString& path)
{
    // Returns nullopt only when the tool is not on the search path, so the caller can tell a
    // missing tool from an empty PDF. "-enc UTF-8" and the output name "-" make the tool write
    // UTF-8 text to standard output, which is read after waiting up to 30 seconds.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The positions of the lines in `lines`, -1 for a missing one.
QList<qsizetype> Positions(const QStringList& lines, const QStringList& wanted)
{
    // Matching is exact, so the wanted headings are compared with lines already trimmed by Lines.
    QList<qsizetype> positions;
    for (const QString& w : wanted)
        positions << lines.indexOf(w);
    return positions;
}

struct StartupWindow : StartupWindowTest {
    // Builds the path of a print in the program folder's Word documents folder, where the section
    // prints and joined documents land.
    QString printed(const QString& name) const { return JoinPath(JoinPath(ProgramFolder(), WordDocsFolderName), name); }
};

// --- save as

TEST_F(StartupWindow, SaveAsWritesTheChosenFileAndTheDocumentTakesItsName)
{
    const QString documents = JoinPath(ProgramFolder(), DocumentsFolderName);
    const QString elsewhere = JoinPath(ProgramFolder(), QStringLiteral("Другая папка"));
    QDir().mkpath(elsewhere);
    const int row = textRow(QStringLiteral("Титульный"));
    ASSERT_GE(row, 0);
    struct Case {
        std::optional<QString> chosen;  // nothing: the dialog is cancelled
        QString file;                   // the file written, "" for none
        QString name;                   // the name box afterwards
        bool saved;
    };
    // Inside the documents folder the name box takes the bare name; elsewhere it takes the full
    // path without the extension. So "Копия.GRT" becomes the file "Копия.grt", and the name box
    // shows elsewhere + "/Копия".
    const Case cases[] = {
        {documents + "/Новый", documents + "/Новый.grt", "Новый", true},  // ".grt" added
        {elsewhere + "/Копия.GRT", elsewhere + "/Копия.grt", elsewhere + "/Копия", true},  // as Save writes it
        {std::nullopt, {}, {}, false},
        {elsewhere + "/нет такой папки/Сбой", {}, {}, false},  // the write fails
    };
    for (const Case& c : cases) {
        // DocumentModified is a global. It is cleared before createDocument and set again after
        // the edit, so a case that does not save can show the flag still set.
        DocumentModified = false;
        w().services().createDocument();
        const QString before = w().TextFile->text();
        setField(1, row, QStringLiteral("значение"));
        DocumentModified = true;
        QString proposed;
        // The chooser stub records the start path it is offered and returns the case's choice. In
        // every case the start path is the documents folder, then the name before saving, then
        // ".grt".
        SetDocumentSaveChooser([&](QWidget*, const QString& start) {
            proposed = start;
            return c.chosen;
        });
        // The asker records every message, so its count shows which failures were reported: a
        // cancel gives none and a failed write gives one.
        ScriptedAsker asker;
        w().Toolbar1_ButtonMenuClick("Save", 2, "SaveAs");
        EXPECT_EQ(proposed, documents + u'/' + before + QStringLiteral(".grt"));
        if (!c.saved) {
            EXPECT_EQ(w().TextFile->text(), before);
            EXPECT_TRUE(DocumentModified);
            EXPECT_EQ(w().statusText(), DocTexts::kNotSaved);
            EXPECT_EQ(asker.texts.size(), c.chosen ? 1 : 0);  // a failed write is reported
            continue;
        }
        ASSERT_TRUE(QFile::exists(c.file)) << c.file.toStdString();
        EXPECT_EQ(w().TextFile->text(), c.name);
        EXPECT_TRUE(w().windowTitle().startsWith(QFileInfo(c.file).completeBaseName())) << w().windowTitle().toStdString();
        EXPECT_FALSE(DocumentModified);
        // A saved name also heads the recent-file list under User/LastFiles0.
        EXPECT_EQ(GetAppSetting("User", "LastFiles0"), c.name);
        EXPECT_EQ(w().services().documentPath(), c.file);
        // Save writes the same file; it opens with the value.
        w().Toolbar1_ButtonClick("Save");
        EXPECT_EQ(w().services().documentPath(), c.file);
        // A fresh document is created first, so the value read back can only come from the saved
        // file.
        w().services().createDocument();
        ASSERT_TRUE(w().services().openDocument(c.file));
        EXPECT_EQ(fieldText(1, row), QStringLiteral("значение"));
        EXPECT_TRUE(asker.texts.isEmpty());
    }
}

// --- printing: joining, PDF, template

struct PrintedDocument : StartupWindow {
    // Adds a second "Участки" instance and fills one field in the title and in each parcel
    // instance, so the prints have known text to compare.
    void SetUp() override
    {
        StartupWindow::SetUp();
        w().ДобавитьРаздел(QStringLiteral("Участки"), true);
        parcelRow = textRow(QStringLiteral("Участки"));
        titleRow = textRow(QStringLiteral("Титульный"));
        ASSERT_GE(parcelRow, 0);
        ASSERT_GE(titleRow, 0);
        setField(1, titleRow, QStringLiteral("титульное значение"));
        setField(1, parcelRow, QStringLiteral("первый объект"));
        setField(2, parcelRow, QStringLiteral("второй объект"));
    }
    // Prints every added instance through "Печать в Word..." or "Печать в Writer...".
    void printAll(const char* item)
    {
        // The next modal window must be the frmUrDial choice. Marking all and pressing OK prints
        // each listed instance to its own file.
        OnNextModal([](QWidget* modal) {
            auto* dialog = dynamic_cast<frmUrDial*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->Отметить_Click(1);
            dialog->OKButton_Click();
        });
        menu("Print", item);
    }
    // The heading of a section instance as the print documents write it.
    QString heading(int s, int n) const
    {
        // Instance 1 takes the bare section title, and an instance n above 1 adds " (n)", so the
        // second parcel instance ends in " (2)".
        return def.Sections.SectionTitle.value(s) + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString());
    }

    int parcelRow = -1;
    int titleRow = -1;
};

TEST_F(PrintedDocument, JoiningPutsTheChosenSectionsInTheDialogsOrder)
{
    struct Case {
        const char* print;
        const char* join;
        QString extension;
        std::function<QString(const QString&)> text;
    };
    // Each case pairs a print item with its join item, the joined file's extension and the reader
    // for that format.
    const Case cases[] = {
        {"Print", "wStick", ".doc", HtmlText},
        {"PrintOO", "wStickOO", ".odt", OdtText},
    };
    for (const Case& c : cases) {
        OpenedFiles opened;
        ScriptedAsker asker;
        // The section prints, recorded by the opener, are what the join dialog later offers.
        printAll(c.print);
        const QStringList sectionFiles = opened.paths;
        // At least four prints: the title, the document section and the two parcel instances.
        ASSERT_GE(sectionFiles.size(), 4) << c.join;

        // The dialog lists every printed file; the first is left out.
        QList<std::pair<int, int>> offered;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<frmJoinDial*>(modal);
            ASSERT_NE(dialog, nullptr);
            for (const ChoiceBox& box : dialog->boxes())
                offered.append({box.section, box.instance});
            // The first box is unchecked. Its heading must then be missing from the joined file,
            // while the others keep the dialog's order.
            dialog->Ch1[0]->setChecked(false);
            dialog->OKButton_Click();
        });
        opened.paths.clear();
        menu("Print", c.join);
        ASSERT_EQ(offered.size(), sectionFiles.size());
        // Joining opens only the joined document, named after the document name in the Word
        // documents folder.
        ASSERT_EQ(opened.paths.size(), 1) << c.join;
        const QString joined = opened.paths[0];
        EXPECT_EQ(joined, printed(w().TextFile->text() + c.extension));
        EXPECT_EQ(w().statusText(), PrintText::Joined + joined);

        const QStringList lines = Lines(c.text(joined));
        QStringList wanted;
        // The loop starts at 1 because the first offered file was unchecked.
        for (qsizetype i = 1; i < offered.size(); ++i)
            wanted << heading(offered[i].first, offered[i].second);
        const QList<qsizetype> at = Positions(lines, wanted);
        for (qsizetype i = 0; i < at.size(); ++i) {
            EXPECT_GE(at[i], 0) << wanted[i].toStdString();
            if (i > 0) {
                // Strictly rising positions show that the joined headings follow the dialog's
                // order.
                EXPECT_GT(at[i], at[i - 1]) << wanted[i].toStdString();
            }
        }
        EXPECT_EQ(lines.indexOf(heading(offered[0].first, offered[0].second)), -1);
        // What each section print holds stands in the joined document.
        EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("второй объект")));
        // The first section file is skipped because it was left out of the join.
        for (const QString& file : sectionFiles.mid(1))
            for (const QString& line : Lines(c.text(file)))
                EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " of " << file.toStdString();

        // Joining again keeps the first joined document and writes beside it.
        OnNextModal([](QWidget* modal) { dynamic_cast<frmJoinDial*>(modal)->OKButton_Click(); });
        opened.paths.clear();
        menu("Print", c.join);
        ASSERT_EQ(opened.paths.size(), 1);
        EXPECT_EQ(opened.paths[0], printed(w().TextFile->text() + " (1)" + c.extension));
        EXPECT_TRUE(QFile::exists(joined));
        EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
    }

    // The printed file of an instance no longer in the document is offered
    // unchecked; chosen all the same, it is left out and named.
    selectTabOf(QStringLiteral("Участки"), 2);
    {
        // Yes answers to the questions asked while deleting the second parcel instance.
        ScriptedAsker remove({Msg::Yes, Msg::Yes, Msg::Yes});
        w().DeleteSectionInstance(QStringLiteral("Участки"));
    }
    ASSERT_FALSE(SectionInstances.added(section(QStringLiteral("Участки")), 2));
    {
        OpenedFiles opened;
        ScriptedAsker asker;
        bool offeredUnchecked = false;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<frmJoinDial*>(modal);
            for (const ChoiceBox& box : dialog->boxes())
                if (box.instance == 2)
                    offeredUnchecked = !box.checked;
            // Checking every box takes the deleted instance 2 as well, so the join must name it by
            // its heading in a message and leave it out.
            dialog->Отметить_Click(1);
            dialog->OKButton_Click();
        });
        menu("Print", "wStick");
        EXPECT_TRUE(offeredUnchecked);
        EXPECT_EQ(asker.texts, QStringList{PrintText::NotAddedLeftOut + QStringLiteral("Объекты (2)")});
        ASSERT_EQ(opened.paths.size(), 1);
        const QStringList lines = Lines(HtmlText(opened.paths[0]));
        EXPECT_EQ(lines.indexOf(heading(section(QStringLiteral("Участки")), 2)), -1);
        EXPECT_GE(lines.indexOf(heading(section(QStringLiteral("Участки")), 1)), 0);
    }

    // Nothing printed in a fresh folder: the dialog says so, nothing is joined.
    QDir(printed(QString())).removeRecursively();
    ScriptedAsker asker;
    menu("Print", "wStick");
    EXPECT_EQ(asker.texts, QStringList{PrintText::NoPrintedSections});
    EXPECT_EQ(w().statusText(), PrintText::NotJoined);
}

TEST_F(PrintedDocument, PdfHoldsTheChosenSectionsInOrderAndTheProtocolRecordsThem)
{
    OpenedFiles opened;
    ScriptedAsker asker;
    // Cancelled choice: no file.
    OnNextModal([](QWidget* modal) { dynamic_cast<frmUrDial*>(modal)->CancelButton_Click(); });
    menu("Print", "keyPDF");
    EXPECT_EQ(w().statusText(), PrintText::PdfNotDone);
    EXPECT_TRUE(opened.paths.isEmpty());

    QList<std::pair<int, int>> chosen;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<frmUrDial*>(modal);
        ASSERT_NE(dialog, nullptr);
        // All boxes are checked and recorded in dialog order, which the headings in the PDF must
        // follow.
        dialog->Отметить_Click(1);
        for (const ChoiceBox& box : dialog->boxes())
            chosen.append({box.section, box.instance});
        dialog->OKButton_Click();
    });
    menu("Print", "keyPDF");
    ASSERT_EQ(opened.paths.size(), 1);
    const QString pdf = opened.paths[0];
    EXPECT_EQ(pdf, printed(w().TextFile->text() + ".pdf"));
    EXPECT_EQ(w().statusText(), PrintText::PdfDone + pdf);
    ASSERT_EQ(chosen.size(), 4);  // title, document, two parcels

    const std::optional<QString> text = PdfText(pdf);
    ASSERT_TRUE(text) << "pdftotext is installed by scripts/install-deps.sh";
    const QStringList lines = Lines(*text);
    QStringList wanted;
    for (const auto& [s, n] : chosen)
        wanted << heading(s, n);
    const QList<qsizetype> at = Positions(lines, wanted);
    for (qsizetype i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << wanted[i].toStdString() << "\n" << text->toStdString();
        if (i > 0) {
            EXPECT_GT(at[i], at[i - 1]) << wanted[i].toStdString();
        }
    }
    EXPECT_TRUE(text->contains(QStringLiteral("второй объект")));
    // pdftotext ends each page with a form feed, so the count equals the number of chosen sections
    // only if each section fills exactly one page.
    EXPECT_EQ(text->count(QLatin1Char('\f')), chosen.size());  // one page each

    // The protocol is written in Windows-1251. It numbers each section by its tab name, or by its
    // heading for a later instance, then gives the PDF file the next number: 5 after four
    // sections.
    QFile protocol(JoinPath(ProgramFolder(), QStringLiteral("Экспорт/Протокол PDF.txt")));
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QString recorded = FromWindows1251(protocol.readAll());
    EXPECT_TRUE(recorded.startsWith(QStringLiteral("Протокол преобразования печатных документов в формат pdf")));
    EXPECT_TRUE(recorded.contains(QStringLiteral("1. ") + PrintText::PdfSectionLine.arg(def.Sections.TabName.value(chosen[0].first))));
    EXPECT_TRUE(recorded.contains(QStringLiteral("4. ") + PrintText::PdfSectionLine.arg(QStringLiteral("Объекты (2)"))));
    EXPECT_TRUE(recorded.contains(QStringLiteral("5. ") + PrintText::PdfFileLine.arg(pdf)));
    EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
}

TEST_F(StartupWindow, OpenTemplateOpensTheTabsTemplateOrSaysThatTheBuiltInLayoutPrints)
{
    const QString templates = JoinPath(ProgramFolder(), TemplatesFolderName);
    QDir().mkpath(templates);
    // An empty template file is enough, because opening it is recorded, not performed.
    QFile(JoinPath(templates, QStringLiteral("Титул.ott"))).open(QIODevice::WriteOnly);
    int templateRow = -1;
    // The template field is the "Титульный" field whose caption is TemplateFieldCaption.
    for (int r = 0; r < int(def.Fields.size()) && templateRow < 0; ++r)
        if (def.Fields[size_t(r)].SectionKey == QStringLiteral("Титульный")
            && def.Fields[size_t(r)].Caption == PrintText::TemplateFieldCaption)
            templateRow = r;
    ASSERT_GE(templateRow, 0);
    struct Case {
        const char* tab;
        QString value;
        QString message;  // "" when the template opens
        QString opened;
    };
    // A bare name is looked up in the templates folder. A path with folders is taken as it is and
    // reported when missing. An empty value asks for a template to be set, and a tab without the
    // field says so. Tab names are quoted in the messages.
    const Case cases[] = {
        {"Титульный", "", PrintText::NoTemplateSet.arg("\"Титульный\""), {}},
        {"Титульный", "/нет/шаблона.ott", PrintText::TemplateMissing.arg("/нет/шаблона.ott"), {}},
        {"Титульный", "Титул.ott", {}, JoinPath(templates, QStringLiteral("Титул.ott"))},  // a bare name: the template folder
        {"Настройки", "", PrintText::NoTemplateField.arg("\"Настройки\""), {}},
    };
    for (const Case& c : cases) {
        // The value goes into instance 1 of the template field before the tab is chosen; for the
        // "Настройки" case the value plays no part.
        setField(1, templateRow, c.value);
        selectTabOf(QString::fromUtf8(c.tab));
        OpenedFiles opened;
        ScriptedAsker asker;
        menu("Print", "keyOpenTmp");
        EXPECT_EQ(asker.texts, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.tab;
        EXPECT_EQ(opened.paths, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(w().statusText(), PrintText::TemplateOpened + c.opened);
        }
    }
}

// --- the text viewer opened from the main window

TEST_F(StartupWindow, TextViewerTellsWhyAFileWasNotOpenedAndAsksBeforeAChangeIsLost)
{
    // The last formed document is a folder now: it cannot be read.
    const QString folder = JoinPath(ProgramFolder(), QStringLiteral("last.xml"));
    // A folder at the remembered path makes the read fail with the NotAFile reason.
    QDir().mkpath(folder);
    SaveAppSetting("User", "LastFileXML", folder);
    ScriptedAsker asker({Msg::Yes});
    menu("Open", "OpenEdit");
    QList<frmEditor*> editors = TopLevel<frmEditor>();
    ASSERT_EQ(editors.size(), 1);
    frmEditor* editor = editors[0];
    // Two messages: the first takes the scripted Yes, and the second reports the failed read. The
    // viewer still opens, with an empty text.
    ASSERT_EQ(asker.texts.size(), 2);
    EXPECT_EQ(asker.texts[1], ViewerText::OpenFailed.arg(folder, ViewerText::NotAFile));
    EXPECT_EQ(editor->SB1->currentMessage(), ViewerText::FileNotOpened);
    EXPECT_TRUE(editor->Text1->toPlainText().isEmpty());

    // A changed text: closing asks; Cancel keeps the window, No closes it.
    const QString file = JoinPath(ProgramFolder(), QStringLiteral("текст.txt"));
    QFile(file).open(QIODevice::WriteOnly);
    ASSERT_TRUE(editor->ОткрытьФайл(file));
    EXPECT_EQ(editor->SB1->currentMessage(), ViewerText::FileOpened);
    // Typing marks the text as changed, so closing has to ask.
    editor->Text1->insertPlainText(QStringLiteral("новое"));
    asker.texts.clear();
    // Cancel keeps the window open with the change unsaved.
    asker.push(Msg::Cancel);
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(asker.texts, QStringList{ViewerText::AskSave});
    // Yes saves, then closes.
    asker.push(Msg::Yes);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved text is written in Windows-1251.
    EXPECT_EQ(FromWindows1251(saved.readAll()), QStringLiteral("новое"));
    // Deferred deletes run now, so the closed viewer is gone before viewers are counted again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No closes without saving.
    asker.push(Msg::Yes);
    // Yes answers the first question of the next opening, as at the start.
    SaveAppSetting("User", "LastFileXML", file);
    menu("Open", "OpenEdit");
    editors = TopLevel<frmEditor>();
    ASSERT_EQ(editors.size(), 1);
    editors[0]->Text1->insertPlainText(QStringLiteral("x"));
    asker.push(Msg::No);
    editors[0]->close();
    // With No the window closes without writing, so the file still holds the earlier save.
    EXPECT_TRUE(TopLevel<frmEditor>().isEmpty());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(FromWindows1251(kept.readAll()), QStringLiteral("новое"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- the support letter opened from the main window

TEST_F(StartupWindow, SupportLetterNamesTheTransportsReasonAndClearingDefaultsToNo)
{
    // A server address where nothing listens: the sending really fails.
    SaveAppSetting("mail", "smtpserver", QStringLiteral("127.0.0.1:1"));
    SaveAppSetting("mail", "sendusername", QStringLiteral("sender@example.org"));
    SaveAppSetting("mail", "sendpassword", QStringLiteral("secret"));
    SaveAppSetting("mail", "supportmailbox", QStringLiteral("support@example.org"));
    const QString chosen = JoinPath(ProgramFolder(), QStringLiteral("вложение.txt"));
    QFile(chosen).open(QIODevice::WriteOnly);
    // No answers the clearing question that the attachment button asks.
    ScriptedAsker asker({Msg::No});
    bool shown = false;
    QString attachment;
    OnNextModal([&](QWidget* modal) {
        auto* letter = dynamic_cast<frmTPmail*>(modal);
        ASSERT_NE(letter, nullptr);
        shown = true;
        letter->setAttachment(1, chosen);
        letter->Command2_Click(1);  // "Нет" is the default answer and keeps the file
        // Read right after the question, the attachment shows that No left the chosen file in
        // place.
        attachment = letter->attachmentPath(1);
        // The attachment is then emptied directly before the letter's fields are filled and the
        // letter is sent.
        letter->setAttachment(1, QString());
        letter->Text1->setText(QStringLiteral("Тема"));
        letter->Text4->setText(QStringLiteral("Иванов"));
        letter->Text5->setText(QStringLiteral("ivanov@example.org"));
        letter->Text6->setText(QStringLiteral("ivanov"));
        letter->Text2->setPlainText(QStringLiteral("Текст"));
        // Sending tries the stored server, fails to connect and reports why; reject then closes
        // the letter.
        letter->Ok_Click();
        letter->reject();
    });
    w().Toolbar1_ButtonClick("keySendMail");
    ASSERT_TRUE(shown);
    ASSERT_EQ(asker.texts.size(), 2);
    EXPECT_EQ(asker.texts[0], LetterText::ClearQuestion);
    // DefaultButton2 makes the second button, No, the default for the clearing question.
    EXPECT_EQ(asker.styles[0], Msg::YesNo | Msg::Question | Msg::DefaultButton2);
    EXPECT_EQ(attachment, chosen);
    EXPECT_TRUE(asker.texts[1].startsWith(LetterText::ConnectFailed + LetterText::ReasonIntro)) << asker.texts[1].toStdString();
    // The reason follows the intro, so the message must be longer than the intro alone, and the
    // stored password must not appear in it.
    EXPECT_GT(asker.texts[1].size(), (LetterText::ConnectFailed + LetterText::ReasonIntro).size());
    EXPECT_FALSE(asker.texts[1].contains(QStringLiteral("secret")));
}

// --- questions whose default answer is "Нет"

TEST_F(StartupWindow, VersionQuestionDefaultsToNo)
{
    ScriptedAsker asker({Msg::No});
    w().Версия1_Click(1);
    ASSERT_EQ(asker.texts, QStringList{Form1Texts::kVersionQuestion});
    EXPECT_EQ(asker.styles[0], Msg::YesNo | Msg::Question | Msg::DefaultButton2);
    // Answering No leaves the schema version code at 5.
    EXPECT_EQ(def.SchemaVersionCode, 5);
}

TEST_F(StartupWindow, CopyQuestionsDefaultToNo)
{
    w().ДобавитьРаздел(QStringLiteral("Участки"), true);
    // The window is shown and activated so the focus moves made below take effect.
    w().show();
    w().activateWindow();
    QApplication::processEvents();
    const int row = textRow(QStringLiteral("Участки"));
    int tableRow = -1;
    for (int r = 0; r < int(def.Fields.size()) && tableRow < 0; ++r)
        if (def.Fields[size_t(r)].SectionKey == QStringLiteral("Участки") && def.Fields[size_t(r)].Kind == QStringLiteral("Таблица"))
            tableRow = r;
    ASSERT_GE(row, 0);
    ASSERT_GE(tableRow, 0);
    // Both parcel instances get a field value and a table cell, so each copy has filled targets to
    // ask about.
    for (int n : {1, 2}) {
        setField(n, row, QStringLiteral("значение %1").arg(n));
        auto* grid = qobject_cast<GridControl*>(reach(n, tableRow));
        ASSERT_NE(grid, nullptr);
        grid->setTextMatrix(1, 1, QStringLiteral("ячейка %1").arg(n));
    }
    // Each copy question must offer Yes, No and Cancel with the second button, No, as the default.
    const int no = Msg::YesNoCancel | Msg::Question | Msg::DefaultButton2;
    // pickFirst arms the next modal window, the instance picker, to be confirmed through
    // bPrint_Click once the copy command opens it.
    auto pickFirst = [] {
        OnNextModal([](QWidget* modal) { dynamic_cast<frmInput*>(modal)->bPrint_Click(); });
    };

    // One field: the three-button question.
    selectTabOf(QStringLiteral("Участки"), 2);
    focusField(2, row);
    pickFirst();
    ScriptedAsker field({Msg::No});
    w().Toolbar1_ButtonClick("keyCopyFrom");
    ASSERT_EQ(field.styles.size(), 1) << field.texts.join(u'|').toStdString();
    EXPECT_EQ(field.styles[0], no);
    // No keeps the filled value and appends the source value after it with ", ".
    EXPECT_EQ(fieldText(2, row), QStringLiteral("значение 2, значение 1"));

    // All fields (the focus on the tab strip): the choice for filled fields,
    // then the question of the filled table.
    w().TS1->setFocus();
    QApplication::processEvents();
    pickFirst();
    // Two Cancels answer the filled-fields choice and then the filled-table question, which names
    // the table by its caption.
    ScriptedAsker all({Msg::Cancel, Msg::Cancel});
    w().Toolbar1_ButtonClick("keyCopyFrom");
    ASSERT_EQ(all.styles.size(), 2) << all.texts.join(u'|').toStdString();
    EXPECT_TRUE(all.texts[0].startsWith(QStringLiteral("Выберите действие для уже заполненных полей")));
    EXPECT_TRUE(all.texts[1].startsWith(QStringLiteral("Таблица \"") + def.Fields[size_t(tableRow)].Caption));
    EXPECT_EQ(all.styles, (QList<int>{no, no}));
}

// --- "Помощь" of the list picker

TEST_F(StartupWindow, ListPickerHelpOpensTheManualThroughTheMainWindow)
{
    w().ДобавитьРаздел(QStringLiteral("Участки"), true);
    selectTabOf(QStringLiteral("Участки"), 2);
    w().TS1->setFocus();
    ScriptedAsker asker;
    bool enabled = false;
    OnNextModal([&](QWidget* modal) {
        auto* picker = dynamic_cast<frmInput*>(modal);
        ASSERT_NE(picker, nullptr);
        // Enabled is read before the click, and the click must not close the picker.
        enabled = picker->Комманда2->isEnabled();
        picker->Комманда2->click();
        EXPECT_TRUE(picker->isVisible());  // the picker stays open
        picker->reject();
    });
    w().Toolbar1_ButtonClick("keyCopyFrom");
    EXPECT_TRUE(enabled);
    // No manual beside the program in a fresh home: the Help command says so.
    ASSERT_FALSE(asker.texts.isEmpty());
    EXPECT_TRUE(asker.texts[0].startsWith(ShellText::ManualNotFoundIntro)) << asker.texts[0].toStdString();
}

// --- "Помощь" of the dictionary search

TEST_F(StartupWindow, DictionarySearchHelpOpensTheManualThroughTheMainWindow)
{
    // The first combo box that offers the search.
    QComboBox* combo = nullptr;
    // Takes the first field whose column-0 control is a combo box offering the find item and whose
    // definition names a dictionary.
    for (int r = 0; r < int(def.Fields.size()) && !combo; ++r) {
        auto* c = qobject_cast<QComboBox*>(w().Элемент(r, 0).control);
        if (c && c->findText(ClsfTexts::FindItem) >= 0 && !def.Fields[size_t(r)].Dictionary.isEmpty())
            combo = c;
    }
    ASSERT_NE(combo, nullptr);
    ScriptedAsker asker;
    bool enabled = false;
    bool stayed = false;
    OnNextModal([&](QWidget* modal) {
        auto* search = dynamic_cast<frmClsf*>(modal);
        ASSERT_NE(search, nullptr);
        enabled = search->Команда2->isEnabled();
        search->Команда2->click();
        stayed = search->isVisible();
        search->bCancel_Click();
    });
    const int find = combo->findText(ClsfTexts::FindItem);
    combo->setCurrentIndex(find);
    // setCurrentIndex does not emit activated, the signal this combo answers with the search
    // window, so it is emitted directly.
    emit combo->activated(find);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_TRUE(asker.texts[0].startsWith(ShellText::ManualNotFoundIntro)) << asker.texts[0].toStdString();
}

// --- the schema viewer: a field below a group line

TEST_F(StartupWindow, SchemaViewerGoesToAFieldBelowAGroupLine)
{
    // A field of another tab whose path has at least two steps below the root.
    int target = -1;
    QString path;
    QStringList steps;
    // A field qualifies when the first word of its XmlPath has at least three steps under
    // KAISToGKN and holds no '@' or ':'. It must also lie on a tab after the first with instance 1
    // added, and FindEditorField must map the path back to the same field row.
    for (int r = 0; r < int(def.Fields.size()) && target < 0; ++r) {
        const FieldDefinition& f = def.Fields[size_t(r)];
        path = f.XmlPath.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        steps = path.split(QLatin1Char('/'));
        if (steps.size() >= 3 && steps[0] == QStringLiteral("KAISToGKN") && !path.contains(QLatin1Char('@'))
            && !path.contains(QLatin1Char(':')) && section(f.SectionKey) > 0 && SectionInstances.added(section(f.SectionKey), 1)) {
            const auto match = FindEditorField(path, def.Fields, def.Columns);
            if (match && !match->isColumn && match->row == r)
                target = r;
        }
    }
    ASSERT_GE(target, 0);
    // The schema: the root's content begins with an optional group that holds the path.
    QString inner = QStringLiteral("<xs:element name=\"%1\" type=\"xs:string\"/>").arg(steps.last());
    // Wraps the last step in each step above it, down to step 1. Steps KAISToGKN/A/B, for example,
    // give an A element holding B, which then goes inside the root's optional sequence.
    for (qsizetype i = steps.size() - 2; i >= 1; --i)
        inner = QStringLiteral("<xs:element name=\"%1\"><xs:complexType><xs:sequence>%2</xs:sequence></xs:complexType></xs:element>")
                    .arg(steps[i], inner);
    const QString xsd = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:t\" targetNamespace=\"urn:t\" "
        "elementFormDefault=\"qualified\"><xs:element name=\"KAISToGKN\"><xs:complexType><xs:sequence>"
        "<xs:sequence minOccurs=\"0\">%1</xs:sequence></xs:sequence></xs:complexType></xs:element></xs:schema>").arg(inner);
    // The schema goes into the schema folder under the KAISToGKN_v05 name, which the "keyXCD"
    // viewer loads.
    const QString folder = SchemaFolder(ProgramFolder()) + QStringLiteral("/KAISToGKN_v05/KAISToGKN");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/KAISToGKN_v05.xsd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xsd.toUtf8());
    file.close();

    ScriptedAsker asker;
    menu("Open", "keyXCD");
    const QList<FrmSH*> viewers = TopLevel<FrmSH>();
    ASSERT_EQ(viewers.size(), 1) << asker.texts.join(u'|').toStdString();
    FrmSH* viewer = viewers[0];
    const SchemaTree& tree = viewer->viewer().Tree;
    int node = -1;
    // Takes the last node whose text ends with the field's step.
    for (int i = 0; i < tree.size(); ++i)
        if (tree.nodes[size_t(i)].text.endsWith(steps.last()))
            node = i;
    ASSERT_GE(node, 0);
    // Below the group line, the node's path is the field's.
    int group = tree.nodes[size_t(node)].parent;
    // Climbs parents until it reaches a Group node or the root at 0. The optional sequence is the
    // group, so group > 0 shows the field sits below it.
    while (group > 0 && tree.nodes[size_t(group)].role != SchemaNodeRole::Group)
        group = tree.nodes[size_t(group)].parent;
    EXPECT_GT(group, 0);
    // The group line adds no step of its own to the node's path.
    EXPECT_EQ(GetNodePath(tree, node), path);
    viewer->TreeView1->setCurrentItem(viewer->itemOf(node));
    // F12 on the node goes to its field, which switches the main window to that field's tab.
    QTest::keyClick(viewer->TreeView1, Qt::Key_F12);
    EXPECT_EQ(w().TS1->tabData(w().TS1->currentIndex()).toString(), def.Fields[size_t(target)].SectionKey);
    EXPECT_TRUE(asker.texts.isEmpty());
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

namespace {

// --- the field buttons on a tab switch

TEST_F(StartupWindow, TabSwitchHidesTheFieldButtonsOfTheFirstSet)
{
    w().show();
    w().ДобавитьРаздел(QStringLiteral("Участки"), true);
    struct Case { const char* key; int instance; };
    const Case shown[] = {{"Титульный", 1}, {"Участки", 1}, {"Участки", 2}, {"Документы", 1}};
    for (const Case& from : shown) {
        for (const Case& to : shown) {
            selectTabOf(QString::fromUtf8(from.key), from.instance);
            // Every button of the tab brought on screen.
            for (int v = w().VS1->minimum(); v <= w().VS1->maximum(); ++v)
                w().VS1->setValue(v);
            selectTabOf(QString::fromUtf8(to.key), to.instance);
            QStringList stray;
            for (QWidget* b : w().controls().members(QStringLiteral("Cmd"))) {
                const int e = ControlRegistry::elementOf(b);
                // A shown Cmd button counts as stray when its element's instance or its field's
                // section is not the target tab's.
                if (b->isVisible() && (ElementInstance(e) != to.instance
                                       || def.Fields[size_t(ElementFieldRow(e))].SectionKey != QString::fromUtf8(to.key)))
                    stray << b->objectName() + QString::number(e);
            }
            EXPECT_TRUE(stray.isEmpty()) << from.key << from.instance << " -> " << to.key << to.instance << ": "
                                         << stray.join(u' ').toStdString();
        }
    }
}

// --- the KLADR chooser of the settings field "ПутьККладр"

TEST_F(StartupWindow, KladrButtonOffersTheSqliteDatabase)
{
    const int row = def.НомерЗакладки(QStringLiteral("ПутьККладр"));
    ASSERT_GE(row, 0);
    const QString database = JoinPath(ProgramFolder(), QStringLiteral("kladr.sqlite"));
    QFile(database).open(QIODevice::WriteOnly);
    OpenFileRequest asked;
    // OpenFileDialogRunner returns a reference to the runner, so the old runner is kept here and
    // put back afterwards.
    const OpenFileRunner previous = OpenFileDialogRunner();
    // The stub records the request and returns the database path instead of showing a dialog.
    OpenFileDialogRunner() = [&](const OpenFileRequest& request) -> std::optional<QString> {
        asked = request;
        return database;
    };
    w().show();
    selectTabOf(def.Fields[size_t(row)].SectionKey);
    QApplication::processEvents();
    // Column 3 of the field's row holds its chooser button.
    auto* button = qobject_cast<QPushButton*>(w().Элемент(row, 3).control);
    ASSERT_NE(button, nullptr);
    ScriptedAsker asker;
    button->click();
    // The runner is restored before the checks, so a failing ASSERT cannot leave the stub in place
    // for later tests.
    OpenFileDialogRunner() = previous;
    ASSERT_FALSE(asked.filters.isEmpty());
    // The filter at filterIndex, the one chosen when the dialog opens, must be the SQLite KLADR
    // filter.
    EXPECT_EQ(asked.filters.value(asked.filterIndex), QStringLiteral("Файл базы данных КЛАДР (*.sqlite)"));
    // The chosen path is written into instance 1 of the field.
    EXPECT_EQ(fieldText(1, row), database);
}

}  // namespace
