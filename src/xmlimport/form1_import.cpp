/*
 * Connects the cadastral XML import command to the main editor window. Form1ImportTarget lets the
 * shared import code read and set field values, add and clear section instances, and update the
 * window's status, title and recent files. It does this through Form1 and the shared
 * SectionInstances state. ConnectImportCommand installs a service that runs ImportCadastralXml
 * with this target and a file chooser built on QFileDialog, then renumbers the rows of every grid
 * in the window.
 */
#include "xmlimport/form1_import.h"

#include <QDate>
#include <QFileDialog>
#include <QStatusBar>
#include <QTabBar>

#include "editor/windows/document_services.h"
#include "app/shared_state.h"
#include "document/snapshot_document.h"
#include "document/texts.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"
#include "xmlimport/import_command.h"
#include "xmlimport/parcel_selection_dialog.h"

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// "Файлы XML (*.XML)|*.xml|Все файлы (*.*)|*.*|" as the file dialog's filters.
QStringList DialogFilters(const QString& filter)
{
    // The string alternates captions and patterns and ends with "|". Only the captions at even
    // places are kept, and they carry their own patterns in parentheses for QFileDialog. The
    // example above gives two filters, and the empty part after the final "|" is skipped by the i
    // + 1 < size test.
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            filters.append(parts[i]);
    return filters;
}

}  // namespace

DocumentDefinition& Form1ImportTarget::definition() { return m_form.definition(); }

QString Form1ImportTarget::selectedTabKey() const
{
    // Empty when the window has no tab bar.
    return m_form.TS1 ? m_form.TS1->tabData(m_form.TS1->currentIndex()).toString() : QString();
}

QString Form1ImportTarget::selectedTabCaption() const
{
    return m_form.TS1 ? m_form.TS1->tabText(m_form.TS1->currentIndex()) : QString();
}

int Form1ImportTarget::tabCount() const { return m_form.TS1 ? m_form.TS1->count() : 0; }

bool Form1ImportTarget::isInstanceAdded(int section, int instance) const
{
    return SectionInstances.added(section, instance);
}

int Form1ImportTarget::instanceCount(int section) const { return SectionInstances.count(section); }

bool Form1ImportTarget::addSection(bool quiet)
{
    // The section comes from the selected tab before the call. Adding counts as a success only
    // when the number of that section's added instances grows.
    const int section = m_form.definition().НомерРаздела(selectedTabKey());
    const auto added = [section] {
        int n = 0;
        for (int k = 1; k <= SectionInstances.count(section); ++k)
            n += SectionInstances.added(section, k) ? 1 : 0;
        return n;
    };
    const int before = added();
    m_form.ДобавитьРаздел(QString(), quiet);
    return added() > before;
}

void Form1ImportTarget::clearInstance(const QString& sectionKey, int instance)
{
    m_form.очиститьВкладку(sectionKey, instance);
}

QString Form1ImportTarget::value(int element) const
{
    switch (m_form.document().form(element)) {
    // A check box reads as "1" when ticked and "" otherwise. Dates and times read the stored
    // value, and other kinds read the control's text.
    case ValueForm::Check: return m_form.fieldValue(element) == DocTexts::kTicked ? QStringLiteral("1") : QString();
    case ValueForm::Date:
    case ValueForm::Time: return m_form.fieldValue(element);
    default: return m_form.controlText(element);
    }
}

bool Form1ImportTarget::isGridEmpty(int element) const
{
    const GridContent* grid = m_form.document().grid(element);
    // A missing grid counts as empty.
    return !grid || IsGridContentEmpty(*grid);
}

void Form1ImportTarget::setValue(int element, const QString& text)
{
    // Texts and lists take any text, a date only one it can read; check
    // boxes, tables and computed fields take nothing.
    switch (m_form.document().form(element)) {
    case ValueForm::Text:
    case ValueForm::Combo: m_form.setFieldValue(element, text); break;
    case ValueForm::Date:
        // A date not readable as dd.MM.yyyy is dropped without notice.
        if (QDate::fromString(text, kDateFormat).isValid())
            m_form.setFieldValue(element, text);
        break;
    default: break;
    }
}

void Form1ImportTarget::hideCellEditors()
{
    // The service may be unset, so it is called only when present.
    if (m_form.services().hideCellEditors)
        m_form.services().hideCellEditors();
}

void Form1ImportTarget::setStatusText(const QString& text) { m_form.setStatusText(text); }

void Form1ImportTarget::repaint() { m_form.repaint(); }

void Form1ImportTarget::setDocumentModified(bool modified) { DocumentModified = modified; }

void Form1ImportTarget::refreshTitleAndRecentFiles()
{
    m_form.ЗаголовокОкна();
    ПоследнийФайл(m_form);
}

void Form1ImportTarget::showParcelSelection()
{
    VibUch dialog(tabCount(), definition().SchemaVersionCode, &m_form);
    dialog.exec();
}

void ConnectImportCommand(Form1& form)
{
    // The service captures form by reference, so it must not run after the form is gone.
    form.services().importCadastralXml = [&form] {
        Form1ImportTarget target(form);
        ImportCadastralXml(target, [&form](const QString& title, const QString& filter, const QString& folder,
                                           int filterIndex) -> std::optional<ChosenImportFile> {
            QFileDialog dialog(&form, title, folder);
            dialog.setFileMode(QFileDialog::ExistingFile);
            const QStringList filters = DialogFilters(filter);
            dialog.setNameFilters(filters);
            // filterIndex is 1-based; a value out of range keeps the dialog's default filter.
            if (filterIndex >= 1 && filterIndex <= filters.size())
                dialog.selectNameFilter(filters[filterIndex - 1]);
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            // The returned index is 1-based too; a filter that is not found gives indexOf -1,
            // which is raised to 1.
            return ChosenImportFile{dialog.selectedFiles().first(),
                                    std::max(1, int(filters.indexOf(dialog.selectedNameFilter())) + 1)};
        });
        // Runs after every call to ImportCadastralXml, whether or not a file was chosen.
        for (GridControl* grid : form.findChildren<GridControl*>())
            RenumberRows(*grid);
    };
}
