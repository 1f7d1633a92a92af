// Form1: small services over texts, grid columns and the XML text window.
#include <QFileInfo>

#include "app/asker.h"
#include "editor/commands/marker_text.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "platform/app_settings.h"

// Gives -1 for a field row outside the definition. Otherwise it collects every column's table key
// in column order and lets the free TableColumnRow find the column row for this field's key and
// grid column k.
int Form1::TableColumnRow(int fieldRow, int k) const
{
    if (fieldRow < 0 || fieldRow >= int(m_def.Fields.size()))
        return -1;
    QStringList tableKeys;
    for (const ColumnDefinition& c : m_def.Columns)
        tableKeys << c.TableKey;
    return ::TableColumnRow(tableKeys, fld(fieldRow).FieldKey, k);
}

// Moves the current grid column right by the step AddressStepRight gives for the key of the column
// under the current one; the left shift below mirrors it with AddressStepLeft.
void Form1::СдвигВправоАдрес(Grid& grid, int fieldRow)
{
    const int d = TableColumnRow(fieldRow, grid.col());
    grid.setCol(grid.col() + AddressStepRight(col(d).ColumnKey));
}

void Form1::СдвигВлевоАдрес(Grid& grid, int fieldRow)
{
    const int d = TableColumnRow(fieldRow, grid.col());
    grid.setCol(grid.col() - AddressStepLeft(col(d).ColumnKey));
}

QString Form1::найтиПодсказку(const QString& key) const
{
    // Linear search in table order: the first matching key wins, and an unknown key gives an empty
    // string.
    for (const auto& [hintKey, text] : m_hintTable)
        if (hintKey == key)
            return text;
    return {};
}

void Form1::OpenXmlEditorWindow()
{
    using namespace Form1Texts;
    const QString last = GetAppSetting(QStringLiteral("User"), QStringLiteral("LastFileXML"));
    int answer;
    // Without an existing last file the question has no last-document choice, so the answers are
    // shifted: Yes leads to ChooseFile, No to Empty, and Cancel or closing returns without
    // opening.
    if (!QFileInfo::exists(last)) {
        // Without a last document the choices move up by one.
        switch (MsgBox(kXmlEditorNoLastQuestion, Msg::YesNoCancel | Msg::Question)) {
        case Msg::Yes: answer = Msg::No; break;
        case Msg::No: answer = Msg::Cancel; break;
        default: return;
        }
    } else {
        answer = MsgBox(kXmlEditorLastQuestion, Msg::YesNoCancel | Msg::Question);
    }
    if (m_services.openXmlTextWindow)
        m_services.openXmlTextWindow(answer == Msg::Yes ? XmlWindowOpen::LastDocument
                                     : answer == Msg::No ? XmlWindowOpen::ChooseFile
                                                         : XmlWindowOpen::Empty,
                                     last);
    // The status text is set even when no openXmlTextWindow service is installed.
    setStatusText(kXmlEditorOpened);
}
