#pragma once
// An in-memory main window for the importers: tabs of section instances,
// field values by element number, non-empty grids, the status texts and the
// closing steps, with a scripted parcel selection window.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "definition/document_definition.h"
#include "xmlimport/import_target.h"

class FakeTarget : public ImportTarget {
public:
    struct Tab {
        QString key;
        int instance = 1;
    };

    DocumentDefinition def;
    std::vector<Tab> tabs;
    int selected = 0;
    std::set<std::pair<int, int>> added;  // (section, instance)
    std::map<int, QString> values;
    std::set<int> filledGrids;
    QStringList statuses;
    bool modified = true;
    int finished = 0;
    int hides = 0;
    int repaints = 0;
    int selections = 0;
    int maxTabs = 255;
    // Plays the selection window; by default it accepts what it was given
    // with every entry chosen (see ChooseAll in the tests).
    std::function<void()> onSelection;

    // Adds a section with its field keys, kinds and import paths.
    struct FieldSpec {
        FieldSpec(QString k, QString kd = QStringLiteral("Текст"), int c = -1, QString p = {})
            : key(std::move(k)), kind(std::move(kd)), column(c), path(std::move(p))
        {
        }
        QString key;
        QString kind;
        int column;  // import column index 0..5, -1 for none
        QString path;
    };
    int addSectionDefinition(const QString& key, const QString& tabName, bool several,
                             const std::vector<FieldSpec>& fields)
    {
        def.Sections.SectionKey.append(key);
        def.Sections.SectionTitle.append(tabName);
        def.Sections.TabName.append(tabName);
        def.Sections.Mandatory.append(false);
        def.Sections.SeveralInstances.append(several);
        def.Sections.TakesCoordinates.append(false);
        for (const FieldSpec& f : fields) {
            FieldDefinition row;
            row.SectionKey = key;
            row.FieldKey = f.key;
            row.Kind = f.kind;
            if (f.column >= 0)
                row.ImportPath[size_t(f.column)] = f.path;
            def.Fields.push_back(row);
        }
        return def.Sections.size() - 1;
    }
    void addDictionaryRow(const QString& name, const QString& code, const QString& text)
    {
        def.Dictionaries.push_back({name, code, text, QString()});
    }
    // Opens a tab of an instance (added to the document) and selects it.
    void openTab(const QString& key, int instance = 1, bool add = true)
    {
        tabs.push_back({key, instance});
        selected = int(tabs.size()) - 1;
        if (add)
            added.insert({def.НомерРаздела(key), instance});
    }
    QString valueOf(const QString& key, int instance = 1) const
    {
        const int row = def.НомерЗакладки(key);
        const auto it = values.find(ElementNumber(instance, row));
        return it == values.end() ? QString() : it->second;
    }
    void setValueOf(const QString& key, const QString& value, int instance = 1)
    {
        values[ElementNumber(instance, def.НомерЗакладки(key))] = value;
    }

    // --- ImportTarget
    DocumentDefinition& definition() override { return def; }
    QString selectedTabKey() const override { return tabs.at(size_t(selected)).key; }
    QString selectedTabCaption() const override
    {
        const Tab& t = tabs.at(size_t(selected));
        const int s = const_cast<DocumentDefinition&>(def).НомерРаздела(t.key);
        const QString name = s >= 0 ? def.Sections.TabName[s] : t.key;
        return t.instance > 1 ? QStringLiteral("%1 (%2)").arg(name).arg(t.instance) : name;
    }
    int tabCount() const override { return int(tabs.size()); }
    bool isInstanceAdded(int section, int instance) const override
    {
        return added.count({section, instance}) > 0;
    }
    int instanceCount(int section) const override
    {
        int last = 0;
        for (const auto& [sec, inst] : added)
            if (sec == section)
                last = std::max(last, inst);
        return last;
    }
    // As the main window: the selected tab's instance when it is not in the
    // document yet, else a new one after the last.
    bool addSection(bool) override
    {
        const Tab tab = tabs.at(size_t(selected));
        const int s = def.НомерРаздела(tab.key);
        if (int(tabs.size()) >= maxTabs)
            return false;
        if (!isInstanceAdded(s, tab.instance)) {
            added.insert({s, tab.instance});
            return true;
        }
        if (!def.Sections.SeveralInstances[s])
            return false;
        openTab(tab.key, instanceCount(s) + 1);
        return true;
    }
    void clearInstance(const QString& key, int instance) override
    {
        for (int r = 0; r < int(def.Fields.size()); ++r)
            if (def.Fields[size_t(r)].SectionKey == key) {
                values.erase(ElementNumber(instance, r));
                filledGrids.erase(ElementNumber(instance, r));
            }
    }
    QString value(int element) const override
    {
        const auto it = values.find(element);
        return it == values.end() ? QString() : it->second;
    }
    bool isGridEmpty(int element) const override { return filledGrids.count(element) == 0; }
    void setValue(int element, const QString& text) override { values[element] = text; }
    void hideCellEditors() override { ++hides; }
    void setStatusText(const QString& text) override { statuses.append(text); }
    void repaint() override { ++repaints; }
    void setDocumentModified(bool m) override { modified = m; }
    void refreshTitleAndRecentFiles() override { ++finished; }
    void showParcelSelection() override
    {
        ++selections;
        if (onSelection)
            onSelection();
    }
};
