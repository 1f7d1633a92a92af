/*
 * Tests SaveSubDocumentToOwner, AskSaveSubDocument and CheckPrintConsistency against a
 * FakeSubDocument and a FakeHost. FakeHost records each SaveHost call instead of acting on it.
 * Each test builds a fresh Fixture, fills values, runs a save and then checks what the host was
 * asked. It also checks which statuses, fragments, summaries and settings reached the host, and
 * whether SaveRun::closeAfter stayed true. Answers to questions come from a queue, so
 * multi-question flows can be scripted. The protocol checks read the global ProtocolText,
 * ProtocolWarningCount and the saved protocol file, which makes these tests depend on shared
 * state.
 */
#include <gtest/gtest.h>

#include <QMap>

#include <deque>

#include "app/asker.h"
#include "document/text_file.h"
#include "fake_sub_document.h"
#include "subdocument/sub_document_save.h"
#include "subdocument/texts.h"
#include "xmlexport/protocol.h"

namespace {

// A SaveHost whose behaviour is set through public fields (settings mode, whether the owner is the
// main window, the store failure text) and whose outputs are collected into lists for the
// assertions.
class FakeHost : public SaveHost {
public:
    bool settings = false;
    bool mainOwner = true;
    int kind = 0;
    std::deque<int> answers;  // answers to the questions, in order; OK/Yes when none is left
    QStringList asked, statuses, stored, printed, summaries;
    QMap<QString, QString> settingsStore;
    int protocolShown = 0;
    bool saved = false, accepted = false, lists = false;
    QString failStore;

    bool settingsMode() const override { return settings; }
    QString formname() const override { return QStringLiteral("Сведения"); }
    bool ownerIsMainWindow() const override { return mainOwner; }
    bool fourDeclarantKinds() const override { return false; }
    int declarantKind() const override { return kind; }
    // Logs the text, then returns the next queued answer. Once the queue is empty, it returns Yes
    // when the low three bits of style equal Msg::YesNo and Ok otherwise, so an unscripted run
    // says yes to everything.
    int ask(const QString& text, int style) override {
        asked << text;
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        return (style & 7) == Msg::YesNo ? Msg::Yes : Msg::Ok;
    }
    void setStatus(const QString& text) override { statuses << text; }
    void showProtocol() override { ++protocolShown; }
    void storeSetting(const QString& key, const QString& value) override { settingsStore[key] = value; }
    // Records the call as key=value. In the fixture, the print field keyed NotXML_Name arrives
    // here as Name, so filling it with п yields "Name=п".
    QString writePrintFieldToOwner(const QString& ownKey, const QString& value) override {
        printed << ownKey + QLatin1Char('=') + value;
        return {};
    }
    // Returns failStore, which is empty by default. StoreFailureIsReported sets it to a text and
    // expects that text to appear in the failure message, so a non-empty return is what the save
    // treats as a failed store.
    QString storeFragment(const QString& text) override {
        stored << text;
        return failStore;
    }
    // The section comes from the electronic key: the key S/Name gives "S:stored" or "S:empty".
    QString writeSummary(const QString& section, bool fragmentStored) override {
        summaries << section + (fragmentStored ? QStringLiteral(":stored") : QStringLiteral(":empty"));
        return {};
    }
    // A completed save also counts as accepted, which QuestionOnClosing relies on.
    void markSaved() override { saved = accepted = true; }
    void markAccepted() override { accepted = true; }
    void saveListFiles() override { lists = true; }
};

// Holds one print-only field (NotXML_ prefix, label Печать) and one electronic field S/Name.
// closeAfter starts true, so each test can see whether a stopped save cleared it.
struct Fixture {
    FakeSubDocument doc;
    FakeHost host;
    SaveRun run;
    int print = -1, electronic = -1;
    Fixture() {
        print = doc.addField(Field(QStringLiteral("NotXML_Name"), QStringLiteral("Текст"), QStringLiteral("Печать")));
        electronic = doc.addField(Field(QStringLiteral("S/Name")));
        run.closeAfter = true;
    }
    bool save() { return SaveSubDocumentToOwner(doc, host, run); }
};

// With both fields empty, the save asks nothing, stores one empty fragment and still reports
// success and saves the list files.
TEST(SubDocumentSave, NothingFilledStoresEmpty) {
    Fixture f;
    EXPECT_TRUE(f.save());
    EXPECT_TRUE(f.host.asked.isEmpty());
    EXPECT_EQ(f.host.stored, QStringList{QString()});
    EXPECT_EQ(f.host.summaries, QStringList{QStringLiteral("S:empty")});
    EXPECT_EQ(f.host.statuses.last(), SubDocText::SavedOk);
    EXPECT_TRUE(f.host.saved);
    EXPECT_TRUE(f.run.closeAfter);
    EXPECT_TRUE(f.host.lists);
}

TEST(SubDocumentSave, PrintAndElectronicOutcomes) {
    {  // only print filled, owner a dialog: refused
        Fixture f;
        // The owner is a dialog, so print-only data is refused outright: one message, nothing
        // stored, closeAfter cleared and no list files.
        f.host.mainOwner = false;
        f.doc.values[f.print] = QStringLiteral("п");
        EXPECT_FALSE(f.save());
        EXPECT_EQ(f.host.asked, QStringList{SubDocText::NoElectronicRefused});
        EXPECT_TRUE(f.host.stored.isEmpty());
        EXPECT_FALSE(f.run.closeAfter);
        EXPECT_FALSE(f.host.lists);
    }
    {  // only print filled, owner the main window, OK: "" stored, print field written back
        Fixture f;
        f.doc.values[f.print] = QStringLiteral("п");
        EXPECT_TRUE(f.save());
        EXPECT_EQ(f.host.asked, QStringList{SubDocText::NoElectronicQuestion});
        EXPECT_EQ(f.host.stored, QStringList{QString()});
        EXPECT_EQ(f.host.printed, QStringList{QStringLiteral("Name=п")});
    }
    {  // print empty, electronic filled, Yes: the print field is marked and the fragment stored
        Fixture f;
        f.doc.values[f.electronic] = QStringLiteral("e");
        EXPECT_TRUE(f.save());
        // The question is built from the intro, the print field's label in quotes, and the ending.
        EXPECT_EQ(f.host.asked.value(0), SubDocText::PrintFieldQuestionIntro + QStringLiteral("\"Печать\"") +
                                             SubDocText::PrintFieldQuestionEnd);
        // After the default Yes, the empty print field receives the PrintFieldAdded text, and the
        // electronic value is stored as a fragment rooted at S.
        EXPECT_EQ(f.doc.values.value(f.print), SubDocText::PrintFieldAdded);
        EXPECT_EQ(f.host.stored, QStringList{QStringLiteral("<S><Name>e</Name></S>")});
        EXPECT_EQ(f.host.summaries, QStringList{QStringLiteral("S:stored")});
    }
    {  // the same, answer No: stopped
        Fixture f;
        f.doc.values[f.electronic] = QStringLiteral("e");
        // Answering No to the print-field question ends the save before anything is stored.
        f.host.answers = {Msg::No};
        EXPECT_FALSE(f.save());
        EXPECT_EQ(f.host.statuses.last(), SubDocText::SaveNotDone);
        EXPECT_TRUE(f.host.stored.isEmpty());
        EXPECT_FALSE(f.run.closeAfter);
    }
}

TEST(SubDocumentSave, ErrorsAndWarningsStop) {
    {  // a validation error: totals, the question, the protocol on OK, nothing stored
        Fixture f;
        f.doc.values[f.print] = QStringLiteral("п");
        // A length limit of 1 with the two-character value ee gives exactly one error.
        f.doc.fields[size_t(f.electronic)].lengthRule = QStringLiteral("1");
        f.doc.values[f.electronic] = QStringLiteral("ee");
        EXPECT_FALSE(f.save());
        EXPECT_EQ(f.host.asked.last(), SubDocText::CriticalErrorsQuestion);
        EXPECT_EQ(f.host.protocolShown, 1);
        EXPECT_EQ(f.host.statuses.last(), SubDocText::SaveStoppedErrors);
        EXPECT_TRUE(f.host.stored.isEmpty());
        // The protocol is also written to disk under the save kind. Its header names the form,
        // each finding ends in CRLF, and the file ends with the error total.
        const auto protocol = ReadAnsiFile(ProtocolFilePath(ProtocolSave, -1));
        ASSERT_TRUE(protocol.has_value());
        EXPECT_TRUE(protocol->startsWith(QStringLiteral("Ошибки и предупреждения при сохранении сведений \"Сведения\"")));
        EXPECT_TRUE(protocol->contains(QStringLiteral(
            "Ошибка: 1. Некорректно заполнено поле \"Поле\" на вкладке \"Сведения\". Количество символов в строке "
            "должно быть не более 1.\r\n")));
        EXPECT_TRUE(protocol->endsWith(QStringLiteral(".\r\n\r\nОшибок: 1") + SubDocText::ErrorsTotalEnd +
                                       QStringLiteral("\r\n")))
            << protocol->toStdString();
    }
    for (int answer : {Msg::Ok, Msg::Cancel}) {  // a warning: OK stops, Cancel goes on
        Fixture f;
        f.doc.values[f.print] = QStringLiteral("п");
        // An empty Agent/Person2:SNILS field produces only a warning. The handle is not needed,
        // hence Q_UNUSED.
        const int snils = f.doc.addField(Field(QStringLiteral("Agent/Person2:SNILS")));
        f.doc.values[f.electronic] = QStringLiteral("e");
        Q_UNUSED(snils);
        f.host.answers = {answer};
        // Cancel on the warnings question means continue, so only Cancel saves and stores one
        // fragment; OK stops with nothing stored.
        EXPECT_EQ(f.save(), answer == Msg::Cancel);
        EXPECT_EQ(f.host.asked.value(0), SubDocText::WarningsQuestion);
        EXPECT_EQ(f.host.protocolShown, 1);
        EXPECT_EQ(f.host.stored.size(), answer == Msg::Cancel ? 1 : 0);
    }
}

TEST(SubDocumentSave, StoreFailureIsReported) {
    Fixture f;
    f.host.failStore = QStringLiteral("нет владельца");
    EXPECT_FALSE(f.save());
    // The message is SaveFailedIntro, then "1 ", then the host's failure text, then a full stop.
    // closeAfter is cleared, but the list files are still written.
    EXPECT_EQ(f.host.asked.last(), SubDocText::SaveFailedIntro + QStringLiteral("1 нет владельца."));
    EXPECT_EQ(f.host.statuses.last(), SubDocText::SavedWithErrors);
    EXPECT_FALSE(f.run.closeAfter);
    EXPECT_TRUE(f.host.lists);
}

// AskSaveSubDocument returns 0 and asks nothing when noSave is false. Otherwise it returns the
// answer to the closing question, or Cancel when a Yes leads into a save that stops.
TEST(SubDocumentSave, QuestionOnClosing) {
    struct Case {
        const char* name;
        bool noSave;
        std::deque<int> answers;
        int expected;
        bool accepted;
    };
    // The last case queues Yes for the closing question and No for the print-field question, which
    // the filled electronic field and empty print field raise.
    const std::vector<Case> cases = {
        {"nothing to ask", false, {}, 0, false},
        {"No closes without saving", true, {Msg::No}, Msg::No, true},
        {"Cancel keeps open", true, {Msg::Cancel}, Msg::Cancel, false},
        {"Yes saves", true, {Msg::Yes}, Msg::Yes, true},
        {"Yes with a stopped save", true, {Msg::Yes, Msg::No}, Msg::Cancel, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.doc.values[f.electronic] = QStringLiteral("e");
        f.host.answers = c.answers;
        EXPECT_EQ(AskSaveSubDocument(f.doc, f.host, c.noSave, f.run), c.expected) << c.name;
        EXPECT_EQ(f.host.accepted, c.accepted) << c.name;
    }
}

// In settings mode every non-table field goes to storeSetting under its own key, and no fragment
// is stored. For example, 123\r\n456 is stored as 123456. The empty password is still stored, a
// lone dash becomes empty, and the table field is skipped. A second save overwrites the value.
TEST(SubDocumentSave, SettingsModeStoresEveryField) {
    FakeSubDocument doc;
    doc.keys = {QStringLiteral("Настройки")};
    const int box = doc.addField(Field(QStringLiteral("ShowOnStart"), QStringLiteral("ГалочкаДа")));
    const int codes = doc.addField(Field(QStringLiteral("МПОКАТОПакет")));
    const int pass = doc.addField(Field(QStringLiteral("МППароль"), QStringLiteral("Пароль")));
    const int dash = doc.addField(Field(QStringLiteral("МПТекст")));
    doc.addField(Field(QStringLiteral("МПТаблица"), QStringLiteral("Таблица")));
    doc.values = {{box, QStringLiteral("1")}, {codes, QStringLiteral("123\r\n456")}, {pass, QString()},
                  {dash, QStringLiteral("-")}};
    FakeHost host;
    host.settings = true;
    SaveRun run;
    EXPECT_TRUE(SaveSubDocumentToOwner(doc, host, run));
    EXPECT_EQ(host.settingsStore.value(QStringLiteral("ShowOnStart")), QStringLiteral("1"));
    EXPECT_EQ(host.settingsStore.value(QStringLiteral("МПОКАТОПакет")), QStringLiteral("123456"));
    EXPECT_TRUE(host.settingsStore.contains(QStringLiteral("МППароль")));
    EXPECT_EQ(host.settingsStore.value(QStringLiteral("МППароль")), QString());
    EXPECT_EQ(host.settingsStore.value(QStringLiteral("МПТекст")), QString());
    EXPECT_FALSE(host.settingsStore.contains(QStringLiteral("МПТаблица")));
    EXPECT_TRUE(host.stored.isEmpty());
    doc.values[box] = QStringLiteral("0");
    EXPECT_TRUE(SaveSubDocumentToOwner(doc, host, run));
    EXPECT_EQ(host.settingsStore.value(QStringLiteral("ShowOnStart")), QStringLiteral("0"));
}

// Compares the print name NotXML_СДНаимДокумента with the electronic Document/Name. A doubled
// blank still counts as equal, while a difference in case or a dash against empty gives one
// warning. No warning is given when the owner is a dialog.
TEST(SubDocumentSave, ConsistencyWarnings) {
    struct Case {
        const char* name;
        QString print, electronic;
        bool mainOwner;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"double blank equal", QStringLiteral("Акт  сверки"), QStringLiteral("Акт сверки"), true, 0},
        {"case differs", QStringLiteral("АКТ"), QStringLiteral("акт"), true, 1},
        {"dash against empty", QStringLiteral("-"), QString(), true, 1},
        {"owner is a dialog", QStringLiteral("АКТ"), QStringLiteral("акт"), false, 0},
    };
    for (const Case& c : cases) {
        FakeSubDocument doc;
        doc.keys = {QStringLiteral("Document")};
        SubFieldRow r0 = Field(QStringLiteral("Document/Kind"));
        SubFieldRow r1 = Field(QStringLiteral("NotXML_СДНаимДокумента"), QStringLiteral("Текст"), QStringLiteral("Печ"));
        SubFieldRow r2 = Field(QStringLiteral("Document/Name"), QStringLiteral("Текст"), QStringLiteral("Эл"));
        doc.addField(r0);
        doc.values[doc.addField(r1)] = c.print;
        doc.values[doc.addField(r2)] = c.electronic;
        // The protocol is restarted before each case. ProtocolSectionName supplies the section
        // named in the warning text.
        WriteProtocol(true, QString(), ProtocolFreeText, 0, true, false, QStringLiteral("Т"), false, true, false, -1,
                      ProtocolDerived);
        ProtocolSectionName = QStringLiteral("Документ");
        CheckPrintConsistency(doc, true, c.mainOwner, QString());
        EXPECT_EQ(ProtocolWarningCount, c.warnings) << c.name;
        if (c.warnings == 1)
            EXPECT_TRUE(ProtocolText.contains(
                QStringLiteral("Предупреждение: 1. Возможно, некорректно заполнено поле \"Печ\" в разделе \"Документ\". "
                               "Значение реквизита печатного документа \"Печ\" отличается от сведений, внесенных в поле "
                               "электронного документа \"Эл\". Сведения о наименовании для печатного и электронного "
                               "документов должны совпадать.")))
                << c.name;
    }
    // the neighbour list compares unchanged, in row order
    FakeSubDocument doc;
    doc.keys = {QStringLiteral("ParcelNeighbours")};
    for (const char* key : {"ParcelNeighbours/Definition", "NotXML_УУЕНомераТочек", "NotXML_УУЕНомерЗемУчСмежног",
                            "ParcelNeighbours/ParcelNeighbour"}) {
        SubFieldRow r = Field(QString::fromUtf8(key));
        r.section = QStringLiteral("ParcelNeighbours");
        doc.addField(r);
    }
    // Element 2 is the third row added, NotXML_УУЕНомерЗемУчСмежног; its A, B is compared with the
    // list passed in, so B, A gives one warning.
    doc.values[2] = QStringLiteral("A, B");
    WriteProtocol(true, QString(), ProtocolFreeText, 0, true, false, QStringLiteral("Т"), false, true, false, -1,
                  ProtocolDerived);
    CheckPrintConsistency(doc, true, true, QStringLiteral("A, B"));
    EXPECT_EQ(ProtocolWarningCount, 0);
    CheckPrintConsistency(doc, true, true, QStringLiteral("B, A"));
    EXPECT_EQ(ProtocolWarningCount, 1);
}

}  // namespace
