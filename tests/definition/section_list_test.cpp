/*
 * Checks the per-version section tables that SectionListForVersion builds, and the yes-text parser
 * TextIsTrue. The tables are parallel lists indexed by section position. So the test compares
 * whole lists for version 2, checks that versions 3 and 5 share keys and tab names, and checks
 * that the title and mandatory lists are as long as the key list.
 */
#include "definition/section_list.h"

#include <gtest/gtest.h>

TEST(SectionList, VersionTwoHasEightSectionsTheOthersSeven)
{
    const SectionList v2 = SectionListForVersion(2);
    EXPECT_EQ(v2.SectionKey, (QStringList{"Титульный", "Настройки", "Физлицо", "Юрлицо", "ОрганВласти", "Участки",
                                          "Недвижимость", "Документы"}));
    EXPECT_EQ(v2.Mandatory, (QList<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(v2.SeveralInstances, (QList<bool>{false, false, true, true, true, true, true, true}));

    const SectionList v3 = SectionListForVersion(3);
    const SectionList v5 = SectionListForVersion(5);
    EXPECT_EQ(v3.SectionKey, v5.SectionKey);
    EXPECT_EQ(v3.TabName, v5.TabName);
    EXPECT_EQ(v5.SectionKey,
              (QStringList{"Титульный", "Настройки", "Юрлицо", "ОрганВласти", "Представитель", "Документы", "Участки"}));
    // indexOf returns a qsizetype, so the result is cast to int before it is compared and used as
    // an index.
    const int parcels = int(v5.SectionKey.indexOf(QStringLiteral("Участки")));
    EXPECT_EQ(parcels, 6);
    EXPECT_EQ(v5.TabName[parcels], QStringLiteral("Объекты"));
    EXPECT_TRUE(v5.Mandatory[parcels]);
    EXPECT_TRUE(v5.SeveralInstances[parcels]);
    // In version 5, "Участки" at position 6 is the only section that allows several instances, so
    // exactly one true appears in the list.
    EXPECT_EQ(v5.SeveralInstances.count(true), 1);
    EXPECT_EQ(v5.TabName[5], QStringLiteral("Документ"));
    EXPECT_EQ(v5.SectionTitle[0], QStringLiteral("Реквизиты документа"));
    for (const SectionList* list : {&v2, &v5}) {
        // Neither version marks any section as taking coordinates.
        EXPECT_EQ(list->TakesCoordinates.count(true), 0);
        EXPECT_EQ(list->SectionTitle.size(), list->SectionKey.size());
        EXPECT_EQ(list->Mandatory.size(), list->SectionKey.size());
    }
}

TEST(TextIsTrue, AcceptsExactlyTheYesTexts)
{
    // Only exact texts count as yes. The second loop shows that surrounding blanks, "+1", "1.0"
    // and "y" are refused, and that "Нет" in any case is no.
    for (const char* yes : {"1", "-1", "да", "Да", "ДА", "истина", "Истина", "yes", "YES", "true", "True"})
        EXPECT_TRUE(TextIsTrue(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"", "0", "Нет", "нет", "+1", "1.0", " да", "да ", "2", "y"})
        EXPECT_FALSE(TextIsTrue(QString::fromUtf8(no))) << no;
}
