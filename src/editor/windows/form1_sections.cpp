// Form1: adding, deleting and emptying section instances.
#include <QTabBar>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "platform/app_settings.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

using namespace Form1Texts;

namespace {
constexpr int kMaxTabs = 255;

}  // namespace

int Form1::lastTabOfKey(const QString& key) const { return m_screen->lastTabOfKey(key); }

void Form1::SelectTab(int index, bool suppressPrompt)
{
    if (index < 0 || index >= TS1->count())
        return;
    const bool before = SuppressAddSectionPrompt;
    if (suppressPrompt)
        SuppressAddSectionPrompt = true;
    if (TS1->currentIndex() == index) {
        TS1_Click();
    } else {
        const QSignalBlocker block(TS1);
        TS1->setCurrentIndex(index);
        TS1_Click();
    }
    SuppressAddSectionPrompt = before;
}

void Form1::ДобавитьРаздел(QString dirt, bool withoutQuast)
{
    const bool remembered = SuppressAddSectionPrompt;
    if (TS1->count() >= kMaxTabs) {
        if (!withoutQuast)
            MsgBox(kTooManyTabs, Msg::Exclamation);
        return;
    }
    if (dirt.isEmpty())
        dirt = TS1->tabData(TS1->currentIndex()).toString();
    if (const int t = lastTabOfKey(dirt); t >= 0) {
        SelectTab(t, true);
        SuppressAddSectionPrompt = remembered;
    }
    int i = -1;
    for (int s = 0; s < m_def.SectionCount() && i < 0; ++s)
        if (m_def.Sections.SectionKey.value(s) == dirt)
            i = s;
    if (i < 0)
        return;
    if (!m_def.Sections.SeveralInstances.value(i) && SectionInstances.added(i, 1)) {
        setStatusText(kCannotAddStatus);
        MsgBox(kSingleInstance, Msg::Exclamation);
        return;
    }
    int count = SectionInstances.count(i);
    if (count >= kMaxInstances) {
        setStatusText(kCannotAddStatus);
        MsgBox(kInstanceLimit + QString::number(kMaxInstances) + QLatin1Char('.'), Msg::Exclamation);
        return;
    }
    bool found = false;
    for (int k = 1; k <= std::max(count, 1) && !found; ++k)
        found = SectionInstances.added(i, k);
    if (count == 0 || found) {
        count = m_def.Sections.SeveralInstances.value(i) ? count + 1 : 1;
        SectionInstances.setCount(i, count);
    }
    const int selectedNumber = CaptionNumber(TS1->tabText(TS1->currentIndex()));
    const int instance = found ? count : std::max(1, selectedNumber);
    SectionInstances.setAdded(i, instance, true);
    m_document.fillDefaults(i, instance);
    if (count > 1 && found) {
        hideOnlyLayout = true;
        LayoutSection(shownSectionKey, shownInstance);
        hideOnlyLayout = false;
        BuildSectionControls(true, i);
    } else if (m_services.loadFieldLists) {
        m_services.loadFieldLists(true, i);
    }
    shownInstance = (selectedNumber > 0 && count == 1) ? selectedNumber : count;
    LayoutSection(shownSectionKey, shownInstance);
    DocumentModified = true;
    ЗаголовокОкна();
    setStatusText(kSectionAdded);
    shownInstance = count;
    SelectTab(lastTabOfKey(TS1->tabData(TS1->currentIndex()).toString()), true);
    SuppressAddSectionPrompt = remembered;
}

void Form1::DeleteSectionInstance(const QString& key)
{
    const bool interactive = key.isEmpty();
    // Deleting by program selects the section's tab itself: it never offers
    // to add the instance it is about to delete.
    if (!interactive)
        SelectTab(lastTabOfKey(key), true);
    const int i = НомерРаздела(TS1->tabData(TS1->currentIndex()).toString());
    const int inst = tabInstance(TS1->currentIndex());
    if (i < 0 || !SectionInstances.added(i, inst)) {
        if (i >= 0) {
            if (interactive)
                MsgBox(kOnlyAdd, Msg::Exclamation);
            setStatusText(kNotDeletedStatus);
            return;
        }
    }
    layoutNonAddedInstances = false;
    bool other = false;
    if (i >= 0)
        for (int k = 1; k <= SectionInstances.count(i) && !other; ++k)
            other = k != inst && SectionInstances.added(i, k);
    auto confirmed = [&] {
        return !interactive || MsgBox(kDeleteQuestion, Msg::YesNo | Msg::Exclamation) == Msg::Yes;
    };
    auto refuseMandatory = [&] {
        if (interactive)
            MsgBox(kMandatory, Msg::Exclamation);
        setStatusText(kNotDeletedStatus);
    };
    if (i >= 0 && m_def.Sections.SeveralInstances.value(i) && SectionInstances.count(i) >= 1 && !other) {
        if (!confirmed())
            return;
        if (m_def.Sections.Mandatory.value(i)) {
            refuseMandatory();
            return;
        }
        SectionInstances.setAdded(i, inst, false);
        очиститьВкладку(shownSectionKey, shownInstance);
        layoutNonAddedInstances = true;
        LayoutSection(shownSectionKey, shownInstance);
        layoutNonAddedInstances = false;
        DocumentModified = true;
        ЗаголовокОкна();
        setStatusText(kDeletedStatus);
        return;
    }
    if (!confirmed())
        return;
    if (i >= 0) {
        if (m_def.Sections.Mandatory.value(i) && !other) {
            refuseMandatory();
            return;
        }
        hideOnlyLayout = true;
        очиститьВкладку(shownSectionKey, shownInstance);
        LayoutSection(shownSectionKey, shownInstance);
        hideOnlyLayout = false;
        SectionInstances.setAdded(i, inst, false);
        BuildSectionControls(true, -1);
        shownInstance = shownInstance - 1;
        LayoutSection(shownSectionKey, shownInstance);
        DocumentModified = true;
        ЗаголовокОкна();
        setStatusText(kDeletedStatus);
    }
    SelectTab(lastTabOfKey(shownSectionKey), !interactive);
}

void Form1::очиститьВкладку(const QString& vk, int rr)
{
    // The document is emptied; a control on show follows.
    m_document.clearInstance(НомерРаздела(vk), rr);
}

void Form1::ОчиститьТаблицу(QWidget* grid)
{
    ClearGridToOneRow(grid);
}

void Form1::PromptAddOptionalSection(int section, int instance)
{
    if (instance < 1)
        instance = 1;
    if (SectionInstances.added(section, instance))
        return;
    if (AskToAddOptionalSection())
        ДобавитьРаздел(QString(), false);
}
