#pragma once
// The main window exactly as start-up builds it (every installer start-up
// runs, no stand-in services), loaded on a fresh program folder, with the
// helpers its tests share to reach fields and tabs as a user does.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

#include "app/startup.h"
#include "definition/document_definition.h"
#include "editor/fields/main_field_workers.h"
#include "editor/windows/document_services.h"
#include "editor/windows/form1.h"
#include "platform/app_settings.h"
#include "support/fresh_program.h"

struct StartupWindowTest : ::testing::Test {
    void SetUp() override
    {
        StartWithFreshProgramFolder();
        SaveAppSetting("Settings", "ShowOnStart", "0");  // no tips when a test shows the window
        window = CreateMainWindow(def);
        window->resize(1200, 900);
        window->Form_Load();
    }
    void TearDown() override
    {
        SetDocumentSaveChooser(nullptr);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form1& w() { return *window; }
    int section(const QString& key) const { return int(def.Sections.SectionKey.indexOf(key)); }
    void selectTabOf(const QString& key, int instance = 1)
    {
        for (int t = 0; t < w().TS1->count(); ++t)
            if (w().TS1->tabData(t).toString() == key && w().tabInstance(t) == instance)
                w().SelectTab(t, true);
    }
    void menu(const char* button, const char* item) { w().Toolbar1_ButtonMenuClick(button, 1, item); }
    // The control of a field; an instance whose controls are not on show is
    // shown first (a section's controls exist for one instance at a time).
    QWidget* reach(int instance, int row)
    {
        if (!w().Элемент(ElementNumber(instance, row), 0).control)
            selectTabOf(def.Fields[size_t(row)].SectionKey, instance);
        return w().Элемент(ElementNumber(instance, row), 0).control;
    }
    // The first field of a section that the user can type in (a text box or
    // an editable combo box).
    int textRow(const QString& key)
    {
        for (int r = 0; r < int(def.Fields.size()); ++r) {
            const FieldDefinition& f = def.Fields[size_t(r)];
            QWidget* control = f.SectionKey == key ? reach(1, r) : nullptr;
            const auto* line = qobject_cast<QLineEdit*>(control);
            const auto* combo = qobject_cast<QComboBox*>(control);
            if (f.SectionKey == key && !f.Caption.trimmed().isEmpty() && control && control->isEnabled()
                && ((line && !line->isReadOnly()) || (combo && combo->isEditable())))
                return r;
        }
        return -1;
    }
    void setField(int instance, int row, const QString& text) { SetFieldControlText(reach(instance, row), text); }
    QString fieldText(int instance, int row) { return FieldControlText(reach(instance, row)); }
    // Scrolls the shown instance until the field's control is on screen.
    QWidget* scrollTo(int instance, int row)
    {
        QWidget* control = w().Элемент(ElementNumber(instance, row), 0).control;
        for (int v = w().VS1->minimum(); control && !control->isVisible() && v <= w().VS1->maximum(); ++v)
            w().VS1->setValue(v);
        return control;
    }
    // Scrolls the field's control on screen, then focuses it.
    void focusField(int instance, int row)
    {
        QWidget* control = scrollTo(instance, row);
        ASSERT_TRUE(control && control->isVisible());
        QApplication::processEvents();
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
};
