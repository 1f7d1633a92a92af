#pragma once
#include <QString>

class QTabBar;
class SectionInstanceTable;
struct SectionList;

// What adding and deleting a section instance need of an editor window: the
// main window over its document, the settings and sub-record dialog over its
// own instance table.
class SectionInstanceWindow {
public:
    virtual ~SectionInstanceWindow() = default;
    virtual QTabBar* tabStrip() const = 0;
    virtual SectionInstanceTable& instanceTable() = 0;
    virtual const SectionList& sectionList() const = 0;
    // The dialog: the instance added is always the selected tab's, and the
    // tab selections of the commands offer to add what they select.
    virtual bool dialogRules() const = 0;

    // Selects a tab (the tab switch runs); `quiet` keeps it from offering to
    // add the instance it shows.
    virtual void selectTab(int tab, bool quiet) = 0;
    // The instance on show, its layout, and the layout's switches: take the
    // instance off the screen, show an instance that is not added.
    virtual QString shownKey() const = 0;
    virtual int& shownInstance() = 0;
    virtual void layoutShown() = 0;
    virtual bool& hideOnlyFlag() = 0;
    virtual bool& showNotAddedFlag() = 0;
    // BuildSectionControls(true, section): the newest instance's controls
    // (none for -1) and the tabs rebuilt; ОткрытьСписки(true, section).
    virtual void buildNewest(int section) = 0;
    virtual void loadNewestLists(int section) = 0;
    // A new instance takes its fields' defaults (the main window's document).
    virtual void instanceAdded(int section, int instance) = 0;
    // очиститьВкладку: empties the fields of an instance.
    virtual void clearInstance(const QString& key, int instance) = 0;
    // The modified flag and the title that shows it.
    virtual void markModified() = 0;
    virtual void setStatusText(const QString& text) = 0;
};

// `ДобавитьРаздел`: adds an instance of the section `dirt` ("" the section of
// the selected tab); `withoutQuast` marks the program's own add, which
// keeps quiet about the tab limit.
void AddSectionInstance(SectionInstanceWindow& window, QString dirt, bool withoutQuast);
// `DeleteSectionInstance`: "" deletes the selected tab's instance after the
// question; a key deletes the last tab of that section without questions.
void DeleteSectionInstance(SectionInstanceWindow& window, const QString& key);
