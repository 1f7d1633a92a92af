/*
 * Fills in a document number and date on a main window built with default services, then presses
 * the export button. The test checks the one message shown, the exported file's name and the
 * values written into its XML.
 */
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "editor/windows/window_state.h"
#include "editor/windows/form1.h"
#include "editor/windows/main_window_services.h"
#include "platform/xml_document.h"
#include "support/scripted_asker.h"
#include "xmlexport/form1_export.h"

namespace {
// Sets the field's text whether its control is a one-line or a many-line text box, and fails the
// test for any other control.
void SetFieldText(Form1& w, const QString& key, const QString& text)
{
    QWidget* control = w.Элемент(w.НомерЗакладки(key), 0).control;
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        e->setPlainText(text);
    else
        ADD_FAILURE() << "no text control for " << key.toStdString();
}
}  // namespace

TEST(Form1Export, TheExportButtonWritesTheShownDocument)
{
    // These globals outlive a window, so they are reset before this window is built.
    SectionInstances.clear();
    DocumentModified = false;
    DocumentDefinition def;
    Form1 w(def, MainWindowServices());
    w.Form_Load();
    SetFieldText(w, QStringLiteral("ТИТНомДок"), QStringLiteral("12"));
    SetFieldText(w, QStringLiteral("ТИТДатДок"), QStringLiteral("31.12.2015"));

    ScriptedAsker asker;
    w.Toolbar1_ButtonClick(QStringLiteral("keyV"));

    // The single message must name the exported path and carry an error count.
    ASSERT_EQ(asker.texts.size(), 1);
    const auto* pathField =
        qobject_cast<QLineEdit*>(w.Элемент(w.НомерЗакладки(QStringLiteral("XMLПутьКФайлу")), 0).control);
    ASSERT_NE(pathField, nullptr);
    const QString path = pathField->text();
    EXPECT_TRUE(asker.texts[0].contains(path)) << asker.texts[0].toStdString();
    EXPECT_TRUE(asker.texts[0].contains(QStringLiteral("Ошибок: "))) << asker.texts[0].toStdString();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("KAISToGKN_"))) << path.toStdString();

    xml::Document saved;
    ASSERT_TRUE(saved.loadFile(path)) << path.toStdString();
    const xml::Node number = saved.selectSingleNode(QStringLiteral("KAISToGKN/Title/DocI5:Number"));
    EXPECT_EQ(number.text(), QStringLiteral("12"));
    // The date typed as 31.12.2015 is written in ISO form.
    EXPECT_EQ(saved.selectSingleNode(QStringLiteral("KAISToGKN/Title/DocI5:Date")).text(), QStringLiteral("2015-12-31"));
}
