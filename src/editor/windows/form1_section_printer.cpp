/*
 * Builds the print documents of section instances. AppendSectionInstance writes a bold title,
 * then, for each field row of the section, a bold caption followed by either the value as
 * ShownText renders it for its value form or a table of the field's grid. Form1SectionContent
 * wraps that as the content callback, and Form1SectionPrinter's routine takes the path in the
 * printed-documents folder, composes a document of one instance, writes it as Writer or Word and
 * opens it. It reports a folder that cannot be made or a failed write in a message box.
 */
#include "editor/windows/form1_section_printer.h"

#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include "app/asker.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "dialogs/print_choices.h"
#include "dialogs/print_documents.h"
#include "dialogs/texts.h"
#include "document/texts.h"
#include "editor/windows/control_values.h"
#include "editor/windows/form1.h"
#include "platform/fso.h"
#include "platform/process.h"

namespace {

// A value as its field shows it.
QString ShownText(const QString& value, ValueForm form)
{
    switch (form) {
    // Only the ticked text prints "Да"; any other stored value, the empty one included, prints
    // "Нет".
    case ValueForm::Check: return value == DocTexts::kTicked ? QStringLiteral("Да") : QStringLiteral("Нет");
    case ValueForm::Date: {
        const QDate date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        // A value that does not parse in this form is printed as stored rather than dropped.
        return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : value;
    }
    default: return ShownLineBreaks(value);
    }
}

// The grid of a table field: its column captions, then its rows.
void AppendGrid(QTextCursor& cursor, const DocumentDefinition& def, int fieldRow, const GridContent* cells)
{
    const std::vector<int> columns = def.GridColumnRows(fieldRow);
    // Without grid content, one empty row is still made under the captions.
    const int rows = cells ? cells->rowCount() : 1;
    // A table field with no columns prints nothing at all.
    if (columns.empty())
        return;
    // Row 0 takes the column captions, hence rows + 1; 3 content rows and 4 columns make a 4 by 4
    // table.
    QTextTable* table = cursor.insertTable(rows + 1, int(columns.size()));
    for (int c = 1; c <= int(columns.size()); ++c) {
        table->cellAt(0, c - 1).firstCursorPosition().insertText(def.Columns[size_t(columns[size_t(c - 1)])].Caption);
        // Grid content is addressed from 1 in rows and columns while QTextTable counts from 0:
        // content cell (r, c) goes to table cell (r, c - 1), and row r lines up because table row
        // 0 holds the captions.
        for (int r = 1; cells && r <= rows; ++r)
            table->cellAt(r, c - 1).firstCursorPosition().insertText(cells->cell(r, c));
    }
    // insertTable leaves the cursor inside the table; moving to the end puts later fields after
    // it.
    cursor.movePosition(QTextCursor::End);
}

}  // namespace

void AppendSectionInstance(QTextCursor& cursor, Form1& window, int section, int instance)
{
    const DocumentDefinition& def = window.definition();
    const SectionList& sections = def.Sections;
    QString title = sections.SectionTitle.value(section);
    // The first instance is titled plainly, later ones get their number: instance 3 gives "Title
    // (3)".
    if (instance > 1)
        title += QStringLiteral(" (%1)").arg(instance);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // New blocks get a plain format, so that a page break before the
    // instance does not repeat on every line of it.
    const QTextBlockFormat plain;
    cursor.insertText(title, bold);
    cursor.insertBlock(plain);
    // The fields of section s run from SectionFirstField[s] up to SectionFirstField[s + 1], so a
    // section without a following entry prints only its title.
    if (section < 0 || section + 1 >= int(def.SectionFirstField.size()))
        return;
    // The end is clamped to the number of fields so that a bad entry cannot read past them.
    const int last = std::min(def.SectionFirstField[size_t(section) + 1], int(def.Fields.size()));
    // Every instance is printed from the document, on show or not.
    const EditedDocument& document = window.document();
    // The start is clamped to 0 for the same reason.
    for (int r = std::max(def.SectionFirstField[size_t(section)], 0); r < last; ++r) {
        const FieldDefinition& f = def.Fields[size_t(r)];
        const int element = ElementNumber(instance, r);
        const ValueForm form = document.form(element);
        // Rows without a control or a computed value show nothing.
        if ((ElementFamilyForKind(f.Kind, f.Lines).isEmpty() && form != ValueForm::Computed)
            || f.Caption.trimmed().isEmpty())
            continue;
        cursor.insertBlock(plain);
        cursor.insertText(f.Caption.trimmed(), bold);
        // A table starts its own block under the caption.
        if (form == ValueForm::Table) {
            cursor.insertBlock(plain);
            AppendGrid(cursor, def, r, document.grid(element));
            continue;
        }
        // Other values follow the caption on its line after ": ", in the default format so that
        // the bold does not carry on.
        cursor.insertText(QStringLiteral(": ") + ShownText(document.value(element), form), QTextCharFormat());
    }
}

QString InstanceFieldText(Form1& window, int element)
{
    // The same rendering as the print documents, applied to the window's field value.
    return ShownText(window.fieldValue(element), window.document().form(element));
}

SectionContent Form1SectionContent(Form1& window)
{
    // The callback keeps only a pointer to the window, so it must not be used after the window is
    // gone.
    Form1* w = &window;
    return [w](QTextCursor& cursor, int section, int instance) { AppendSectionInstance(cursor, *w, section, instance); };
}

QString PrintedSectionsFolder() { return JoinPath(ProgramFolder(), WordDocsFolderName); }

QString PrintedSectionsName(Form1& window)
{
    // A missing file box or an empty base name gives the default document name.
    const QString name = TheFso().GetBaseName(window.TextFile ? window.TextFile->text().trimmed() : QString());
    return name.isEmpty() ? DocDefaultName : name;
}

QString PrintedSectionPath(Form1& window, PrintTool tool, int section, int instance)
{
    const QString folder = PrintedSectionsFolder();
    // mkpath also succeeds when the folder already exists, so a path is given in that case too.
    if (!QDir().mkpath(folder))
        return {};
    return PrintedSectionFile(folder, PrintedSectionsName(window), window.definition().Sections.TabName.value(section),
                              instance, tool == PrintTool::Writer);
}

SectionPrinter Form1SectionPrinter(Form1& window)
{
    Form1* w = &window;
    return [w](PrintTool tool, int section, int instance) {
        const QString path = PrintedSectionPath(*w, tool, section, instance);
        if (path.isEmpty()) {
            MsgBox(PrintText::FolderFailed.arg(WordDocsFolderName), Msg::Exclamation);
            return;
        }
        // The document holds the one instance being printed, with the same content as the other
        // print documents.
        const auto document = ComposePrintDocument({{section, instance}}, Form1SectionContent(*w));
        QString error;
        // On success the file is opened with the program associated with its type.
        if (WritePrintDocument(*document, path, tool == PrintTool::Writer ? PrintFormat::Writer : PrintFormat::Word,
                               &error))
            ShellOpen(path);
        else
            MsgBox(PrintText::WriteFailed.arg(path, error), Msg::Exclamation);
    };
}
