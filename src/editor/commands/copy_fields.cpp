/*
 * Copies field values and tables from another instance of the selected tab's section, or hands a
 * document copy over to the host. CopyFrom checks the tab, asks for the source instance and drives
 * a FieldCopy over one field row or over every row of the section. FieldCopy chooses per field
 * kind whether to copy a table, overwrite or extend, and asks when the target is filled. In
 * all-fields mode it remembers a single answer for the extendable fields. Elements are (instance -
 * 1) × 1000 plus the field row, and every read and write goes through the host.
 */
#include "editor/commands/copy_fields.h"

#include "app/asker.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "dialogs/texts.h"
#include "editor/commands/copy_texts.h"
#include "editor/grids/grid.h"

using namespace CopyTexts;

namespace {

// Element stride of one section instance: instance 3, row 7 is element 2007.
constexpr int kFieldsPerInstance = 1000;

// Table copies grid rows, Overwrite replaces a filled value, Extend may also append to it, and
// None cannot be copied.
enum class CopyKind { None, Table, Overwrite, Extend };
// The one answer of the all-fields question, kept for every later field of the run.
enum class AllChoice { NotAsked, Clear, Extend, Cancel };

QString Upper(const QString& text) { return text.trimmed().toUpper(); }

// A locked text is a text-kind field whose trimmed Mode is "1".
bool IsLockedText(const FieldDefinition& f) { return Upper(f.Kind) == QStringLiteral("ТЕКСТ") && f.Mode.trimmed() == u'1'; }
bool IsEditKind(const FieldDefinition& f) { return Upper(f.Kind) == QStringLiteral("ИСПРАВИТЬ"); }

CopyKind KindOf(const FieldDefinition& f)
{
    // Kinds are compared trimmed and upper-cased. Locked text is tested before plain text, so it
    // overwrites rather than extends.
    const QString kind = Upper(f.Kind);
    if (kind == QStringLiteral("ТАБЛИЦА"))
        return CopyKind::Table;
    if (IsLockedText(f) || IsEditKind(f) || kind == QStringLiteral("ДАТА"))
        return CopyKind::Overwrite;
    if (kind == QStringLiteral("ТЕКСТ") || kind == QStringLiteral("ТЕКСТДАТА") || kind == QStringLiteral("КОМБО")
        || kind == QStringLiteral("ОБЗОР"))
        return CopyKind::Extend;
    return CopyKind::None;
}

// Browse and edit fields keep their raw text; the others are cleaned.
bool RawValue(const FieldDefinition& f) { return IsEditKind(f) || Upper(f.Kind) == QStringLiteral("ОБЗОР"); }

class FieldCopy {
public:
    FieldCopy(CopyFieldsHost& host, bool allFields, int source, int base)
        : m_host(host), m_fields(host.fields()), m_all(allFields), m_source(source), m_base(base)
    {
    }

    // False when the command ends.
    bool copyRow(int row);

private:
    QString read(int element, const FieldDefinition& f) const
    {
        const QString v = m_host.value(element);
        return RawValue(f) ? v : CleanFieldText(v, true);
    }
    bool copyTable(int row);
    bool copyValue(int row);
    void copyPartner(int row);

    CopyFieldsHost& m_host;
    const std::vector<FieldDefinition>& m_fields;
    bool m_all;
    int m_source;
    int m_base;
    // Once set to Cancel, every later value copy of this run is skipped.
    AllChoice m_choice = AllChoice::NotAsked;
};

bool FieldCopy::copyRow(int row)
{
    // Cell editors are hidden before each row is read or written.
    m_host.hideCellEditors();
    switch (KindOf(m_fields[size_t(row)])) {
    case CopyKind::Table: return copyTable(row);
    case CopyKind::None:
        // In all-fields mode rows that cannot be copied are skipped silently; a single copy warns
        // and ends.
        if (m_all)
            return true;
        MsgBox(kNotCopyable, Msg::Exclamation);
        return false;
    default: return copyValue(row);
    }
}

bool FieldCopy::copyTable(int row)
{
    Grid* target = m_host.grid(m_base + row);
    Grid* source = m_host.grid((m_source - 1) * kFieldsPerInstance + row);
    // A missing grid, or a source that is the target itself, skips the row in all-fields mode and
    // silently ends a single copy.
    if (!target || !source || target == source)
        return m_all;
    if (HasNoData(*source)) {
        if (m_all)
            return true;
        MsgBox(kNoRows, Msg::Exclamation);
        return false;
    }
    bool append = false;
    if (!HasNoData(*target)) {
        const QString question =
            kTablePrefix + u'"' + m_fields[size_t(row)].Caption + u'"' + kTableFilled;
        // Yes clears the target and No appends to it. Cancel skips this table in all-fields mode,
        // or ends a single copy; the question is asked for each filled table, even in all-fields
        // mode.
        switch (MsgBox(question, Msg::YesNoCancel | Msg::Question | Msg::DefaultButton2)) {
        case Msg::Yes: m_host.clearGrid(*target); break;
        case Msg::No: append = true; break;
        default:
            if (m_all)
                return true;
            m_host.setStatus(kCancelled);
            return false;
        }
    }
    m_host.setRedraw(*target, false);
    const int columns = source->cols();
    for (int r = 1; r < source->rows(); ++r) {
        // Unless appending, source row 1 goes into the target's last existing row, and each later
        // row adds one. Example: appending 3 source rows to a target with 2 data rows gives 5.
        if (append || r > 1)
            target->setRows(target->rows() + 1);
        const int destination = target->rows() - 1;
        for (int c = 1; c < columns; ++c) {
            target->setTextMatrix(destination, c, source->textMatrix(r, c));
            // A cell under any style header column is repainted after it is written.
            for (const QString& header : kStyleHeaders)
                if (target->textMatrix(0, c) == header)
                    m_host.paintStyleCell(*target, destination, c);
        }
    }
    m_host.setRedraw(*target, true);
    RenumberRows(*target);
    m_host.markModified();
    return true;
}

bool FieldCopy::copyValue(int row)
{
    const FieldDefinition& f = m_fields[size_t(row)];
    const int target = m_base + row;
    const int sourceElement = (m_source - 1) * kFieldsPerInstance + row;
    QString v = read(target, f);
    const QString sourceValue = read(sourceElement, f);
    if (!v.isEmpty()) {
        bool extend = false;
        // In all-fields mode an overwrite kind is replaced without a question; a single copy asks
        // yes or no.
        if (KindOf(f) == CopyKind::Overwrite) {
            if (!m_all && MsgBox(kFieldFilledTwo, Msg::YesNo | Msg::Question) != Msg::Yes) {
                m_host.setStatus(kCancelled);
                return false;
            }
        } else if (!m_all) {
            // Yes replaces, No extends and Cancel ends the command.
            switch (MsgBox(kFieldFilledThree, Msg::YesNoCancel | Msg::Question | Msg::DefaultButton2)) {
            case Msg::Yes: break;
            case Msg::No: extend = true; break;
            default: m_host.setStatus(kCancelled); return false;
            }
        } else {
            // Only the first filled extendable field asks; later fields reuse that answer.
            if (m_choice == AllChoice::NotAsked) {
                const int answer = MsgBox(kAllFieldsChoice, Msg::YesNoCancel | Msg::Question | Msg::DefaultButton2);
                m_choice = answer == Msg::Yes ? AllChoice::Clear : answer == Msg::No ? AllChoice::Extend : AllChoice::Cancel;
            }
            extend = m_choice == AllChoice::Extend;
        }
        if (extend) {
            // When the source has cleaned text, ", " is added unless the target already ends with
            // a comma: "A" and "B" give "A, B", but "A," and "B" give "A,B".
            v = v.trimmed();
            if (!CleanFieldText(m_host.value(sourceElement), true).isEmpty() && !v.endsWith(u','))
                v += QStringLiteral(", ");
        } else {
            v.clear();
        }
    }
    // After a Cancel of the all-fields question no later field is copied.
    if (m_choice == AllChoice::Cancel)
        return true;
    // After a replace, or with an empty target, v is empty, so the target becomes exactly the
    // source value.
    m_host.setValue(target, v + sourceValue);
    copyPartner(row);
    m_host.markModified();
    return true;
}

// An edit field and the locked text that shows it travel together.
void FieldCopy::copyPartner(int row)
{
    const FieldDefinition& f = m_fields[size_t(row)];
    int partner = -1;
    // A locked text's partner is the nearest edit field above it, and an edit field's partner is
    // the nearest locked text below it. The partner is copied unchanged, without questions.
    if (IsLockedText(f)) {
        for (int p = row - 1; p >= 0 && partner < 0; --p)
            if (IsEditKind(m_fields[size_t(p)]))
                partner = p;
    } else if (IsEditKind(f)) {
        for (int p = row + 1; p < int(m_fields.size()) && partner < 0; ++p)
            if (IsLockedText(m_fields[size_t(p)]))
                partner = p;
    }
    if (partner >= 0)
        m_host.setValue(m_base + partner, m_host.value((m_source - 1) * kFieldsPerInstance + partner));
}

}  // namespace

void CopyFrom(CopyFieldsHost& host, bool docxml, int targetElement)
{
    const auto& fields = host.fields();
    if (docxml) {
        // The document copy needs a valid field. For a table it passes the grid's current row,
        // kept within 1..rows-1 and 1 when there is no grid; other fields pass -1.
        const int row = targetElement % kFieldsPerInstance;
        if (targetElement < 0 || row >= int(fields.size())) {
            MsgBox(kChooseFieldFirst, Msg::Exclamation);
            return;
        }
        int gridRow = -1;
        if (KindOf(fields[size_t(row)]) == CopyKind::Table) {
            const Grid* grid = host.grid(targetElement);
            gridRow = grid ? grid->row() : 1;
            if (!grid || gridRow < 1 || gridRow > grid->rows() - 1)
                gridRow = 1;
        }
        host.copyDocument(targetElement, gridRow);
        return;
    }

    // With no target element every copyable field of the tab is copied.
    const bool all = targetElement < 0;
    const QList<TabInfo> tabs = host.tabs();
    const int selected = host.selectedTab();
    if (selected < 0 || selected >= tabs.size())
        return;
    const QString tag = tabs[selected].tag;
    // Copying needs a section that allows several instances.
    if (!host.allowsSeveral(tag)) {
        MsgBox(kNotMultiple, Msg::Exclamation);
        return;
    }
    const QList<ListPickerRow> items = CopySourceRows(tabs, selected);
    if (items.isEmpty()) {
        MsgBox(kNoOtherTabs + u'"' + host.tabName(tag) + QStringLiteral("\"."), Msg::Exclamation);
        return;
    }
    const std::optional<int> source = host.pickSource(CopyPickerCaption(all), ListPickerText::CopyFrame, items);
    if (!source) {
        host.setStatus(kCancelled);
        return;
    }
    const double digits = DigitsToNumber(tabs[selected].caption);
    // The current instance is read from the tab caption's digits and must be within 1..300;
    // otherwise it is 1.
    const int current = digits >= 1 && digits <= 300 ? int(digits) : 1;
    // In all-fields mode the base comes from the tab's instance. For one field it is the target's
    // thousands: 2015 gives 2000.
    const int base = all ? (current - 1) * kFieldsPerInstance
                         : targetElement / kFieldsPerInstance * kFieldsPerInstance;
    // A source instance outside 1..300 ends silently, after the picker has closed.
    if (*source < 1 || *source > 300)
        return;
    FieldCopy copy(host, all, *source, base);
    if (all) {
        // Only rows of the selected section below 1000 are visited, and the loop stops at the
        // first row that ends the command.
        for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row)
            if (fields[size_t(row)].SectionKey == tag && !copy.copyRow(row))
                break;
    } else {
        const int row = targetElement % kFieldsPerInstance;
        if (row < int(fields.size()) && fields[size_t(row)].SectionKey == tag)
            copy.copyRow(row);
    }
    host.hideCellEditors();
}
