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
#include "document/texts.h"
#include "editor/windows/control_values.h"
#include "editor/windows/form1.h"
#include "platform/fso.h"
#include "platform/process.h"

namespace {

// A value as the field shows it.
QString ShownText(const QString& value, ValueForm form)
{
    switch (form) {
    case ValueForm::Check: return value == DocTexts::kTicked ? QStringLiteral("Да") : QStringLiteral("Нет");
    case ValueForm::Date: {
        const QDate date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : value;
    }
    default: return ShownLineBreaks(value);
    }
}

// The grid of a table field: its column captions, then its rows.
void AppendGrid(QTextCursor& cursor, const DocumentDefinition& def, int fieldRow, const GridContent* cells)
{
    const std::vector<int> columns = def.GridColumnRows(fieldRow);
    const int rows = cells ? cells->rowCount() : 1;
    if (columns.empty())
        return;
    QTextTable* table = cursor.insertTable(rows + 1, int(columns.size()));
    for (int c = 1; c <= int(columns.size()); ++c) {
        table->cellAt(0, c - 1).firstCursorPosition().insertText(def.Columns[size_t(columns[size_t(c - 1)])].Caption);
        for (int r = 1; cells && r <= rows; ++r)
            table->cellAt(r, c - 1).firstCursorPosition().insertText(cells->cell(r, c));
    }
    cursor.movePosition(QTextCursor::End);
}

// The captions and values of one section instance, in the order of its
// fields, from the document.
QTextDocument* InstanceDocument(Form1& window, int section, int instance, QObject* parent)
{
    auto* doc = new QTextDocument(parent);
    QTextCursor cursor(doc);
    const DocumentDefinition& def = window.definition();
    const EditedDocument& document = window.document();
    const SectionList& sections = def.Sections;
    QString title = sections.SectionTitle.value(section);
    if (instance > 1)
        title += QStringLiteral(" (%1)").arg(instance);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(title, bold);
    cursor.insertBlock();
    if (section < 0 || section + 1 >= int(def.SectionFirstField.size()))
        return doc;
    const int last = std::min(def.SectionFirstField[size_t(section) + 1], int(def.Fields.size()));
    for (int r = std::max(def.SectionFirstField[size_t(section)], 0); r < last; ++r) {
        const FieldDefinition& f = def.Fields[size_t(r)];
        const int element = ElementNumber(instance, r);
        const ValueForm form = document.form(element);
        // Rows without a control or a computed value show nothing.
        if ((ElementFamilyForKind(f.Kind, f.Lines).isEmpty() && form != ValueForm::Computed)
            || f.Caption.trimmed().isEmpty())
            continue;
        cursor.insertBlock();
        cursor.insertText(f.Caption.trimmed(), bold);
        if (form == ValueForm::Table) {
            cursor.insertBlock();
            AppendGrid(cursor, def, r, document.grid(element));
            continue;
        }
        cursor.insertText(QStringLiteral(": ") + ShownText(document.value(element), form));
    }
    return doc;
}

}  // namespace

QString PrintedSectionPath(Form1& window, PrintTool tool, int section, int instance)
{
    const QString folder = JoinPath(ProgramFolder(), WordDocsFolderName);
    if (!QDir().mkpath(folder))
        return {};
    QString name = window.TextFile ? window.TextFile->text().trimmed() : QString();
    name = TheFso().GetBaseName(name);
    if (name.isEmpty())
        name = DocDefaultName;
    return PrintedSectionFile(folder, name, window.definition().Sections.TabName.value(section), instance,
                              tool == PrintTool::Writer);
}

SectionPrinter Form1SectionPrinter(Form1& window)
{
    Form1* w = &window;
    return [w](PrintTool tool, int section, int instance) {
        const QString path = PrintedSectionPath(*w, tool, section, instance);
        if (path.isEmpty()) {
            MsgBox(QStringLiteral("Не удалось создать папку \"") + WordDocsFolderName + QStringLiteral("\"."),
                   Msg::Exclamation);
            return;
        }
        QTextDocument* doc = InstanceDocument(*w, section, instance, nullptr);
        QTextDocumentWriter writer(path, tool == PrintTool::Writer ? QByteArray("odf") : QByteArray("html"));
        const bool written = writer.write(doc);
        delete doc;
        if (written)
            ShellOpen(path);
        else
            MsgBox(QStringLiteral("Не удалось записать файл печати: ") + path, Msg::Exclamation);
    };
}
