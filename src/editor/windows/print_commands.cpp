/*
 * Runs the Print commands that produce whole documents: one joined Word or Writer document, a PDF
 * of chosen instances, and opening the current tab's template. The two writing commands share one
 * path. A chooser dialog fills the print marks, and the chosen (section, instance) pairs are
 * composed from the window's section content. The result is written under a free file name in the
 * printed-sections folder and then opened through the shell. Each failure sets a not-done status
 * text, and where the user must act it also shows a message box.
 */
#include "editor/windows/print_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <QTextDocument>

#include "app/asker.h"
#include "app/process_names.h"
#include "dialogs/print_dialogs.h"
#include "dialogs/print_documents.h"
#include "dialogs/texts.h"
#include "editor/commands/file_choosers.h"
#include "editor/windows/form1.h"
#include "editor/windows/form1_section_printer.h"
#include "platform/process.h"
#include "xmlexport/protocol.h"

namespace {

// A file of the print documents' folder that no earlier file occupies:
// "name.ext", else "name (1).ext", and so on.
QString FreePrintPath(const QString& name, PrintFormat format)
{
    // The first character of the extension is dropped before FreeCopyName numbers the name. A name
    // counts as taken only if a file with that path exists on disk.
    return FreeCopyName(PrintedSectionsFolder(), name, PrintFormatExtension(format).mid(1),
                        [](const QString& path) { return QFileInfo::exists(path); });
}

// Composes and writes the document; says why when it cannot.
bool WriteInstances(Form1& window, const QList<std::pair<int, int>>& instances, const QString& path,
                    PrintFormat format, QString* failure)
{
    // failure is written only on the false path, and callers read it only then.
    const auto document = ComposePrintDocument(instances, Form1SectionContent(window));
    QString error;
    if (WritePrintDocument(*document, path, format, &error))
        return true;
    *failure = PrintText::WriteFailed.arg(path, error);
    return false;
}

void WritePdfProtocolLine(const QString& text, int severity)
{
    // Every PDF protocol line goes to ProtocolPdf as free text; only the text and the severity
    // vary.
    WriteProtocol(false, text, ProtocolFreeText, severity, true, false, QString(), false, false, false, -1, ProtocolPdf);
}

}  // namespace

void JoinPrintedSections(Form1& window, const DocumentContent& marks, bool isOO)
{
    const SectionList& sections = window.definition().Sections;
    if (!ChoosePrintedSectionsToJoin(&window, marks, sections, PrintedSectionsFolder(), PrintedSectionsName(window),
                                     isOO)) {
        window.setStatusText(PrintText::NotJoined);
        return;
    }
    // A printed file of an instance no longer in the document cannot be
    // made again from it.
    QList<std::pair<int, int>> instances;
    QStringList leftOut;
    // The pairs come out as (section, instance), but isAdded takes the instance first.
    for (const auto& [s, n] : InstancesToJoin(marks, sections)) {
        if (marks.isAdded(n, s))
            instances.append({s, n});
        else
            leftOut << InstanceCaption(sections.TabName.value(s), n);
    }
    // The left-out instances are only reported; the join goes on with the rest.
    if (!leftOut.isEmpty())
        MsgBox(PrintText::NotAddedLeftOut + leftOut.join(QStringLiteral(", ")), Msg::OkOnly | Msg::Information);
    if (instances.isEmpty()) {
        window.setStatusText(PrintText::NotJoined);
        return;
    }
    window.setStatusText(PrintText::Filling);
    const PrintFormat format = isOO ? PrintFormat::Writer : PrintFormat::Word;
    const QString path = FreePrintPath(PrintedSectionsName(window), format);
    QString failure;
    if (!WriteInstances(window, instances, path, format, &failure)) {
        window.setStatusText(PrintText::NotJoined);
        MsgBox(failure, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    window.setStatusText(PrintText::Joined + path);
    ShellOpen(path);
}

void ConvertSectionsToPdf(Form1& window, DocumentContent& marks)
{
    const SectionList& sections = window.definition().Sections;
    if (!ChooseSectionsToPrint(&window, marks, sections)) {
        window.setStatusText(PrintText::PdfNotDone);
        return;
    }
    const QList<std::pair<int, int>> instances = InstancesToPrint(marks, sections);
    if (instances.isEmpty()) {
        window.setStatusText(PrintText::PdfNotDone);
        MsgBox(PrintText::PdfNothingChosen, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    // The folder is created before a name is sought, so FreePrintPath checks for names inside a
    // folder that exists.
    if (!QDir().mkpath(PrintedSectionsFolder())) {
        window.setStatusText(PrintText::PdfNotDone);
        MsgBox(PrintText::FolderFailed.arg(WordDocsFolderName), Msg::OkOnly | Msg::Exclamation);
        return;
    }
    window.setStatusText(PrintText::Filling);
    // A first protocol call, with true and no text, comes before any line of this conversion.
    WriteProtocol(true, QString(), ProtocolFreeText, 0, true, false, QString(), false, false, false, -1, ProtocolPdf);
    const QString path = FreePrintPath(PrintedSectionsName(window), PrintFormat::Pdf);
    QString failure;
    const bool written = WriteInstances(window, instances, path, PrintFormat::Pdf, &failure);
    if (written) {
        // One line of severity 2 for each converted instance, in the order they were composed,
        // then a line with the file path.
        for (const auto& [s, n] : instances)
            WritePdfProtocolLine(PrintText::PdfSectionLine.arg(InstanceCaption(sections.TabName.value(s), n)), 2);
        WritePdfProtocolLine(PrintText::PdfFileLine.arg(path), 2);
    } else {
        WritePdfProtocolLine(failure, 0);
    }
    // The failure is already in the protocol at this point; the message box comes after it.
    if (!written) {
        window.setStatusText(PrintText::PdfNotDone);
        MsgBox(failure, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    window.setStatusText(PrintText::PdfDone + path);
    ShellOpen(path);
}

void OpenPrintTemplate(Form1& window)
{
    // currentIndex is -1 when the strip has no tabs.
    const int tab = window.TS1->currentIndex();
    if (tab < 0)
        return;
    const DocumentDefinition& def = window.definition();
    // The tab data holds the section key. An unknown key gives -1, and the field search is
    // skipped.
    const int section = def.Sections.SectionKey.indexOf(window.TS1->tabData(tab).toString());
    int row = -1;
    // SectionFirstField[s] up to SectionFirstField[s+1] bounds the section's field rows, and both
    // ends are clamped to the field table. The loop stops at the first row with the template
    // caption. Example: with first fields {0, 5, 9}, section 1 searches rows 5 to 8.
    if (section >= 0 && section + 1 < int(def.SectionFirstField.size()))
        for (int r = std::max(def.SectionFirstField[size_t(section)], 0);
             r < std::min(def.SectionFirstField[size_t(section) + 1], int(def.Fields.size())) && row < 0; ++r)
            if (def.Fields[size_t(r)].Caption.trimmed() == PrintText::TemplateFieldCaption)
                row = r;
    // Without the field the value stays empty, and ChoosePrintTemplate is told that the field is
    // absent.
    const QString value = row >= 0 ? InstanceFieldText(window, ElementNumber(window.tabInstance(tab), row)) : QString();
    const PrintTemplateChoice choice = ChoosePrintTemplate(window.TS1->tabText(tab), row >= 0, value);
    // A non-empty message means there is nothing to open; the message replaces the open.
    if (!choice.message.isEmpty()) {
        MsgBox(choice.message, Msg::OkOnly | Msg::Information);
        return;
    }
    if (ShellOpen(choice.path))
        window.setStatusText(PrintText::TemplateOpened + choice.path);
    else
        MsgBox(PrintText::TemplateNotOpened + choice.path, Msg::OkOnly | Msg::Exclamation);
}
