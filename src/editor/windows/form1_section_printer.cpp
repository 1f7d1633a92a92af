#include "editor/windows/form1_section_printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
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
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "platform/fso.h"
#include "platform/process.h"

namespace {

QString ControlText(const QWidget* control)
{
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* date = qobject_cast<const QDateTimeEdit*>(control))
        return date->text();
    if (auto* box = qobject_cast<const QAbstractButton*>(control); box && box->isCheckable())
        return box->isChecked() ? QStringLiteral("Да") : QStringLiteral("Нет");
    return {};
}

QString ValueText(const ElementValue& v)
{
    return v.text ? *v.text : ControlText(v.control);
}

void AppendGrid(QTextCursor& cursor, const GridControl& grid)
{
    const int rows = grid.rows();
    const int cols = grid.cols();
    if (rows < 1 || cols < 2)
        return;
    QTextTable* table = cursor.insertTable(rows, cols - 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < cols; ++c)
            table->cellAt(r, c - 1).firstCursorPosition().insertText(grid.textMatrix(r, c));
    cursor.movePosition(QTextCursor::End);
}

}  // namespace

void AppendSectionInstance(QTextCursor& cursor, Form1& window, int section, int instance)
{
    const DocumentDefinition& def = window.definition();
    const SectionList& sections = def.Sections;
    QString title = sections.SectionTitle.value(section);
    if (instance > 1)
        title += QStringLiteral(" (%1)").arg(instance);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // New blocks get a plain format, so that a page break before the
    // instance does not repeat on every line of it.
    const QTextBlockFormat plain;
    cursor.insertText(title, bold);
    cursor.insertBlock(plain);
    if (section < 0 || section + 1 >= int(def.SectionFirstField.size()))
        return;
    const int last = std::min(def.SectionFirstField[size_t(section) + 1], int(def.Fields.size()));
    for (int r = std::max(def.SectionFirstField[size_t(section)], 0); r < last; ++r) {
        const FieldDefinition& f = def.Fields[size_t(r)];
        const ElementValue v = window.Элемент(ElementNumber(instance, r), 0);
        if (v.isEmpty() || f.Caption.trimmed().isEmpty())
            continue;
        cursor.insertBlock(plain);
        cursor.insertText(f.Caption.trimmed(), bold);
        if (auto* grid = qobject_cast<GridControl*>(v.control)) {
            cursor.insertBlock(plain);
            AppendGrid(cursor, *grid);
            continue;
        }
        cursor.insertText(QStringLiteral(": ") + ValueText(v), QTextCharFormat());
    }
}

QString InstanceFieldText(Form1& window, int element)
{
    return ValueText(window.Элемент(element, 0));
}

SectionContent Form1SectionContent(Form1& window)
{
    Form1* w = &window;
    return [w](QTextCursor& cursor, int section, int instance) { AppendSectionInstance(cursor, *w, section, instance); };
}

QString PrintedSectionsFolder() { return JoinPath(ProgramFolder(), WordDocsFolderName); }

QString PrintedSectionsName(Form1& window)
{
    const QString name = TheFso().GetBaseName(window.TextFile ? window.TextFile->text().trimmed() : QString());
    return name.isEmpty() ? DocDefaultName : name;
}

QString PrintedSectionPath(Form1& window, PrintTool tool, int section, int instance)
{
    const QString folder = PrintedSectionsFolder();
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
        const auto document = ComposePrintDocument({{section, instance}}, Form1SectionContent(*w));
        QString error;
        if (WritePrintDocument(*document, path, tool == PrintTool::Writer ? PrintFormat::Writer : PrintFormat::Word,
                               &error))
            ShellOpen(path);
        else
            MsgBox(PrintText::WriteFailed.arg(path, error), Msg::Exclamation);
    };
}
