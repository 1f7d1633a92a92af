// The main window behind the section snapshot's document interface.
#include "editor/windows/form1_snapshot.h"

#include <QDate>
#include <QTime>

#include "address/address_value.h"
#include "app/shared_state.h"
#include "dialogs/list_picker_window.h"
#include "definition/field_kinds.h"
#include "document/definition_layout.h"
#include "document/texts.h"
#include "editor/windows/form1.h"

namespace {

// The only forms setValue accepts for date and time pickers.
const QString kDateForm = QStringLiteral("dd.MM.yyyy");
const QString kTimeForm = QStringLiteral("HH:mm:ss");

class Form1SnapshotDocument final : public SnapshotDocument {
public:
    // The layout is built once from the definition, so after a version switch a new object is
    // needed, as ChangeXmlVersion makes after the template opens.
    explicit Form1SnapshotDocument(Form1& form) : m_form(form), m_layout(LayoutFromDefinition(form.definition())) {}

    int schemaVersion() const override { return m_form.definition().SchemaVersionCode; }
    const DocumentLayout& layout() const override { return m_layout; }
    // Added instances are read from the shared SectionInstances table.
    bool isAdded(int section, int instance) const override { return SectionInstances.added(section, instance); }

    // Values from the document in the forms the controls gave: texts with LF
    // line breaks, check boxes "1" or "0", dates "dd.MM.yyyy"; a caption row
    // gives its caption.
    QString value(int element) const override
    {
        switch (m_form.document().form(element)) {
        // The ticked text gives "1", any other stored value "0".
        case ValueForm::Check: return m_form.fieldValue(element) == DocTexts::kTicked ? QStringLiteral("1") : QStringLiteral("0");
        case ValueForm::Text:
        // Text and combo fields are read through their controls' text.
        case ValueForm::Combo: return m_form.controlText(element);
        // A negative element or a row that is not a caption gives an empty text.
        case ValueForm::None: return element >= 0 && caption(element) ? *caption(element) : QString();
        default: return m_form.fieldValue(element);
        }
    }
    void setValue(int element, const QString& text) override
    {
        switch (m_form.document().form(element)) {
        case ValueForm::Check: {
            bool ok = false;
            // Any number other than 0 ticks: "1" or "2.5" tick, while "0", "" or "abc" untick.
            const double number = text.trimmed().toDouble(&ok);
            m_form.setFieldValue(element, ok && number != 0 ? DocTexts::kTicked : DocTexts::kUnticked);
            break;
        }
        // A picker keeps its value when the text is no date or time.
        case ValueForm::Date:
            // Only text that parses in the date form replaces the value; anything else leaves it
            // unchanged.
            if (QDate::fromString(text.trimmed(), kDateForm).isValid())
                m_form.setFieldValue(element, text.trimmed());
            break;
        case ValueForm::Time:
            if (QTime::fromString(text.trimmed(), kTimeForm).isValid())
                m_form.setFieldValue(element, text.trimmed());
            break;
        case ValueForm::Text:
        // Text and combo values are stored as given, without trimming.
        case ValueForm::Combo: m_form.setFieldValue(element, text); break;
        // Computed, table and other forms are not set here; setComputed and setGridCell handle the
        // first two.
        default: break;
        }
    }
    std::optional<GridContent> grid(int element) const override
    {
        const GridContent* cells = m_form.document().grid(element);
        // The caller gets its own copy of the grid, or nullopt when the element has none.
        return cells ? std::optional<GridContent>(*cells) : std::nullopt;
    }
    void setGridCell(int element, int row, int column, const QString& text) override
    {
        m_form.document().setCell(element, row, column, text);
    }
    QString computed(int element) const override { return m_form.fieldValue(element); }
    void setComputed(int element, const QString& text) override
    {
        // Only rows whose form is computed take text here; for other rows the call does nothing.
        if (m_form.document().form(element) == ValueForm::Computed)
            m_form.document().setValue(element, text);
    }
    // An empty key would mean the selected tab's section to these operations.
    void clearInstance(int section, int instance) override
    {
        // An out-of-range section gives an empty key and is skipped, so the selected tab's section
        // is never touched by mistake.
        if (!key(section).isEmpty())
            m_form.очиститьВкладку(key(section), instance);
    }
    void addInstance(int section) override
    {
        if (!key(section).isEmpty())
            m_form.ДобавитьРаздел(key(section), true);
    }
    void deleteLastInstance(int section) override
    {
        if (!key(section).isEmpty())
            m_form.DeleteSectionInstance(key(section));
    }
    int choose(const QString& caption, const QString& frameCaption, const QStringList& items) override
    {
        QList<ListPickerRow> rows;
        // Each row carries its item's index as its value.
        for (int i = 0; i < items.size(); ++i)
            rows.append({items[i], i});
        // The picker's Help button runs the main toolbar's Help command.
        if (!ShowListPicker(&m_form, ListKind::LoadFromSnapshot, caption, frameCaption, rows,
                            [this] { m_form.Toolbar1_ButtonClick(QStringLiteral("Help")); }))
            return -1;
        // After a choice the picked index is read from DialogValue; -1 means the picker reported
        // no choice.
        return DialogValue;
    }
    // Tab 0 is selected quietly, without the add-section question.
    void selectFirstTab() override { m_form.SelectTab(0, true); }
    void hideCellEditors() override
    {
        if (m_form.services().hideCellEditors)
            m_form.services().hideCellEditors();
    }
    QString convertAddress(const QString& text, bool toLocationXml) const override
    {
        // Region names come from the current definition, so the conversion follows the document's
        // version.
        return ConvertAddressXml(text, toLocationXml, DefinitionRegionNames(m_form.definition()));
    }

private:
    ValueForm form(int element) const { return element < 0 ? ValueForm::None : m_layout.valueForm(RowOfElement(element)); }
    std::optional<QString> caption(int element) const
    {
        // A row beyond the fields, or one whose kind is not caption, has no caption.
        const int row = RowOfElement(element);
        const auto& fields = m_form.definition().Fields;
        if (row >= int(fields.size()) || fields[size_t(row)].Kind != FieldKinds::kCaption)
            return std::nullopt;
        return fields[size_t(row)].Caption;
    }
    QString key(int section) const
    {
        // An out-of-range section maps to an empty key, which the section operations above test
        // for.
        return section >= 0 && section < int(m_layout.sections().size()) ? m_layout.sections()[size_t(section)].key
                                                                          : QString();
    }

    Form1& m_form;
    const DocumentLayout m_layout;
};

}  // namespace

std::unique_ptr<SnapshotDocument> MakeForm1SnapshotDocument(Form1& form)
{
    return std::make_unique<Form1SnapshotDocument>(form);
}
