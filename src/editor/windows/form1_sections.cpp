// Form1: adding, deleting and emptying section instances.
#include <QTabBar>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_commands.h"
#include "platform/app_settings.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

using namespace Form1Texts;

// The screen object keeps the tab layout, so the question is passed to it.
int Form1::lastTabOfKey(const QString& key) const { return m_screen->lastTabOfKey(key); }

void Form1::SelectTab(int index, bool suppressPrompt)
{
    // An index outside the tab strip does nothing.
    if (index < 0 || index >= TS1->count())
        return;
    // The flag is saved and put back afterwards, so a quiet call does not leave prompts suppressed
    // and a caller's own suppression is kept when suppressPrompt is false.
    const bool before = SuppressAddSectionPrompt;
    if (suppressPrompt)
        SuppressAddSectionPrompt = true;
    // When the tab is already current, setCurrentIndex would change nothing, so TS1_Click is
    // called directly; otherwise the signal is blocked so TS1_Click runs exactly once, here, while
    // the flag is in force.
    if (TS1->currentIndex() == index) {
        TS1_Click();
    } else {
        const QSignalBlocker block(TS1);
        TS1->setCurrentIndex(index);
        TS1_Click();
    }
    SuppressAddSectionPrompt = before;
}

namespace {
// The main window as adding and deleting instances see it.
class Form1Sections final : public SectionInstanceWindow {
public:
    explicit Form1Sections(Form1& form) : m_form(form) {}
    QTabBar* tabStrip() const override { return m_form.TS1; }
    SectionInstanceTable& instanceTable() override { return SectionInstances; }
    const SectionList& sectionList() const override { return m_form.definition().Sections; }
    bool dialogRules() const override { return false; }
    void selectTab(int tab, bool quiet) override { m_form.SelectTab(tab, quiet); }
    QString shownKey() const override { return m_form.shownSectionKey; }
    // These return references, so the shared add and delete code changes the window's own fields.
    int& shownInstance() override { return m_form.shownInstance; }
    void layoutShown() override { m_form.LayoutSection(m_form.shownSectionKey, m_form.shownInstance); }
    bool& hideOnlyFlag() override { return m_form.hideOnlyLayout; }
    bool& showNotAddedFlag() override { return m_form.layoutNonAddedInstances; }
    void buildNewest(int section) override { m_form.BuildSectionControls(true, section); }
    void loadNewestLists(int section) override
    {
        // The service is optional; when nobody filled it, the lists are not loaded.
        if (m_form.services().loadFieldLists)
            m_form.services().loadFieldLists(true, section);
    }
    // A new instance gets its default values in the document.
    void instanceAdded(int section, int instance) override { m_form.document().fillDefaults(section, instance); }
    void clearInstance(const QString& key, int instance) override { m_form.очиститьВкладку(key, instance); }
    void markModified() override
    {
        // The shared modified flag is set before the title is redrawn, so the title shows the
        // change.
        DocumentModified = true;
        m_form.ЗаголовокОкна();
    }
    void setStatusText(const QString& text) override { m_form.setStatusText(text); }

private:
    Form1& m_form;
};
}  // namespace

void Form1::ДобавитьРаздел(QString dirt, bool withoutQuast)
{
    // A fresh adapter is made for each call; it holds only a reference to this window.
    Form1Sections sections(*this);
    AddSectionInstance(sections, dirt, withoutQuast);
}

void Form1::DeleteSectionInstance(const QString& key)
{
    Form1Sections sections(*this);
    ::DeleteSectionInstance(sections, key);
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
    // An instance number below 1 is taken as the first instance.
    if (instance < 1)
        instance = 1;
    // No question is asked for an instance that is already added.
    if (SectionInstances.added(section, instance))
        return;
    // The empty key makes the add act on the section of the selected tab.
    if (AskToAddOptionalSection())
        ДобавитьРаздел(QString(), false);
}
