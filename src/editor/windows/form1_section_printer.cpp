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

// The captions and values of one section instance, in the order of its fields.
QTextDocument* InstanceDocument(Form1& window, int section, int instance, QObject* parent)
{
    auto* doc = new QTextDocument(parent);
    QTextCursor cursor(doc);
    const DocumentDefinition& def = window.definition();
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
        const ElementValue v = window.Элемент(ElementNumber(instance, r), 0);
        if (v.isEmpty() || f.Caption.trimmed().isEmpty())
            continue;
        cursor.insertBlock();
        cursor.insertText(f.Caption.trimmed(), bold);
        if (auto* grid = qobject_cast<GridControl*>(v.control)) {
            cursor.insertBlock();
            AppendGrid(cursor, *grid);
            continue;
        }
        const QString text = v.text ? *v.text : ControlText(v.control);
        cursor.insertText(QStringLiteral(": ") + text);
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
