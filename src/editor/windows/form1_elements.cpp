// Form1: the element accessor and its reverse.
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"

ElementValue Form1::Элемент(int i, int n) const
{
    ElementValue v;
    if (i == -1)
        return v;
    const int set = ElementControlSet(i);
    const int index = ElementIndex(i);
    switch (n) {
    case 1: v.control = m_controls.member(Family::Label, set, index); return v;
    case 2: v.control = m_controls.member(Family::LabelH, set, index); return v;
    case 3: v.control = m_controls.member(Family::Cmd, set, index); return v;
    case 0: break;
    default: return v;
    }
    const int row = ElementFieldRow(i);
    if (row < 0 || row >= int(m_def.Fields.size()))
        return v;
    const QString kind = fld(row).Kind;
    if (kind == FieldKinds::kCalculated) {
        // Computed fields have no control: their value lives in the store,
        // indexed by the whole element number.
        if (i >= 0 && i <= kCalculatedStoreLast)
            v.text = m_def.CalculatedValues.value(i);
        return v;
    }
    const QString family = ElementFamilyForKind(kind, fld(row).Lines);
    if (!family.isEmpty())
        v.control = m_controls.member(family, set, index);
    return v;
}

int Form1::ЭлементНомер(const QObject* control) const { return ControlRegistry::elementOf(control); }

const FieldDefinition& Form1::fld(int row) const
{
    static const FieldDefinition kNone;
    return row >= 0 && row < int(m_def.Fields.size()) ? m_def.Fields[size_t(row)] : kNone;
}

const ColumnDefinition& Form1::col(int row) const
{
    static const ColumnDefinition kNone;
    return row >= 0 && row < int(m_def.Columns.size()) ? m_def.Columns[size_t(row)] : kNone;
}

int Form1::firstField(int s) const
{
    if (s < 0 || s > m_def.SectionCount() || s >= int(m_def.SectionFirstField.size()))
        return 0;
    return std::clamp(m_def.SectionFirstField[size_t(s)], 0, int(m_def.Fields.size()));
}
