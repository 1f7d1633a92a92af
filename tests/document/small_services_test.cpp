/*
 * Tests two small document services: reading XML export settings through a key lookup and a
 * recipient-coding callback, and the save-changes question that may call a save callback. Each
 * save case gets its own scripted answer, and the test counts both the saves and the questions
 * asked.
 */
#include <QHash>
#include <gtest/gtest.h>

#include "document/export_parameters.h"
#include "document/save_question.h"
#include "support/scripted_asker.h"

namespace {

TEST(XmlExportParameters, ReadsTheSixSettingFields)
{
    // There is no date-in-name key, so dateInName must stay false, and a prefix made only of
    // spaces must come out empty.
    const QHash<QString, QString> fields = {
        {"МПГУИД", "ДА"}, {"МПXMLПрефикс", "   "}, {"МПXMLДата", " 01.02.2020 "},
        {"МПXMLПолучатель", "Москва"}, {"МПXMLОтправитель", " 7701 "},
    };
    auto text = [&](const QString& key) -> std::optional<QString> {
        return fields.contains(key) ? std::optional<QString>(fields.value(key)) : std::nullopt;
    };
    // The typed case expects "99", not the "-" that this mapper gives for text it does not know.
    auto code = [](const QString& t) { return t == "Москва" ? QString("77") : QString("-"); };
    const XmlExportParameters p = ReadXmlExportParameters(text, code);
    EXPECT_TRUE(p.useGuid);
    EXPECT_EQ(p.prefix, "");
    EXPECT_EQ(p.date, "01.02.2020");
    EXPECT_EQ(p.recipient, "77");
    EXPECT_EQ(p.sender, "7701");
    EXPECT_FALSE(p.dateInName);  // no such field

    const XmlExportParameters typed = ReadXmlExportParameters(
        [](const QString& key) { return key == "МПXMLПолучатель" ? std::optional<QString>(" 99 ") : std::nullopt; },
        code);
    EXPECT_EQ(typed.recipient, "99");
    EXPECT_FALSE(typed.useGuid);
}

TEST(SaveQuestion, AnswersAndAFailingSave)
{
    struct Case { bool modified; int answer; bool saveWorks; int result; int saves; int asked; };
    // The first row expects Yes with no question and no save, even though Cancel is scripted; the
    // third shows a failed save turning Yes into Cancel.
    const Case cases[] = {
        {false, Msg::Cancel, true, Msg::Yes, 0, 0},
        {true, Msg::Yes, true, Msg::Yes, 1, 1},
        {true, Msg::Yes, false, Msg::Cancel, 1, 1},
        {true, Msg::No, true, Msg::No, 0, 1},
        {true, Msg::Cancel, true, Msg::Cancel, 0, 1},
    };
    for (const auto& c : cases) {
        ScriptedAsker asker({c.answer});
        int saves = 0;
        const int result = AskToSaveChanges(c.modified, [&] { ++saves; return c.saveWorks; });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(asker.texts.size(), c.asked);
        if (c.asked) {
            // The style is masked before comparing so that only the button set, Yes/No/Cancel, is
            // checked.
            EXPECT_EQ(asker.styles[0] & Msg::kButtonsMask, Msg::YesNoCancel);
        }
    }
}

}  // namespace
