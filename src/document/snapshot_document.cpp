/*
 * Implements SnapshotDocument over a plain DocumentContent. Each element number is split into a
 * layout row and an instance. Accessors first ask hasControls whether that row exists and its
 * section's instance is added, then read or write the content's values and grids maps. Check boxes
 * are stored as kTicked/kUnticked texts but exchanged as "1"/"0". Computed values skip the control
 * check. The section operations keep the content's per-section counts and added flags in step with
 * the stored values.
 */
#include "document/snapshot_document.h"

#include <QDate>

#include "address/address_value.h"
#include "document/texts.h"

// Scans rows and cells in order, and the first non-empty cell ends the scan; a grid with no rows
// or no cells counts as empty.
bool IsGridContentEmpty(const GridContent& grid)
{
    for (const QStringList& row : grid.rows)
        for (const QString& cell : row)
            if (!cell.isEmpty())
                return false;
    return true;
}

// The default conversion knows no window region names and passes both directions straight to
// ConvertAddressXml.
QString SnapshotDocument::convertAddress(const QString& text, bool toLocationXml) const
{
    return ConvertAddressXml(text, toLocationXml);
}

// An element has controls only when it is non-negative, its row lies inside the layout's fields,
// that field's section is known to the layout, and the element's instance of that section is
// added.
bool ContentSnapshotDocument::hasControls(int element) const
{
    const int row = RowOfElement(element);
    // The row bound is checked before fields() is indexed, so a row past the end never reaches
    // operator[].
    if (element < 0 || row >= int(m_layout.fields().size()))
        return false;
    const int section = m_layout.sectionIndex(m_layout.fields()[size_t(row)].section);
    return section >= 0 && m_content.isAdded(InstanceOfElement(element), section);
}

QString ContentSnapshotDocument::value(int element) const
{
    if (!hasControls(element))
        return {};
    const ValueForm form = m_layout.valueForm(RowOfElement(element));
    const auto it = m_content.values.find(element);
    const QString text = it == m_content.values.end() ? QString() : it->second;
    // The stored text is trimmed and upper-cased before it is compared with kTicked, so case and
    // surrounding spaces don't matter; any other text, or no stored text, reads as "0".
    if (form == ValueForm::Check)
        return text.trimmed().toUpper() == DocTexts::kTicked ? QStringLiteral("1") : QStringLiteral("0");
    // Table fields have no single text value; their data is read through grid().
    return form == ValueForm::Table ? QString() : text;
}

void ContentSnapshotDocument::setValue(int element, const QString& text)
{
    if (!hasControls(element))
        return;
    switch (m_layout.valueForm(RowOfElement(element))) {
    case ValueForm::Computed:
    // Computed fields change only through setComputed, and table fields only through setGridCell.
    case ValueForm::Table: return;
    case ValueForm::Check: {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        m_content.values[element] = ok && number != 0 ? DocTexts::kTicked : DocTexts::kUnticked;
        return;
    }
    default: m_content.values[element] = text;
    }
}

std::optional<GridContent> ContentSnapshotDocument::grid(int element) const
{
    // The grid lookup happens first, but a grid is returned only when the element also has
    // controls.
    const auto it = m_content.grids.find(element);
    if (!hasControls(element) || it == m_content.grids.end())
        return std::nullopt;
    return it->second;
}

void ContentSnapshotDocument::setGridCell(int element, int row, int column, const QString& text)
{
    const int fieldRow = RowOfElement(element);
    // Rows count from 1 and are capped at kMaxGridRows; a request outside that range is dropped
    // before any grid entry is created.
    if (!hasControls(element) || m_layout.valueForm(fieldRow) != ValueForm::Table || row < 1 || row > kMaxGridRows)
        return;
    // operator[] creates an empty grid for the element on its first write.
    GridContent& cells = m_content.grids[element];
    // The column count only grows: it takes the larger of the stored count and the layout's count
    // for the field's key, so a grid that already holds extra columns keeps them.
    cells.columns = std::max(cells.columns, m_layout.columnCount(m_layout.fields()[size_t(fieldRow)].key));
    if (column < 1 || column > cells.columns)
        return;
    // Example: writing row 5 of a 3-row grid first resizes it to 5 rows, then sets the cell.
    if (cells.rowCount() < row)
        cells.resizeRows(row);
    cells.setCell(row, column, text);
}

QString ContentSnapshotDocument::computed(int element) const
{
    // Reads without the control check, so a computed value stays readable even when its instance
    // is not added.
    const auto it = m_content.values.find(element);
    return it == m_content.values.end() ? QString() : it->second;
}

void ContentSnapshotDocument::setComputed(int element, const QString& text)
{
    // Only a row whose value form is Computed accepts the text; for any other form the call does
    // nothing.
    if (element >= 0 && RowOfElement(element) < int(m_layout.fields().size())
        && m_layout.valueForm(RowOfElement(element)) == ValueForm::Computed)
        m_content.values[element] = text;
}

void ContentSnapshotDocument::clearInstance(int section, int instance)
{
    if (section < 0 || section >= int(m_layout.sections().size()) || !m_content.isAdded(instance, section))
        return;
    const auto& fields = m_layout.fields();
    // Only rows below kFieldsPerInstance are visited, since that is the span of rows one
    // instance's element numbers cover.
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        if (m_layout.sectionIndex(fields[size_t(row)].section) != section)
            continue;
        const int element = ElementOf(instance, row);
        switch (m_layout.valueForm(row)) {
        case ValueForm::Text:
        case ValueForm::Combo: m_content.values.erase(element); break;
        // Date fields are not emptied but set to today's date in day.month.year form with a
        // two-digit day and month.
        case ValueForm::Date: m_content.values[element] = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); break;
        case ValueForm::Table: m_content.grids.erase(element); break;
        // Every other form, such as check boxes and computed fields, keeps its value.
        default: break;
        }
    }
}

void ContentSnapshotDocument::addInstance(int section)
{
    if (section < 0 || section >= int(m_layout.sections().size()) || section >= kMaxSections)
        return;
    int& count = m_content.counts[size_t(section)];
    bool any = false;
    // Looks for any added instance among 1..max(count, 1) and stops at the first one found; with
    // count 0 only instance 1 is checked.
    for (int i = 1; i <= std::max(count, 1) && !any; ++i)
        any = m_content.isAdded(i, section);
    // Like the window: with no instance left the first one comes back.
    if (!any) {
        // The count is raised to at least 1 so that a later add continues from instance 2.
        count = std::max(count, 1);
        m_content.setAdded(1, section, true);
        return;
    }
    // Sections not marked several, or already at kMaxInstances, get no further instance.
    if (!m_layout.sections()[size_t(section)].several || count >= kMaxInstances)
        return;
    // count refers into m_content.counts, so the increment is stored in the content itself.
    ++count;
    m_content.setAdded(count, section, true);
}

void ContentSnapshotDocument::deleteLastInstance(int section)
{
    if (section < 0 || section >= kMaxSections)
        return;
    // Scans from the highest instance down, so the highest added instance is removed; with none
    // added nothing happens.
    for (int i = kMaxInstances; i >= 1; --i) {
        if (!m_content.isAdded(i, section))
            continue;
        m_content.setAdded(i, section, false);
        const int first = ElementOf(i, 0);
        // Both ordered maps lose every key from first up to, but not including, first +
        // kFieldsPerInstance: the stored values and grids of that element range.
        m_content.values.erase(m_content.values.lower_bound(first), m_content.values.lower_bound(first + kFieldsPerInstance));
        m_content.grids.erase(m_content.grids.lower_bound(first), m_content.grids.lower_bound(first + kFieldsPerInstance));
        return;
    }
}
