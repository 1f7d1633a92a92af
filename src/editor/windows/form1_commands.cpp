// Form1: the toolbar, drop-down and shortcut-key dispatchers.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/files.h"
#include "app/process_names.h"
#include "app/twips.h"
#include "app/program_folder.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "app/shared_state.h"
#include "editor/windows/texts.h"

namespace {
// Invokes an optional service callback only when it is set, so a service the host leaves empty
// turns its command into a no-op; the arguments are forwarded unchanged.
template <typename F, typename... Args>
void Call(const F& f, Args&&... args)
{
    if (f)
        f(std::forward<Args>(args)...);
}

}  // namespace

void Form1::runCommand(int c)
{
    const auto& s = m_services;
    // The integer is read as a Command, and each case either runs window code or hands off to a
    // service in m_services.
    switch (Command(c)) {
    case Command::None: break;
    case Command::NewDocument:
        // Field events are muted while the new document refills the controls, then set back to
        // false whether or not they were muted before.
        SuppressFieldEvents = true;
        if (s.createDocument)
            s.createDocument();
        else
            CreateBareDocument();
        SuppressFieldEvents = false;
        break;
    case Command::OpenDocument: Call(s.openDocumentCommand); break;
    case Command::SaveDocument: Call(s.saveDocumentCommand); break;
    case Command::ShowVersionMenu: {
        // Just below the toolbar, at the button's left edge.
        QToolButton* b = toolButton(QStringLiteral("keyChange"));
        const int left = b ? b->mapTo(this, QPoint(0, 0)).x() : 0;
        // The popup's top is the toolbar's bottom edge raised by 50 twips converted to pixels on
        // this screen; without the keyChange button the left edge falls back to 0.
        const int top = Toolbar1->mapTo(this, QPoint(0, 0)).y() + Toolbar1->height() - TwipsToPixelsY(50, screen());
        Версия->popup(mapToGlobal(QPoint(left, top)));
        break;
    }
    case Command::ExportXml:
    case Command::ExportAllXml: Call(s.exportXml); break;
    // The plain sign command passes kind 4, the same as SignKind4.
    case Command::SignFiles: Call(s.signFiles, 4); break;
    case Command::SignKind0: Call(s.signFiles, 0); break;
    case Command::SignKind1: Call(s.signFiles, 1); break;
    case Command::SignKind3: Call(s.signFiles, 3); break;
    case Command::SignKind4: Call(s.signFiles, 4); break;
    case Command::CheckSignature: Call(s.checkSignature); break;
    case Command::ZipArchive: Call(s.zipArchive); break;
    case Command::PrintSection: Call(s.printSection); break;
    case Command::CopySelection: Call(s.copySelection); break;
    case Command::PasteInto: Call(s.paste, true); break;
    case Command::PasteReplace: Call(s.paste, false); break;
    case Command::Undo: Call(s.undo); break;
    case Command::AddSection: ДобавитьРаздел(QString(), false); break;
    case Command::DeleteSection: DeleteSectionInstance(QString()); break;
    case Command::InsertRow: Call(s.insertRow); break;
    case Command::DeleteRow:
        if (s.deleteRow)
            s.deleteRow(false);
        break;
    case Command::Calculate: Call(s.calculate); break;
    case Command::CopyFromInstance: Call(s.copyFrom, false); break;
    case Command::CopyFromDocument: Call(s.copyFrom, true); break;
    case Command::InsertSymbol: Call(s.insertSymbol); break;
    case Command::Settings: Call(s.openSettings); break;
    case Command::SupportLetter: Call(s.showSupportLetter); break;
    case Command::UserManual:
        if (s.openUserManual)
            s.openUserManual();
        else
            OpenUserManual(m_def.SchemaVersionCode);
        break;
    case Command::Relayout: Form_Resize(); break;
    case Command::OpenXmlEditor: OpenXmlEditorWindow(); break;
    case Command::OpenSchema: Call(s.openSchema); break;
    case Command::ImportCadastralXml:
        Call(s.importCadastralXml);
        // After the import, the service's cell editors and the screen's column combo boxes are
        // hidden.
        hideCellEditors();
        break;
    case Command::SaveAs: Call(s.saveDocumentAs); break;
    case Command::PrintAllWord:
    case Command::JoinWord:
    case Command::PrintSectionWriter:
    case Command::PrintAllWriter:
    case Command::JoinWriter:
    case Command::OpenPrintTemplate:
    // These commands share one print service, which gets the raw command number to tell them
    // apart.
    case Command::ConvertPdf: Call(s.printCommand, c); break;
    }
}

void Form1::Toolbar1_ButtonClick(const QString& key) { runCommand(int(ButtonCommand(key))); }

void Form1::Toolbar1_ButtonMenuClick(const QString& buttonKey, int position, const QString& itemKey)
{
    // Positions are 1-based; only those past openMenuFixedItemCount + 1 are remembered documents,
    // so with 3 fixed items positions 1 to 4 go through MenuItemCommand and 5 onward are paths.
    if (buttonKey == QLatin1String("Open") && position > openMenuFixedItemCount + 1) {
        // A remembered document: the item's caption is its path.
        const QMenu* menu = buttonMenu(buttonKey);
        if (!menu || position < 1 || position > menu->actions().size())
            return;
        QString path = menu->actions().at(position - 1)->text().trimmed();
        if (path.isEmpty())
            return;
        // The extension is searched in the uppercased path; when absent it is appended in lower
        // case.
        const QString ext = QLatin1Char('.') + DocExtension;
        if (!path.toUpper().contains(ext))
            path += ext.toLower();
        // Both slash kinds count as separators; a bare file name is taken from the documents
        // folder under the program folder.
        const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        if (cut < 0)
            path = JoinPath(JoinPath(ProgramFolder(), DocumentsFolderName), path);
        // openRecentDocument is preferred over openDocument; with neither set the click does
        // nothing.
        if (m_services.openRecentDocument)
            m_services.openRecentDocument(path);
        else if (m_services.openDocument)
            m_services.openDocument(path);
        return;
    }
    runCommand(int(MenuItemCommand(itemKey)));
}

bool Form1::Form_KeyDown(int keyCode, int shift, QWidget* active)
{
    // The action depends on the key, the shift state and whether focus is in a grid or a cell
    // editor.
    const ShortcutAction a = ShortcutFor(keyCode, shift, IsGridOrCellEditor(active));
    if (a.consumeOnSuccess) {
        // Delete in a grid: consumed only when rows or cells were changed.
        return m_services.deleteRow ? m_services.deleteRow(true) : false;
    }
    // Keys that map to no consumed action are left for the focused widget.
    if (!a.consume)
        return false;
    runCommand(int(a.command));
    return true;
}
