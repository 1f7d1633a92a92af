/*
 * Checks that switching the schema version through Form1::ChangeXmlVersion saves the document
 * first and carries the parcel data over. The fixture's services count the saves. Its
 * openVersionTemplate hook takes the place of reading a template: it sets SchemaVersionCode, calls
 * ИзменитьВерсиюXML and builds a bare document. Field values are set and read through Элемент,
 * after showing the tab of the wanted instance. Going from version 5 to 2, the test expects the
 * first parcel to stay a parcel and the second to come back as a Недвижимость object; going back,
 * both are parcels again.
 */
#include <QTabBar>
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "editor/fields/main_field_workers.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"
#include "support/scripted_asker.h"

namespace {

struct SwitchingWindow : ::testing::Test {
    void SetUp() override
    {
        SectionInstances.clear();
        DocumentModified = false;
        // The count is raised before the comparison, so each call records a save and reports
        // success.
        services.saveDocumentCommand = [this] { return ++saves > 0; };
        // The reader's part of the switch: the template states its version.
        services.openVersionTemplate = [this](int version) {
            def.SchemaVersionCode = short(version);
            window->ИзменитьВерсиюXML();
            window->CreateBareDocument();
            return true;
        };
        window = std::make_unique<Form1>(def, services);
        window->resize(1200, 900);
        window->Form_Load();
    }
    // The controls of an instance exist while its tab is shown.
    void show(int row, int instance)
    {
        for (int t = 0; t < window->TS1->count(); ++t)
            if (window->TS1->tabData(t).toString() == def.Fields[size_t(row)].SectionKey
                && window->tabInstance(t) == instance)
                window->SelectTab(t, true);
    }
    void set(const char* key, int instance, const QString& text)
    {
        const int row = def.НомерЗакладки(QString::fromUtf8(key));
        ASSERT_GE(row, 0) << key;
        show(row, instance);
        // The control of instance n of a field row is found at (n - 1) * 1000 + row. For example,
        // instance 2 of row 7 is element 1007.
        SetFieldControlText(window->Элемент((instance - 1) * 1000 + row, 0).control, text);
    }
    QString get(const char* key, int instance)
    {
        const int row = def.НомерЗакладки(QString::fromUtf8(key));
        if (row < 0)
            return QString();
        show(row, instance);
        return FieldControlText(window->Элемент((instance - 1) * 1000 + row, 0).control);
    }
    bool added(const char* key, int instance) const
    {
        // SectionInstances is keyed by section index, so the section key is looked up in Sections
        // first.
        return SectionInstances.added(int(def.Sections.SectionKey.indexOf(QString::fromUtf8(key))), instance);
    }

    DocumentDefinition def;
    Form1Services services;
    std::unique_ptr<Form1> window;
    int saves = 0;
};

}  // namespace

TEST_F(SwitchingWindow, ChangingTheVersionSavesAndCarriesTheParcels)
{
    ASSERT_EQ(def.SchemaVersionCode, 5);
    window->ДобавитьРаздел(QStringLiteral("Участки"), true);
    ASSERT_TRUE(added("Участки", 2));
    set("ЗУНомер", 1, QStringLiteral("66:01:1"));
    set("ЗУНомер", 2, QStringLiteral("66:01:2"));
    set("НВидОбъекта", 2, QStringLiteral("Здание"));

    ScriptedAsker asker({Msg::Yes, Msg::Ok});
    // Yes agrees to the switch, and Ok closes the notice that follows. The test checks one save
    // for each switch.
    window->ChangeXmlVersion(2);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(def.SchemaVersionCode, 2);
    EXPECT_TRUE(added("Участки", 1));
    EXPECT_EQ(get("ЗУНомер", 1), QStringLiteral("66:01:1"));
    EXPECT_TRUE(added("Недвижимость", 1));
    EXPECT_EQ(get("НКадНомер", 1), QStringLiteral("66:01:2"));
    EXPECT_TRUE(DocumentModified);

    // And back: both objects are parcels again.
    ScriptedAsker back({Msg::Yes, Msg::Ok});
    window->ChangeXmlVersion(5);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(get("ЗУНомер", 1), QStringLiteral("66:01:1"));
    EXPECT_TRUE(added("Участки", 2));
    EXPECT_EQ(get("ЗУНомер", 2), QStringLiteral("66:01:2"));
}
