/*
 * Drives a real Form1 end to end. After the form loads and the copy-fields service is installed,
 * another Участки instance is added. A one-line plain text field is filled on instance 1, and the
 * same field of instance 2 takes focus. copyFrom(false) is then expected to copy the text without
 * any question and to set DocumentModified. The modal list picker is answered from a zero-delay
 * timer.
 */
#include <QApplication>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "dialogs/list_picker_window.h"
#include "editor/commands/copy_fields_window.h"
#include "editor/fields/main_field_workers.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"
#include "support/scripted_asker.h"

TEST(CopyFieldsWindow, CopiesTheFocusedFieldFromThePickedInstance)
{
    // SectionInstances is shared state, so it is cleared to keep instances from earlier tests out
    // of this one.
    SectionInstances.clear();
    DocumentDefinition def;
    Form1 window(def);
    window.resize(1200, 900);
    window.Form_Load();
    InstallCopyFieldsService(window);
    window.show();
    window.ДобавитьРаздел(QStringLiteral("Участки"), true);
    QApplication::processEvents();

    int row = -1;
    for (int r = 0; r < int(def.Fields.size()) && row < 0; ++r)
        if (def.Fields[size_t(r)].SectionKey == QStringLiteral("Участки") && def.Fields[size_t(r)].Kind == QStringLiteral("Текст")
            && def.Fields[size_t(r)].Mode.isEmpty() && def.Fields[size_t(r)].Lines.trimmed() == QStringLiteral("1"))
            row = r;
    // The matching row of instance 2 is then element 1000 + row.
    ASSERT_GE(row, 0);
    // The controls of an instance exist while its tab is shown.
    const auto show = [&window](int instance) {
        for (int t = 0; t < window.TS1->count(); ++t)
            if (window.TS1->tabData(t).toString() == QStringLiteral("Участки") && window.tabInstance(t) == instance)
                window.SelectTab(t, true);
    };
    show(1);
    SetFieldControlText(window.Элемент(row, 0).control, QStringLiteral("из первого"));
    show(2);
    QWidget* target = window.Элемент(1000 + row, 0).control;
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QApplication::processEvents();

    // copyFrom blocks while the picker is modal; a zero-delay timer fires inside that modal loop
    // and presses bPrint_Click. The expected text shows that this accepts the one offered
    // instance.
    QTimer::singleShot(0, [] {
        auto* picker = dynamic_cast<frmInput*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        picker->bPrint_Click();
    });
    // Cleared first so the assertion shows the copy itself set the flag.
    DocumentModified = false;
    ScriptedAsker asker;
    window.services().copyFrom(false);
    EXPECT_EQ(FieldControlText(target), QStringLiteral("из первого"));
    EXPECT_TRUE(DocumentModified);
    EXPECT_TRUE(asker.texts.isEmpty());
}
