#pragma once
// Sub-record kinds of the tests' own tables, and a main window built as
// start-up builds it that owns the dialogs the tests open through the
// program's own dialog services.
#include "support/qt_printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/asker.h"
#include "app/shared_state.h"
#include "app/startup.h"
#include "app/utilities/text_helpers.h"
#include "definition/document_definition.h"
#include "editor/fields/main_field_workers.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "support/fresh_program.h"
#include "support/second_editor_fixture.h"

// One row of a table-column table: the values given, the rest of its 11
// columns empty.
inline QString ColumnTableRow(const QStringList& values)
{
    QStringList v(11);
    for (int i = 0; i < values.size() && i < v.size(); ++i)
        v[i] = values[i];
    return v.join(QLatin1Char('\'')) + QLatin1Char('\'');
}

// Dictionary rows: name, code, text, display flag.
inline QString DictionaryTableRow(const QStringList& values)
{
    QStringList v(4);
    for (int i = 0; i < values.size() && i < v.size(); ++i)
        v[i] = values[i];
    return v.join(QLatin1Char('\'')) + QLatin1Char('\'');
}

// The field of a one-field kind: section = key's first step.
struct KindField {
    KindField(QString kind_ = {}, QString lines_ = QStringLiteral("1"), QString mode_ = {}, QString required_ = {},
              QString maxLength_ = {}, QString dictionary_ = {})
        : kind(std::move(kind_)), lines(std::move(lines_)), mode(std::move(mode_)), required(std::move(required_)),
          maxLength(std::move(maxLength_)), dictionary(std::move(dictionary_))
    {
    }
    QString kind;
    QString lines;
    QString mode;
    QString required;
    QString maxLength;
    QString dictionary;
};

// The test kinds added to the program's own tables (which define none):
// - "TestDoc": a document with its number, a structured value of the nested
//   kind "TestApplied" and its display field, an address ("Адрес05") with its
//   display field, a multi-line note, a highlighted summary, and a table
//   "TestDoc/Rows" whose kind-20 cells open "TestApplied" for their row (its
//   widths, as in the program's own tables, leave room for the number column);
// - "TestApplied": the nested kind;
// - one kind per field kind: "K" + a name, holding the one field "K…/Value".
inline SecondEditorSource DialogTestKinds(const QList<QPair<QString, KindField>>& oneFieldKinds = {})
{
    SecondEditorSource s = ProgramSecondEditorSource();
    AddSubRecordKind(s, QStringLiteral("TestDoc"), QStringLiteral("Тестовый документ"), QStringLiteral("Документ"));
    AddSubRecordKind(s, QStringLiteral("TestApplied"), QStringLiteral("Приложение"), QStringLiteral("Приложение"));
    const auto row = FieldTableRow;
    s.FieldTable += row({"TestDoc", "TestDoc/Number", "! Номер документа", "", "Текст", "1", "", "", "", "1", "", "20"})
                    + row({"TestDoc", "TestDoc/TestApplied", "", "", "Исправить", "1", "", "", "", "", "", "",
                           "TestApplied"})
                    + row({"TestDoc", "TestDoc/AppliedText", "Приложение", "", "Текст", "1", "", "1", "", "", "", "",
                           "TestDoc/TestApplied"})
                    + row({"TestDoc", "TestDoc/Location", "", "", "Исправить", "1", "", "", "", "", "", "", "Адрес05"})
                    + row({"TestDoc", "TestDoc/LocationText", "Адрес", "", "Текст", "1", "", "1", "", "", "", "",
                           "TestDoc/Location"})
                    + row({"TestDoc", "TestDoc/Note", "Примечание", "", "Текст", "3"})
                    + row({"TestDoc", "", "", "", "Разделитель", "1"})
                    + row({"TestDoc", "TestDoc/Summary", "Сводка", "", "Текст", "2", "1"})
                    + row({"TestDoc", "TestDoc/Rows", "Строки", "", "Таблица", "4", "", "", "", "", "1"})
                    + row({"TestApplied", "TestApplied/Number", "! Номер", "", "Текст", "1", "", "", "", "1", "", "20"})
                    + row({"TestApplied", "TestApplied/Name", "Наименование", "", "Текст", "1"});
    const auto column = ColumnTableRow;
    s.ColumnTable += column({"TestDoc", "TestDoc/Rows", "TestDoc/Rows/Row/Number", "Номер", "15", "", "", "10"})
                     + column({"TestDoc", "TestDoc/Rows", "TestDoc/Rows/Row/Unit", "Единица", "15", "10"})
                     + column({"TestDoc", "TestDoc/Rows", "TestDoc/Rows/Row/Style", "Тип точки", "15", "1"})
                     + column({"TestDoc", "TestDoc/Rows", "NotXML_TestDoc/Rows/Row/TestApplied/XMLText",
                               "Приложение", "40", "20", "", "", "TestApplied"})
                     + column({"TestDoc", "TestDoc/Rows", "TestDoc/Rows/Row/TestApplied", "Приложение", "0", "", "",
                               "", "NotXML_TestDoc/Rows/Row/TestApplied/XMLText"});
    for (const auto& [name, f] : oneFieldKinds) {
        AddSubRecordKind(s, name, name, name);
        s.FieldTable += row({name, name + QStringLiteral("/Value"), QStringLiteral("Значение"), QString(), f.kind,
                             f.lines, QString(), f.mode, QString(), f.required, QString(), f.maxLength, f.dictionary});
    }
    const auto entry = DictionaryTableRow;
    s.DictionaryTable += entry({"dTestKind", "01", "Паспорт"}) + entry({"dTestKind", "02", "Договор"})
                         + entry({"dTestKind", "03", "Акт"});
    for (int k = 1; k <= 9; ++k)
        s.DictionaryTable += entry({"dTestLong", QStringLiteral("%1").arg(k, 2, 10, QChar('0')),
                                    QStringLiteral("Вид %1").arg(k)});
    return s;
}

// What a field control shows: texts as typed, a check box "1" or "0", a date
// as dd.MM.yyyy.
inline QString ShownValue(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(w))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(w))
        return date->date().toString(QStringLiteral("dd.MM.yyyy"));
    return FieldControlText(w);
}

// The main window as start-up builds it, with its document loaded, and the
// dialogs the tests open over the test kinds with the program's own dialog
// services.
struct DialogOverMainWindow : ::testing::Test {
    void SetUp() override
    {
        StartWithFreshProgramFolder();
        SaveAppSetting("Settings", "ShowOnStart", "0");
        SaveAppSetting("User", "QNewPart", "1");
        DialogAccepted = false;
        SuppressSubDocFieldEvents = false;
        CopyList.clear();
        main = CreateMainWindow(def);
        main->resize(1200, 900);
        main->Form_Load();
        DocumentModified = false;
    }
    void TearDown() override
    {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window's field of a key (instance 1).
    int mainField(const char* key) const { return def.НомерЗакладки(QString::fromUtf8(key)); }

    // A dialog of `kind` as an edit command opens one, owned by the main
    // window's field `qMain` (its display field `kMain`), shown modelessly so
    // that the test can drive it.
    std::unique_ptr<frmMDMulti> open(const QString& kind, int qMain, int kMain, const SecondEditorSource& source)
    {
        auto d = std::make_unique<frmMDMulti>(main.get());
        d->source = source;
        d->rejim = 0;
        d->sRVers = kind;
        d->formname = kind;
        d->qMain = qMain;
        d->kMain = kMain;
        d->rowMain = -1;
        d->isOwner = SqueezeSpaces(main->windowTitle());
        d->Form_Load();
        d->resize(1000, 800);
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> main;
};

// Answers the program's questions by the start of their text (OK to any
// other) and records every text it was asked. Installs itself for its life.
class AnswerByText final : public Asker {
public:
    explicit AnswerByText(QList<QPair<QString, int>> rules = {}) : m_rules(std::move(rules))
    {
        m_previous = SetAsker(this);
    }
    ~AnswerByText() override { SetAsker(m_previous); }
    int ask(const QString& text, int, const QString&) override
    {
        texts << text;
        for (const auto& [start, answer] : m_rules)
            if (text.startsWith(start))
                return answer;
        return Msg::Ok;
    }
    QStringList texts;

private:
    QList<QPair<QString, int>> m_rules;
    Asker* m_previous = nullptr;
};

// The program's usual answers in these tests: go on saving, keep the
// protocol closed, copy no image.
inline QList<QPair<QString, int>> SaveAnswers()
{
    return {{QStringLiteral("При сохранении в введенных данных обнаружены критические ошибки"), Msg::Cancel},
            {QStringLiteral("Копировать файл изображения"), Msg::No},
            {QStringLiteral("Не заполнено обязательное поле для печатного документа"), Msg::Yes}};
}

// Typing as a user types: the field takes the focus, each character is
// keyed in (Cyrillic too, which QTest::keyClicks does not key).
inline void TypeInto(QWidget* control, const QString& text)
{
    control->setFocus();
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : control;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            QTest::keyClick(target, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}
