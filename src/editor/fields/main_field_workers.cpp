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
#include "definition/document_definition.h"
#include "dictionary/frm_clsf.h"
#include "dictionary/texts.h"
#include "definition/field_dependencies.h"
#include "editor/fields/field_rules.h"
#include "editor/fields/texts.h"
#include "platform/fso.h"

namespace {


bool CanTakeFocus(const QWidget* w)
{
    return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

}  // namespace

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

void SetFieldControlText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(control))
        m->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(text);
}

const FieldDefinition* MainFieldWorkers::field(int element) const
{
    const int row = ElementFieldRow(element);
    const auto& fields = m_window.definition().Fields;
    if (element < 0 || row < 0 || row >= int(fields.size()))
        return nullptr;
    return &fields[size_t(row)];
}

bool MainFieldWorkers::isTrigger(int element) const
{
    const FieldDefinition* f = field(element);
    return f && m_window.definition().SchemaVersionCode >= 3 && IsDependencyTriggerKey(f->FieldKey);
}

void MainFieldWorkers::changeEffects()
{
    m_window.markModified();
    m_window.refreshTitle();
    m_window.cacheXmlParameters();
}

bool MainFieldWorkers::enterMovesOn(int element, int keyCode)
{
    if (keyCode != VbKey::Enter)
        return false;
    FocusNextField(element);
    return true;
}

void MainFieldWorkers::ApplyFieldDependencies(int element)
{
    ::ApplyFieldDependencies(m_window.definition(), m_window.dependencyView(), element);
}

// --- text boxes -------------------------------------------------------------

void MainFieldWorkers::HandleTextChange(int)
{
    m_window.markModified();
    m_window.refreshTitle();
    if (!SuppressFieldEvents)
        m_window.cacheXmlParameters();
}

void MainFieldWorkers::HandleMemoChange(int element)
{
    HandleTextChange(element);
}

void MainFieldWorkers::NormalizeMemoOnLeave(int element)
{
    QWidget* box = m_window.elementControl(element, 0);
    if (!box)
        return;
    const QString text = FieldControlText(box);
    const QString cleaned = CleanFieldText(text, false);
    if (cleaned != text)
        SetFieldControlText(box, cleaned);
}

void MainFieldWorkers::NormalizeTextOnLeave(int element)
{
    const FieldDefinition* f = field(element);
    QWidget* box = m_window.elementControl(element, 0);
    if (!f || !box)
        return;
    const QString text = FieldControlText(box);
    const LeaveResult result = TextLeaveResult(text, f->Kind, f->NumberFormat);
    if (result.text != text)
        SetFieldControlText(box, result.text);
    if (result.recache)
        m_window.cacheXmlParameters();
}

bool MainFieldWorkers::HandleTextKeyDown(int element, int keyCode, int shift)
{
    const FieldDefinition* f = field(element);
    if (!f)
        return false;
    const auto* box = qobject_cast<const QLineEdit*>(m_window.elementControl(element, 0));
    const bool locked = box && (box->isReadOnly() || !box->isEnabled());
    switch (TextKeyDownAction(keyCode, shift, IsReadOnlyDictionaryField(*f), locked)) {
    case TextKeyAction::FocusNext:
        FocusNextField(element);
        return true;
    case TextKeyAction::AskClear: {
        if (MsgBox(FieldTexts::ClearQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
            return true;
        SetFieldControlText(m_window.elementControl(element, 0), QString());
        const int row = ElementFieldRow(element);
        const FieldDefinition* previous = row > 0 ? field(element - 1) : nullptr;
        if (HasPartnerRow(previous, *f))
            SetFieldControlText(m_window.elementControl(element - 1, 0), QString());
        return true;
    }
    case TextKeyAction::RunEditCommand:
        m_window.runEditCommand();
        return false;
    case TextKeyAction::None:
        return false;
    }
    return false;
}

// --- combo boxes ------------------------------------------------------------

void MainFieldWorkers::HandleComboClick(int element)
{
    const FieldDefinition* f = field(element);
    auto* combo = qobject_cast<QComboBox*>(m_window.elementControl(element, 0));
    if (f && combo && !f->Dictionary.isEmpty()) {
        if (combo->currentText() == ClsfTexts::FindItem) {
            SuppressFieldEvents = true;
            const bool picked =
                ShowClassifierSearch(combo, f->Caption, f->Dictionary, QString(), m_window.definition().Dictionaries,
                                     ComboTextBeforePick(combo), [this] { m_window.openUserManual(); });
            // The search's selection is the user's pick of that item.
            if (picked)
                HandleComboClick(element);
            SuppressFieldEvents = false;
        } else if (isTrigger(element)) {
            ApplyFieldDependencies(element);
        }
    }
    changeEffects();
}

void MainFieldWorkers::HandleComboChange(int element)
{
    if (SuppressFieldEvents)
        return;
    changeEffects();
    if (isTrigger(element))
        ApplyFieldDependencies(element);
}

void MainFieldWorkers::NormalizeComboOnLeave(int element)
{
    auto* combo = qobject_cast<QComboBox*>(m_window.elementControl(element, 0));
    if (!combo)
        return;
    const QVariant tag = combo->property("Tag");
    const QString text = combo->currentText();
    const LeaveResult result = ComboLeaveResult(text, tag.isValid() ? tag.toString() : QStringLiteral("-1"));
    if (result.text != text)
        combo->setEditText(result.text);
    if (result.recache)
        m_window.cacheXmlParameters();
}

bool MainFieldWorkers::HandleComboKeyDown(int element, int keyCode, int)
{
    return enterMovesOn(element, keyCode);
}

// --- check boxes and dates --------------------------------------------------

void MainFieldWorkers::HandleCheckClick(int element)
{
    // The click belongs to the box it came from, whichever control has the focus.
    const FieldDefinition* f = field(element);
    if (!f)
        return;
    if (SuppressFieldEvents) {
        if (f->FieldKey == FieldKeys::МПВсеФайлыОдинПуть)
            m_window.applyOneFolderSetting(false);
        return;
    }
    changeEffects();
    if (f->FieldKey == FieldKeys::МПШиринаГраф) {
        const auto* box = qobject_cast<const QCheckBox*>(m_window.elementControl(element, 0));
        if (box && box->isChecked()) {
            m_window.loadTableSettings();
            m_window.applyColumnWidths(-1, true, true);
        } else {
            for (ColumnDefinition& column : m_window.definition().Columns)
                column.WidthPercent = column.DefaultWidthPercent;
            m_window.applyColumnWidths(-1, true, false);
        }
    } else if (f->FieldKey == FieldKeys::МПВсеФайлыОдинПуть) {
        m_window.applyOneFolderSetting(true);
    }
}

bool MainFieldWorkers::HandleCheckKeyDown(int element, int keyCode, int)
{
    return enterMovesOn(element, keyCode);
}

void MainFieldWorkers::HandleDateChange(int)
{
    m_window.markModified();
    m_window.refreshTitle();
}

bool MainFieldWorkers::HandleDateKeyDown(int element, int keyCode, int)
{
    return enterMovesOn(element, keyCode);
}

void MainFieldWorkers::RunFieldButton(int element)
{
    m_window.runFieldButton(element);
}

// --- focus order --------------------------------------------------------------

void MainFieldWorkers::FocusNextField(int element)
{
    const auto& fields = m_window.definition().Fields;
    const auto nextField = [&](int last) {
        for (int e = element + 1; e <= last; ++e) {
            const int row = ElementFieldRow(e);
            if (row >= 0 && row < int(fields.size()) && fields[size_t(row)].Kind != FieldKinds::kSeparator)
                return e;
        }
        return -1;
    };
    int found = nextField(m_window.lastVisibleElement());
    while (found < 0 && m_window.scrollValue() < m_window.scrollMaximum()) {
        m_window.setScrollValue(m_window.scrollValue() + 1);
        found = nextField(m_window.lastVisibleElement());
    }
    if (found < 0)
        return;
    QWidget* target = m_window.elementControl(found, 0);
    if (CanTakeFocus(target))
        target->setFocus(Qt::TabFocusReason);
}

// --- computed fields ------------------------------------------------------------

void MainFieldWorkers::Расчет()
{
    int element = m_window.cellEditorElement();
    if (element < 0)
        element = FieldControlElement(m_window.activeControl());
    if (element < 0) {
        m_window.setStatusText(FieldTexts::CalculationNotDone);
        MsgBox(FieldTexts::ChooseFieldFirst, Msg::Exclamation);
        return;
    }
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

void MainFieldWorkers::calculateKladrPath(int element)
{
    const QString found = FirstExistingKladrDatabase(QString());
    if (found.isEmpty()) {
        MsgBox(FieldTexts::KladrNotFound, Msg::Information);
        return;
    }
    SetFieldControlText(m_window.elementControl(element, 0), found);
    m_window.markModified();
    m_window.refreshTitle();
}
