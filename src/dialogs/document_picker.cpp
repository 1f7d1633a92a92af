/*
 * Keeps the picker's three lists. Tabs and field filters start with an "all" entry at index 0;
 * documents have none. The constructor collects distinct tabs and (field row, tab) filters from
 * the candidates. selectTab then rebuilds the field list for the chosen tab, and fillDocuments
 * keeps the candidates that pass both filters. Choices are remembered by entry text, so a refill
 * reselects the same caption or document where it still exists. The model holds a reference to the
 * candidates, which must outlive it.
 */
#include "dialogs/document_picker.h"

#include "dialogs/texts.h"

namespace {
// Tab 3, field row 17 gives 3017; values stay distinct while field rows are below 1000.
int FieldFilterValue(int tab, int fieldRow) { return tab * 1000 + fieldRow; }

int IndexOfText(const std::vector<PickerEntry>& list, const QString& text)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].text == text)
            return int(i);
    }
    return -1;
}
}  // namespace

DocumentPickerModel::DocumentPickerModel(const std::vector<CopyRecord>& records,
                                         std::function<QString(int)> fieldCaption,
                                         std::function<QString(int)> tabCaption)
    : m_records(records), m_fieldCaption(std::move(fieldCaption))
{
    m_tabs.push_back({PickerTexts::kAll, 0});
    m_fields.push_back({PickerTexts::kAll, 0});
    for (const CopyRecord& r : m_records) {
        bool known = false;
        for (const CopyFilterRecord& f : m_filters)
            known = known || (f.FieldRow == r.FieldRow && f.TabNumber == r.TabNumber);
        if (!known) {
            const QString caption = m_fieldCaption ? m_fieldCaption(r.FieldRow) : QString();
            m_filters.push_back({caption, r.FieldRow, r.TabNumber, {}});
            m_fields.push_back({caption, FieldFilterValue(r.TabNumber, r.FieldRow)});
        }
        bool tabListed = false;
        for (size_t i = 1; i < m_tabs.size(); ++i)
            tabListed = tabListed || m_tabs[i].value == r.TabNumber;
        if (!tabListed)
            m_tabs.push_back({tabCaption ? tabCaption(r.TabNumber) : QString(), r.TabNumber});
    }
    // m_tabTag starts at -1, so selectTab(0) runs and rebuilds the field list with every filter;
    // selectField(0) then finds index 0 already handled and returns.
    selectTab(0);
    selectField(0);
}

void DocumentPickerModel::selectTab(int index)
{
    if (index < 0 || index >= int(m_tabs.size()) || index == m_tabTag)
        return;
    m_tabIndex = index;
    // The caption of the field entry shown before the change, read only once a field choice has
    // been handled.
    const QString remembered = m_fieldTag >= 0 && m_fieldIndex < int(m_fields.size()) ? m_fields[size_t(m_fieldIndex)].text
                                                                                          : QString();
    m_fields.assign(1, {PickerTexts::kAll, 0});
    for (const CopyFilterRecord& f : m_filters) {
        if (m_tabIndex < 1 || m_tabs[size_t(m_tabIndex)].value == f.TabNumber)
            m_fields.push_back({f.Caption, FieldFilterValue(f.TabNumber, f.FieldRow)});
    }
    // The first entry with the remembered caption is reselected, otherwise "all" at index 0.
    const int found = remembered.isEmpty() ? -1 : IndexOfText(m_fields, remembered);
    m_fieldIndex = found < 0 ? 0 : found;
    m_fieldTag = m_fieldIndex;
    m_tabTag = index;
    fillDocuments();
}

void DocumentPickerModel::selectField(int index)
{
    if (index < 0 || index >= int(m_fields.size()) || index == m_fieldTag)
        return;
    m_fieldIndex = index;
    fillDocuments();
    m_fieldTag = index;
}

void DocumentPickerModel::selectDocument(int index)
{
    // Out-of-range indexes, including -1 from an empty combo box, clear the selection.
    m_docIndex = index >= 0 && index < int(m_docs.size()) ? index : -1;
}

void DocumentPickerModel::fillDocuments()
{
    const QString remembered = m_docIndex >= 0 ? m_docs[size_t(m_docIndex)].text : QString();
    m_docs.clear();
    // -1 stands for "all" and lets every candidate through that filter.
    const int tabValue = m_tabIndex >= 1 ? m_tabs[size_t(m_tabIndex)].value : -1;
    const int fieldValue = m_fieldIndex >= 1 ? m_fields[size_t(m_fieldIndex)].value : -1;
    for (size_t i = 0; i < m_records.size(); ++i) {
        const CopyRecord& r = m_records[i];
        if (tabValue >= 0 && tabValue != r.TabNumber)
            continue;
        if (fieldValue >= 0 && fieldValue != FieldFilterValue(r.TabNumber, r.FieldRow))
            continue;
        m_docs.push_back({r.DisplayText, int(i)});
    }
    const int found = remembered.isEmpty() ? -1 : IndexOfText(m_docs, remembered);
    // Falls back to the first document, or -1 when none passes.
    m_docIndex = found >= 0 ? found : (m_docs.empty() ? -1 : 0);
}

QString DocumentPickerModel::tabName(int tabNumber) const
{
    for (size_t i = 1; i < m_tabs.size(); ++i) {
        if (m_tabs[i].value == tabNumber)
            return m_tabs[i].text;
    }
    return {};
}

int DocumentPickerModel::chosenRecord() const
{
    if (m_docIndex < 0)
        return -1;
    const int i = m_docs[size_t(m_docIndex)].value;
    return i >= 0 && i < int(m_records.size()) ? i : -1;
}

QString DocumentPickerModel::details() const
{
    const int i = chosenRecord();
    if (i < 0)
        return PickerTexts::kNoDocument;
    const CopyRecord& r = m_records[size_t(i)];
    const QString caption = m_fieldCaption ? m_fieldCaption(r.FieldRow) : QString();
    const QString gap = QStringLiteral("\r\n\r\n");
    QString text = PickerTexts::kTabLabel + QLatin1Char(' ') + tabName(r.TabNumber) + gap;
    // A negative GridRow means the document sits in a field; otherwise the text names the table
    // and the row, e.g. GridRow 2 ends in the row label followed by 2.
    if (r.GridRow < 0)
        return text + PickerTexts::kFieldLabel + QLatin1Char(' ') + caption;
    return text + PickerTexts::kTableLabel + QLatin1Char(' ') + caption + gap + PickerTexts::kRowLabel + QLatin1Char(' ')
           + QString::number(r.GridRow);
}
