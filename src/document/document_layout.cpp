/*
 * Maps field kinds to the way their values are kept and indexes the layout's sections, fields and
 * columns by upper-cased key. The constructor builds every index once, so each look-up is a single
 * hash probe. columnNumber then walks the column rows of one table from its first row.
 */
#include "document/document_layout.h"

ValueForm ValueFormOfKind(const QString& kind)
{
    // Kinds are matched after trimming and upper-casing, so " таблица" maps to Table. A kind not
    // listed gives None, and the parser skips value records of such fields.
    static const QHash<QString, ValueForm> forms = {
        {QStringLiteral("ТЕКСТ"), ValueForm::Text},         {QStringLiteral("ТЕКСТДАТА"), ValueForm::Text},
        {QStringLiteral("ТЕКСТН"), ValueForm::Text},        {QStringLiteral("ОБЗОР"), ValueForm::Text},
        {QStringLiteral("ШРИФТ"), ValueForm::Text},         {QStringLiteral("ЦВЕТ"), ValueForm::Text},
        {QStringLiteral("ИСПРАВИТЬ"), ValueForm::Text},     {QStringLiteral("ИСПРАВИТЬОКАТО"), ValueForm::Text},
        {QStringLiteral("КОМБО"), ValueForm::Combo},        {QStringLiteral("ДАТА"), ValueForm::Date},
        {QStringLiteral("ВРЕМЯ"), ValueForm::Time},         {QStringLiteral("ГАЛОЧКАДА"), ValueForm::Check},
        {QStringLiteral("ГАЛОЧКАНЕТ"), ValueForm::Check},   {QStringLiteral("ТАБЛИЦА"), ValueForm::Table},
        {QStringLiteral("РАСЧЕТ"), ValueForm::Computed},
    };
    return forms.value(kind.trimmed().toUpper(), ValueForm::None);
}

DocumentLayout::DocumentLayout(std::vector<LayoutSection> sections, std::vector<LayoutField> fields,
                               std::vector<LayoutColumn> columns)
    : m_sections(std::move(sections)), m_fields(std::move(fields)), m_columns(std::move(columns))
{
    // Walking backwards lets the lowest index win when a key repeats, because the later insert
    // overwrites. A key at rows 2 and 5 maps to 2. The column index below works the same way.
    for (int i = int(m_sections.size()) - 1; i >= 0; --i)
        m_sectionByKey.insert(LookupKey(m_sections[i].key), i);
    m_forms.reserve(m_fields.size());
    // Fields with an empty key are never indexed. m_forms stays parallel to m_fields, with one
    // form per row.
    for (int i = int(m_fields.size()) - 1; i >= 0; --i)
        if (!m_fields[i].key.isEmpty())
            m_fieldByKey.insert(LookupKey(m_fields[i].key), i);
    for (const auto& f : m_fields)
        m_forms.push_back(ValueFormOfKind(f.kind));
    for (int i = int(m_columns.size()) - 1; i >= 0; --i)
        m_firstColumnByTable.insert(LookupKey(m_columns[i].table), i);
    // The count takes every column row of the table wherever it stands. columnNumber only reaches
    // the rows that follow the first one without a break.
    for (const auto& c : m_columns)
        ++m_columnCountByTable[LookupKey(c.table)];
}

int DocumentLayout::sectionIndex(const QString& key) const
{
    return key.isEmpty() ? -1 : m_sectionByKey.value(LookupKey(key), -1);
}

int DocumentLayout::fieldRow(const QString& key) const
{
    return key.isEmpty() ? -1 : m_fieldByKey.value(LookupKey(key), -1);
}

int DocumentLayout::firstColumnRow(const QString& tableKey) const
{
    return tableKey.isEmpty() ? -1 : m_firstColumnByTable.value(LookupKey(tableKey), -1);
}

int DocumentLayout::columnCount(const QString& tableKey) const
{
    return m_columnCountByTable.value(LookupKey(tableKey), 0);
}

int DocumentLayout::columnNumber(const QString& tableKey, const QString& columnKey) const
{
    // The walk compares table keys exactly with the first row's spelling. With rows T.a, T.b, U.x,
    // columnNumber("t", "b") is 2 and columnNumber("T", "x") is 0.
    const int first = firstColumnRow(tableKey);
    if (first < 0)
        return 0;
    const QString table = m_columns[first].table;
    for (int c = first, v = 1; c < int(m_columns.size()) && m_columns[c].table == table; ++c, ++v)
        if (m_columns[c].column == columnKey)
            return v;
    return 0;
}

ValueForm DocumentLayout::valueForm(int row) const
{
    // Rows outside the field table give None.
    return row >= 0 && row < int(m_forms.size()) ? m_forms[row] : ValueForm::None;
}
