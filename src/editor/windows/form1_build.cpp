// Form1: creating and preparing the field controls of section instances, the
// grid columns and the tab strip; the window side of a document reset.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>

#include "dictionary/classifier_combo.h"
#include "document/definition_layout.h"
#include "document/texts.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

void Form1::createScreen()
{
    ScreenTables t{&m_def.Fields, &m_def.Columns, &m_def.Sections, &m_def.SectionFirstField, &SectionInstances,
                   [this](const QString& key) { return m_def.НомерРаздела(key); },
                   [this](const QString& key) { return m_def.НомерНачальныйТаблицы(key, false); },
                   [this](int element) { return m_def.CalculatedValues.value(element); }};
    m_screen = std::make_unique<SectionScreen>(std::move(t), ScreenRules::MainWindow, Frame1, m_client, TS1);
    m_screen->setOneSetPerSection(true);
    m_screen->instanceBound = [this](int section, int instance) { showInstance(section, instance); };
    m_document.changed = [this](int element) { showModelChange(element); };
    m_document.cellChanged = [this](int element, int row, int column) { showCellChange(element, row, column); };
    m_screen->controlCreated = [this](QWidget* control, int element) {
        // The document hears of a change before the field's own events run.
        bindControl(control);
        if (m_services.controlCreated)
            m_services.controlCreated(control, element);
    };
    m_screen->fillCombo = [this](QComboBox* combo, const QString& dictionary) {
        FillClassifierCombo(combo, m_def.Dictionaries, dictionary, QString());
    };
    m_screen->keepColumnWidths = [this] {
        return settingValue(QStringLiteral("МПШиринаГраф")) == DocTexts::kTicked;
    };
}

void Form1::BuildSectionControls(bool newestOnly, int section)
{
    {
        // Setting up the controls (the ones a reset keeps too) is no change
        // of the document; they take its values when given to an instance.
        const bool showing = m_showing;
        m_showing = true;
        m_screen->build(newestOnly, section, innerWidth() - 400 - 575);
        m_showing = showing;
    }
    if (m_services.loadFieldLists)
        m_services.loadFieldLists(newestOnly, section);
    if (!newestOnly && m_services.loadColumnLists)
        m_services.loadColumnLists();
}

void Form1::ResetSectionScreens()
{
    m_screen->reset();
    for (auto& row : m_scrollPositions)
        for (int& p : row)
            p = 0;
    // An empty document: the mandatory sections with their first instance.
    LoadDocumentContent(ResetContent(LayoutFromDefinition(m_def)));
    hideCellEditors();
    m_screen->resetTabs();
}

void Form1::hideCellEditors()
{
    if (m_services.hideCellEditors)
        m_services.hideCellEditors();
    m_screen->hideColumnCombos();
}

QComboBox* Form1::CmT(int columnRow) const { return m_screen->columnCombo(columnRow); }

QList<QWidget*> Form1::tabOrder() const { return m_screen->tabOrder(); }
