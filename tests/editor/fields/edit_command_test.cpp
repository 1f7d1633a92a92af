/*
 * Checks that MainAddressDialogMode gives a dialog mode only for the kind Исправить with one of a
 * few exact dictionary names, and that CopyListXmlValue returns an empty string for any index
 * outside CopyList.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/shared_state.h"
#include "editor/fields/edit_command.h"

TEST(EditCommand, AddressModeByKindAndDictionary)
{
    struct Case {
        const char* kind;
        const char* dictionary;
        std::optional<int> mode;
    };
    // Matching is exact and case-sensitive: "location" and the kind ИсправитьОКАТО both get no
    // mode.
    const Case cases[] = {
        {"Исправить", "Location", 1},       {"Исправить", "tAddressInpFull", 1},
        {"Исправить", "LocationZon", 2},    {"Исправить", "location", std::nullopt},
        {"Исправить", "", std::nullopt},    {"Исправить", "Адрес05", std::nullopt},
        {"Текст", "Location", std::nullopt}, {"ИсправитьОКАТО", "Location", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainAddressDialogMode(c.kind, c.dictionary), c.mode) << c.kind << " " << c.dictionary;
}

TEST(EditCommand, CopyListValueIsBoundsChecked)
{
    CopyList.assign(1, CopyListRecord{});
    CopyList[0].XmlText = "<Location/>";
    EXPECT_EQ(CopyListXmlValue(0), "<Location/>");
    EXPECT_EQ(CopyListXmlValue(1), "");
    EXPECT_EQ(CopyListXmlValue(-1), "");
    CopyList.clear();
}
