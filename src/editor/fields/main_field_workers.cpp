/*
 * Handles the events of field controls for either editor window through FieldWindow, whose
 * isDialog decides between the main window's behaviour and the dialog's. The shared flags
 * SuppressFieldEvents and SuppressSubDocFieldEvents mark when a window is filling its own fields,
 * and the handlers check them before treating a change as the user's. Each handler maps its
 * element to a FieldDefinition through ElementFieldRow, then marks the window modified, refreshes
 * its title and refreshes the XML export cache, and runs dependency rules when a trigger combo
 * changes. Enter moves on with FocusNextField, which scrolls the section until a later field is
 * laid out. Расчет chooses a computation by field key.
 */
#include "editor/fields/main_field_workers.h"

#include "definition/field_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "address/kladr_location.h"
#include "app/asker.h"
#include "app/shared_state.h"
#include "app/utilities/text_helpers.h"
#include "definition/definition_types.h"
#include "definition/element_addressing.h"
#include "dictionary/frm_clsf.h"
#include "dictionary/texts.h"
#include "editor/fields/field_rules.h"
#include "editor/fields/texts.h"
#include "platform/fso.h"

namespace {


// Focus goes only to an existing control that is enabled, visible and accepts focus.
bool CanTakeFocus(const QWidget* w)
{
    return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

}  // namespace

// Check boxes, date editors and any other control give an empty string.
QString FieldControlText(const QWidget* control)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(control))
        return m->toPlainText();
    if (const auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    return QString();
}

// Other control types are left untouched; a combo gets its edit text set, not a list selection.
void SetFieldControlText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(control))
        m->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(text);
}

// nullptr for a negative element or for a row outside the window's fields.
const FieldDefinition* EditorFieldWorkers::field(int element) const
{
    const int row = ElementFieldRow(element);
    const auto& fields = m_window.fields();
    if (element < 0 || row < 0 || row >= int(fields.size()))
        return nullptr;
    return &fields[size_t(row)];
}

bool EditorFieldWorkers::isTrigger(int element) const
{
    const FieldDefinition* f = field(element);
    return f && m_window.isDependencyTrigger(*f);
}

bool EditorFieldWorkers::filling() const
{
    return m_window.isDialog() ? SuppressSubDocFieldEvents : SuppressFieldEvents;
}

// The order is fixed: mark first, so the refreshed title shows the mark, and then refresh the
// export cache from the new values.
void EditorFieldWorkers::changeEffects()
{
    m_window.markModified();
    m_window.refreshTitle();
    m_window.cacheXmlParameters();
}

// Only Enter is consumed, and returning true tells the caller the key was handled.
bool EditorFieldWorkers::enterMovesOn(int element, int keyCode)
{
    if (keyCode != VbKey::Enter)
        return false;
    FocusNextField(element);
    return true;
}

void EditorFieldWorkers::ApplyFieldDependencies(int element)
{
    m_window.applyFieldDependencies(element);
}

// --- text boxes -------------------------------------------------------------

void EditorFieldWorkers::HandleTextChange(int)
{
    // The dialog's fills are not the user's; the main window's load still
    // marks the document, and the load clears the mark when it ends.
    if (m_window.isDialog() && filling())
        return;
    m_window.markModified();
    m_window.refreshTitle();
    // While the main window fills its fields, the cache is not rebuilt after each field.
    if (!SuppressFieldEvents)
        m_window.cacheXmlParameters();
}

void EditorFieldWorkers::HandleMemoChange(int element)
{
    HandleTextChange(element);
}

void EditorFieldWorkers::NormalizeMemoOnLeave(int element)
{
    QWidget* box = m_window.elementControl(element, 0);
    if (!box)
        return;
    const QString text = FieldControlText(box);
    const QString cleaned = CleanFieldText(text, false);
    // The text is written back only when cleaning changed it, because each write raises the
    // control's change event.
    if (cleaned != text)
        SetFieldControlText(box, cleaned);
}

void EditorFieldWorkers::NormalizeTextOnLeave(int element)
{
    const FieldDefinition* f = field(element);
    QWidget* box = m_window.elementControl(element, 0);
    if (!f || !box)
        return;
    const QString text = FieldControlText(box);
    // The dialog has no number format in use: its texts are only cleaned.
    const LeaveResult result = TextLeaveResult(text, f->Kind, m_window.isDialog() ? QString() : f->NumberFormat);
    if (result.text != text)
        SetFieldControlText(box, result.text);
    // The leave result decides whether the export cache needs rebuilding.
    if (result.recache)
        m_window.cacheXmlParameters();
}

bool EditorFieldWorkers::HandleTextKeyDown(int element, int keyCode, int shift)
{
    const FieldDefinition* f = field(element);
    if (!f)
        return false;
    const auto* box = qobject_cast<const QLineEdit*>(m_window.elementControl(element, 0));
    // A box counts as locked when it is read-only or disabled, and that state goes into the choice
    // of key action.
    const bool locked = box && (box->isReadOnly() || !box->isEnabled());
    switch (TextKeyDownAction(keyCode, shift, IsReadOnlyDictionaryField(*f), locked)) {
    case TextKeyAction::FocusNext:
        FocusNextField(element);
        return true;
    case TextKeyAction::AskClear: {
        // Any answer other than Yes still consumes the key, leaving the field as it was.
        if (MsgBox(FieldTexts::ClearQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
            return true;
        SetFieldControlText(m_window.elementControl(element, 0), QString());
        const int row = ElementFieldRow(element);
        // The first field row has no previous row, so only a later row can clear a partner field
        // above it.
        const FieldDefinition* previous = row > 0 ? field(element - 1) : nullptr;
        if (HasPartnerRow(previous, *f))
            SetFieldControlText(m_window.elementControl(element - 1, 0), QString());
        return true;
    }
    case TextKeyAction::RunEditCommand:
        m_window.runEditCommand();
        // false lets the key go on to the control after the edit command runs.
        return false;
    case TextKeyAction::None:
        return false;
    }
    return false;
}

// --- combo boxes ------------------------------------------------------------

void EditorFieldWorkers::HandleComboClick(int element)
{
    const FieldDefinition* f = field(element);
    // The dialog ignores clicks while it fills its own fields.
    if (m_window.isDialog() && filling())
        return;
    auto* combo = qobject_cast<QComboBox*>(m_window.elementControl(element, 0));
    if (f && combo && !f->Dictionary.isEmpty()) {
        // Choosing the find item opens the dictionary search. The fill flag is set first so that
        // the search's writes into the combo do not run these handlers.
        if (combo->currentText() == ClsfTexts::FindItem) {
            bool& suppress = m_window.isDialog() ? SuppressSubDocFieldEvents : SuppressFieldEvents;
            suppress = true;
            const bool picked = m_window.searchDictionary(combo, *f, ComboTextBeforePick(combo));
            if (m_window.isDialog()) {
                // A cancelled search leaves the dialog as it was.
                suppress = false;
                if (picked)
                    changeEffects();
                return;
            }
            // The search's selection is the user's pick of that item.
            if (picked)
                HandleComboClick(element);
            suppress = false;
        } else if (isTrigger(element)) {
            ApplyFieldDependencies(element);
        }
    }
    // This also runs when the field has no dictionary or when the control is not a combo.
    changeEffects();
}

void EditorFieldWorkers::HandleComboChange(int element)
{
    // During a fill neither window marks the change or runs dependency rules.
    if (filling())
        return;
    changeEffects();
    if (isTrigger(element))
        ApplyFieldDependencies(element);
}

void EditorFieldWorkers::NormalizeComboOnLeave(int element)
{
    auto* combo = qobject_cast<QComboBox*>(m_window.elementControl(element, 0));
    if (!combo)
        return;
    // The dialog leaves a dictionary's text as the list shows it.
    if (m_window.isDialog()) {
        const FieldDefinition* f = field(element);
        if (filling() || !f || !f->Dictionary.isEmpty())
            return;
    }
    // A combo without a Tag property is treated as having tag "-1".
    const QVariant tag = combo->property("Tag");
    const QString text = combo->currentText();
    const LeaveResult result = ComboLeaveResult(text, tag.isValid() ? tag.toString() : QStringLiteral("-1"));
    if (result.text != text)
        combo->setEditText(result.text);
    if (result.recache)
        m_window.cacheXmlParameters();
}

bool EditorFieldWorkers::HandleComboKeyDown(int element, int keyCode, int)
{
    return enterMovesOn(element, keyCode);
}

// --- check boxes and dates --------------------------------------------------

void EditorFieldWorkers::HandleCheckClick(int element)
{
    // The click belongs to the box it came from, whichever control has the focus.
    const FieldDefinition* f = field(element);
    if (!f)
        return;
    if (m_window.isDialog()) {
        if (filling())
            return;
        changeEffects();
        if (f->FieldKey == FieldKeys::KindPersonal)
            m_window.applyKindPersonalLock();
        return;
    }
    // While the main window fills, only the one-folder box acts: it re-applies the locks without
    // rebuilding any names.
    if (SuppressFieldEvents) {
        if (f->FieldKey == FieldKeys::МПВсеФайлыОдинПуть)
            m_window.applyOneFolderSetting(false);
        return;
    }
    changeEffects();
    if (f->FieldKey == FieldKeys::МПШиринаГраф) {
        const auto* box = qobject_cast<const QCheckBox*>(m_window.elementControl(element, 0));
        // Ticked loads the saved widths and applies them with the last flag true; unticked
        // restores the defaults and applies them with that flag false.
        if (box && box->isChecked()) {
            m_window.loadTableSettings();
            m_window.applyColumnWidths(-1, true, true);
        } else {
            m_window.restoreDefaultColumnWidths();
            m_window.applyColumnWidths(-1, true, false);
        }
    } else if (f->FieldKey == FieldKeys::МПВсеФайлыОдинПуть) {
        m_window.applyOneFolderSetting(true);
    }
}

bool EditorFieldWorkers::HandleCheckKeyDown(int element, int keyCode, int)
{
    return enterMovesOn(element, keyCode);
}

// A date change marks the window but does not rebuild the export cache.
void EditorFieldWorkers::HandleDateChange(int)
{
    if (m_window.isDialog() && filling())
        return;
    m_window.markModified();
    m_window.refreshTitle();
}

bool EditorFieldWorkers::HandleDateKeyDown(int element, int keyCode, int)
{
    return enterMovesOn(element, keyCode);
}

void EditorFieldWorkers::RunFieldButton(int element)
{
    m_window.runFieldButton(element);
}

// --- focus order --------------------------------------------------------------

void EditorFieldWorkers::FocusNextField(int element)
{
    const auto& fields = m_window.fields();
    const auto nextField = [&](int last) {
        // Scans from the element after this one up to the last laid-out element, skipping
        // separators and elements with no field row.
        for (int e = element + 1; e <= last; ++e) {
            const int row = ElementFieldRow(e);
            if (row >= 0 && row < int(fields.size()) && fields[size_t(row)].Kind != FieldKinds::kSeparator)
                return e;
        }
        return -1;
    };
    int found = nextField(m_window.lastVisibleElement());
    // Scrolls one step at a time, relaid out on each step, until a field is found or the bar
    // reaches its maximum. For example, with element 10 last visible and the next field at 12, it
    // scrolls until 12 is laid out.
    while (found < 0 && m_window.scrollValue() < m_window.scrollMaximum()) {
        m_window.setScrollValue(m_window.scrollValue() + 1);
        found = nextField(m_window.lastVisibleElement());
    }
    if (found < 0)
        return;
    QWidget* target = m_window.elementControl(found, 0);
    // If the found control cannot take focus, nothing moves and no later field is tried.
    if (CanTakeFocus(target))
        target->setFocus(Qt::TabFocusReason);
}

// --- computed fields ------------------------------------------------------------

void EditorFieldWorkers::Расчет()
{
    // A focused grid cell editor takes precedence over the active control when choosing the
    // element.
    int element = m_window.cellEditorElement();
    if (element < 0)
        element = FieldControlElement(m_window.activeControl());
    if (element < 0) {
        m_window.setStatusText(FieldTexts::CalculationNotDone);
        MsgBox(FieldTexts::ChooseFieldFirst, Msg::Exclamation);
        return;
    }
    // Cell editors are hidden before any computation writes to the window.
    m_window.hideCellEditors();
    const FieldDefinition* f = field(element);
    const QString key = f ? f->FieldKey : QString();
    if (key == FieldKeys::ПутьККладр)
        calculateKladrPath(element);
    else if (key == FieldKeys::XMLДопФайлы)
        m_window.calculateArchiveList(element);
    else
        MsgBox(FieldTexts::NoCalculation, Msg::Exclamation);
}

void EditorFieldWorkers::calculateKladrPath(int element)
{
    // When no database is found, an information message is shown and the field stays as it was.
    const QString found = FirstExistingKladrDatabase(QString());
    if (found.isEmpty()) {
        MsgBox(FieldTexts::KladrNotFound, Msg::Information);
        return;
    }
    // The write raises the field's change event, and the window is then marked and retitled here
    // as well.
    SetFieldControlText(m_window.elementControl(element, 0), found);
    m_window.markModified();
    m_window.refreshTitle();
}
