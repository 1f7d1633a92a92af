/*
 * Keeps the document under edit: a copy of the layout and content, with instance counts and added
 * marks held in a shared SectionInstanceTable and computed values in a shared
 * CalculatedValueStore. load() must come first. It builds the row-to-section map, moves computed
 * values out of the content into the store, and fills defaults for added instances without sending
 * notifications. Edits go through setValue and the grid methods, which compare with the old value
 * and call changed, or cellChanged for single cells, unless m_quiet is set. content() writes the
 * counts, marks and computed values back into the copy before returning it.
 */
#include "document/edited_document.h"

#include <QDate>
#include <QTime>

#include "definition/element_addressing.h"
#include "definition/field_kinds.h"
#include "document/snapshot_document.h"
#include "document/texts.h"

EditedDocument::EditedDocument(SectionInstanceTable& instances, CalculatedValueStore& computed)
    : m_instances(instances), m_computed(computed)
{
}

void EditedDocument::load(const DocumentLayout& layout, const DocumentContent& content)
{
    m_layout = layout;
    const auto& fields = m_layout.fields();
    // A row whose section the layout does not find keeps -1 and belongs to no section in rowsOf.
    m_sectionOfRow.assign(fields.size(), -1);
    for (size_t row = 0; row < fields.size(); ++row)
        m_sectionOfRow[row] = m_layout.sectionIndex(fields[row].section);
    m_content = content;
    m_listItems.clear();
    m_instances.clear();
    for (int s = 0; s < kMaxSections; ++s) {
        m_instances.setCount(s, content.counts[size_t(s)]);
        for (int i = 1; i <= kMaxInstances; ++i)
            m_instances.setAdded(s, i, content.isAdded(i, s));
    }
    // Computed values are kept only in the store from here on. value() reads them there, and
    // printMarks copies them back.
    for (auto it = m_content.values.begin(); it != m_content.values.end();) {
        if (form(it->first) == ValueForm::Computed) {
            m_computed.setValue(it->first, it->second);
            it = m_content.values.erase(it);
        } else {
            ++it;
        }
    }
    // Quiet mode keeps the defaults filled during load from being reported as edits.
    m_quiet = true;
    for (int s = 0; s < int(m_layout.sections().size()) && s < kMaxSections; ++s)
        for (int i = 1; i <= m_instances.count(s); ++i)
            if (m_instances.added(s, i))
                fillDefaults(s, i);
    m_quiet = false;
}

const DocumentContent& EditedDocument::content() { return printMarks(); }

DocumentContent& EditedDocument::printMarks()
{
    for (int s = 0; s < kMaxSections; ++s) {
        m_content.counts[size_t(s)] = m_instances.count(s);
        for (int i = 0; i <= kMaxInstances; ++i)
            m_content.setAdded(i, s, m_instances.added(s, i));
    }
    // Computed values are copied back only for added instances, and only for rows that have a
    // section.
    for (int row = 0; row < int(m_sectionOfRow.size()) && row < kFieldsPerInstance; ++row) {
        if (m_layout.valueForm(row) != ValueForm::Computed || m_sectionOfRow[size_t(row)] < 0)
            continue;
        const int s = m_sectionOfRow[size_t(row)];
        for (int i = 1; i <= m_instances.count(s); ++i)
            if (m_instances.added(s, i))
                m_content.values[ElementOf(i, row)] = m_computed.value(ElementOf(i, row));
    }
    return m_content;
}

ValueForm EditedDocument::form(int element) const
{
    // Elements outside the instance-by-row range, or whose row is beyond the layout's fields, have
    // no form and are refused by every setter.
    if (element < 0 || element >= kMaxInstances * kFieldsPerInstance)
        return ValueForm::None;
    const int row = RowOfElement(element);
    return row < int(m_layout.fields().size()) ? m_layout.valueForm(row) : ValueForm::None;
}

std::vector<int> EditedDocument::rowsOf(int section) const
{
    std::vector<int> rows;
    for (int row = 0; row < int(m_sectionOfRow.size()) && row < kFieldsPerInstance; ++row)
        if (m_sectionOfRow[size_t(row)] == section)
            rows.push_back(row);
    return rows;
}

QString EditedDocument::defaultValue(int row) const
{
    switch (m_layout.valueForm(row)) {
    case ValueForm::Check:
        // A check field defaults to ticked only when its kind is kCheckYes. Dates and times
        // default to the current date or time when asked.
        return m_layout.fields()[size_t(row)].kind == FieldKinds::kCheckYes ? DocTexts::kTicked : DocTexts::kUnticked;
    case ValueForm::Date: return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    case ValueForm::Time: return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    default: return {};
    }
}

GridContent EditedDocument::emptyGrid(int row) const
{
    GridContent grid;
    grid.columns = m_layout.columnCount(m_layout.fields()[size_t(row)].key);
    grid.resizeRows(1);
    return grid;
}

QString EditedDocument::value(int element) const
{
    const ValueForm f = form(element);
    switch (f) {
    case ValueForm::None:
    case ValueForm::Table: return {};
    case ValueForm::Computed: return m_computed.value(element);
    default: break;
    }
    const auto it = m_content.values.find(element);
    // A missing value reads as its default without being stored, so a date with no value shows the
    // current date each time it is read.
    return it != m_content.values.end() ? it->second : defaultValue(RowOfElement(element));
}

bool EditedDocument::setValue(int element, const QString& text)
{
    const ValueForm f = form(element);
    if (f == ValueForm::None || f == ValueForm::Table)
        return false;
    if (f == ValueForm::Computed) {
        if (m_computed.value(element) == text)
            return true;
        if (!m_computed.setValue(element, text))
            return false;
        notify(element);
        return true;
    }
    // Check text is normalized: anything other than the ticked text, after trimming and
    // upper-casing, is stored as unticked.
    const QString stored = f == ValueForm::Check
                               ? (text.trimmed().toUpper() == DocTexts::kTicked ? DocTexts::kTicked : DocTexts::kUnticked)
                               : text;
    auto [it, inserted] = m_content.values.try_emplace(element, stored);
    if (!inserted) {
        // Writing an unchanged value returns true without a notification.
        if (it->second == stored)
            return true;
        it->second = stored;
    }
    notify(element);
    return true;
}

const GridContent* EditedDocument::grid(int element) const
{
    if (form(element) != ValueForm::Table)
        return nullptr;
    const auto it = m_content.grids.find(element);
    return it == m_content.grids.end() ? nullptr : &it->second;
}

GridContent* EditedDocument::gridFor(int element)
{
    if (form(element) != ValueForm::Table)
        return nullptr;
    auto it = m_content.grids.find(element);
    if (it == m_content.grids.end())
        it = m_content.grids.emplace(element, emptyGrid(RowOfElement(element))).first;
    return &it->second;
}

void EditedDocument::setGrid(int element, const GridContent& grid)
{
    GridContent* g = gridFor(element);
    if (!g)
        return;
    // The target keeps its own column count. Rows longer than it are cut, so a 5-column grid set
    // into a 3-column table keeps the first 3 cells of each row. The grid keeps at least one row.
    const int columns = g->columns;
    *g = grid;
    g->columns = columns;
    g->resizeRows(std::max(1, g->rowCount()));
    for (QStringList& row : g->rows)
        while (row.size() > columns)
            row.removeLast();
    notify(element);
}

void EditedDocument::setCell(int element, int row, int column, const QString& text)
{
    GridContent* g = gridFor(element);
    // Rows and columns count from 1. A row past the current end grows the grid up to that row,
    // within kMaxGridRows.
    if (!g || row < 1 || row > kMaxGridRows || column < 1 || column > g->columns)
        return;
    if (g->rowCount() < row)
        g->resizeRows(row);
    if (g->cell(row, column) == text)
        return;
    g->setCell(row, column, text);
    // A cell edit calls cellChanged instead of changed.
    if (cellChanged && !m_quiet)
        cellChanged(element, row, column);
}

void EditedDocument::setRowCount(int element, int rows)
{
    GridContent* g = gridFor(element);
    // The count is clamped first, so 0 becomes 1 and a value over kMaxGridRows becomes
    // kMaxGridRows.
    rows = std::clamp(rows, 1, kMaxGridRows);
    if (!g || g->rowCount() == rows)
        return;
    g->resizeRows(rows);
    notify(element);
}

void EditedDocument::insertRow(int element, int before)
{
    GridContent* g = gridFor(element);
    // before may be one past the last row, which appends. A grid already at kMaxGridRows takes no
    // new row.
    if (!g || before < 1 || before > g->rowCount() + 1 || g->rowCount() >= kMaxGridRows)
        return;
    g->rows.insert(before - 1, QStringList(g->columns));
    notify(element);
}

void EditedDocument::removeRow(int element, int row)
{
    GridContent* g = gridFor(element);
    if (!g || row < 1 || row > g->rowCount())
        return;
    g->rows.removeAt(row - 1);
    // Removing the only row leaves one empty row, not an empty grid.
    if (g->rows.isEmpty())
        g->resizeRows(1);
    notify(element);
}

void EditedDocument::fillDefaults(int section, int instance)
{
    if (instance < 1 || instance > kMaxInstances)
        return;
    for (const int row : rowsOf(section)) {
        const int element = ElementOf(instance, row);
        switch (m_layout.valueForm(row)) {
        case ValueForm::Text:
        case ValueForm::Combo:
        case ValueForm::Date:
        case ValueForm::Time:
        case ValueForm::Check:
            // Only missing values are filled, and only those are reported. Values already present
            // stay as they are.
            if (m_content.values.try_emplace(element, defaultValue(row)).second)
                notify(element);
            break;
        case ValueForm::Table: {
            // A table is reported even when it already existed.
            GridContent& grid = m_content.grids.try_emplace(element, emptyGrid(row)).first->second;
            if (grid.rowCount() == 0)
                grid.resizeRows(1);
            notify(element);
            break;
        }
        default: break;
        }
    }
}

void EditedDocument::clearInstance(int section, int instance)
{
    if (instance < 1 || instance > kMaxInstances)
        return;
    for (const int row : rowsOf(section)) {
        const int element = ElementOf(instance, row);
        // Dates go back to the current date, texts and combos become empty, and check and time
        // fields keep their values.
        switch (m_layout.valueForm(row)) {
        case ValueForm::Date: setValue(element, defaultValue(row)); break;
        case ValueForm::Table:
            // A "-" is data here: only a grid without any text is left as it is.
            if (const GridContent* g = grid(element); g && !IsGridContentEmpty(*g))
                setGrid(element, emptyGrid(row));
            break;
        case ValueForm::Text:
        case ValueForm::Combo: setValue(element, QString()); break;
        default: break;
        }
    }
}

QStringList EditedDocument::listItems(int element) const
{
    const auto it = m_listItems.find(element);
    return it == m_listItems.end() ? QStringList() : it->second;
}

// Items are appended without a duplicate check. The lists are cleared only by load.
void EditedDocument::addListItem(int element, const QString& item)
{
    if (form(element) == ValueForm::None)
        return;
    m_listItems[element].append(item);
}

void EditedDocument::notify(int element)
{
    if (changed && !m_quiet)
        changed(element);
}
