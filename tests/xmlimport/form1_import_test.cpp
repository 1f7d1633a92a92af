#include "xmlimport/form1_import.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "app/shared_state.h"
#include "app/startup.h"
#include "document/document_model.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"
#include "xmlimport/import_services.h"
#include "xmlimport/import_state.h"
#include "xmlimport/parcel_selection_dialog.h"
#include "xmlimport/texts.h"

namespace {

using namespace ImportTexts;

const QString kParcels = QStringLiteral("Участки");
const QString kNumber = QStringLiteral("ЗУНомер");
const QString kAddress = QStringLiteral("ЗУАдресНовое");

// Acts on the modal windows a command opens, one step per window, in the
// order they come. A window beyond the steps, or one that stays open after
// its step, is closed so that the test fails instead of waiting.
class ModalSteps {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalSteps(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(0);
    }
    ~ModalSteps()
    {
        EXPECT_EQ(m_unexpected, 0) << "a window no step expected";
        EXPECT_FALSE(m_stuck) << "a window stayed open after its step";
    }
    size_t handled() const { return m_next; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto close = [modal] {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        };
        if (modal == m_last) {
            if (m_since.elapsed() > 5000) {
                m_stuck = true;
                close();
            }
            return;
        }
        m_last = modal;
        m_since.start();
        if (m_next >= m_steps.size()) {
            ++m_unexpected;
            close();
            return;
        }
        m_steps[m_next++](modal);
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_unexpected = 0;
    bool m_stuck = false;
    QPointer<QWidget> m_last;
    QElapsedTimer m_since;
    QTimer m_timer;
};

// The selection window's answers.
using Choice = std::function<void(VibUch&)>;
// OK on the entries `indexes` (list positions) alone.
Choice Entries(std::vector<int> indexes)
{
    return [indexes](VibUch& window) {
        window.markButton(0)->click();
        for (const int k : indexes)
            window.entryBox(k)->click();
        window.okButton()->click();
    };
}
// OK on every entry the window offers.
Choice AllEntries()
{
    return [](VibUch& window) { window.okButton()->click(); };
}
Choice CancelSelection()
{
    return [](VibUch& window) { window.reject(); };
}

// A registry document of a schema version whose parcel section counts
// `count` instance slots, of which `added` are in the document; each holds
// "N:" and its instance number in ЗУНомер and "A:" and the number in
// ЗУАдресНовое.
QString RegistryDocument(const QString& version, int count, const std::vector<int>& added)
{
    QStringList section{DocTexts::kSection, kParcels, QString::number(count)};
    for (int i = 1; i <= count; ++i)
        section << (std::find(added.begin(), added.end(), i) != added.end() ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 1; i <= count; ++i)
        section << QStringLiteral("0");
    QStringList lines{QuotedRecord({DocTexts::kMarker, QString(), QString()}), QuotedRecord(section),
                      QuotedRecord({QStringLiteral("Титульный"), QStringLiteral("1"), DocTexts::kVersionKey, version})};
    for (const int i : added)
        lines << QuotedRecord({kParcels, QString::number(i), kNumber, QStringLiteral("N:%1").arg(i)})
              << QuotedRecord({kParcels, QString::number(i), kAddress, QStringLiteral("A:%1").arg(i)});
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A plan of the newer registry format with parcels numbered 77:1:1:1 … n.
QString RegistryPlan(int parcels)
{
    QString text = QStringLiteral("<Region_Cadastr Version='08'><Package><Cadastral_Blocks><Cadastral_Block><Parcels>");
    for (int i = 1; i <= parcels; ++i)
        text += QStringLiteral("<Parcel CadastralNumber='77:1:1:%1'/>").arg(i);
    return text + QStringLiteral("</Parcels></Cadastral_Block></Cadastral_Blocks></Package></Region_Cadastr>");
}

const QString kBuilding = QStringLiteral(
    "<KP_OKS Version='01'><Realty><Building><Name>Жилой дом</Name><Register><Number_Register>"
    "<CadastralNumber>77:01:0001:12</CadastralNumber></Number_Register></Register></Building></Realty></KP_OKS>");

// The main window exactly as start-up builds it, on a new document of
// version 05; documents and import files go to a folder of the test.
struct ImportWindow : ::testing::Test {
    void SetUp() override
    {
        SectionInstances.clear();
        DocumentModified = false;
        SuppressAddSectionPrompt = false;
        window = CreateMainWindow(def);
        window->resize(1200, 900);
        window->Form_Load();
    }

    Form1& w() { return *window; }
    QString file(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return path;
    }
    // Opens a document; one still open and unchanged is kept (opening the
    // large ones takes seconds).
    void open(const QString& document)
    {
        if (document == opened && !DocumentModified)
            return;
        opened = document;
        const QString path = dir.filePath(QStringLiteral("Реестр.grt"));
        ASSERT_TRUE(WriteAnsiFileAtomically(path, document));
        ASSERT_TRUE(w().services().openDocument(path));
        ASSERT_FALSE(DocumentModified);
    }
    void selectTab(const QString& caption)
    {
        for (int t = 0; t < w().TS1->count(); ++t)
            if (w().TS1->tabText(t) == caption) {
                w().SelectTab(t, true);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    QString selectedCaption() const { return window->TS1->tabText(window->TS1->currentIndex()); }
    // The import command of the Open button's menu: the file dialog takes
    // `path`, the selection window (when one comes) is answered by `choice`.
    // The number of windows that came.
    size_t import(const QString& path, const Choice& choice = AllEntries())
    {
        ModalSteps steps({[path](QWidget* modal) {
                              auto* dialog = qobject_cast<QFileDialog*>(modal);
                              ASSERT_NE(dialog, nullptr);
                              dialog->selectFile(path);
                              static_cast<QDialog*>(dialog)->accept();
                          },
                          [choice](QWidget* modal) {
                              auto* selection = dynamic_cast<VibUch*>(modal);
                              ASSERT_NE(selection, nullptr);
                              choice(*selection);
                          }});
        w().Toolbar1_ButtonMenuClick(QStringLiteral("Open"), 1, QStringLiteral("ImpXML"));
        return steps.handled();
    }
    QString value(const QString& key, int instance = 1)
    {
        return Form1ImportTarget(w()).value(ElementNumber(instance, def.НомерЗакладки(key)));
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
    QTemporaryDir dir;
    QString opened;
};

}  // namespace

TEST_F(ImportWindow, ParcelsOfARegistryPlanFillInstancesOfTheirOwn)
{
    ScriptedAsker asker;
    selectTab(QStringLiteral("Объекты"));
    EXPECT_EQ(import(TestDataFolder() + "/xmlimport/region-cadastr-08-two-parcels.xml"), 2u);
    EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
    EXPECT_EQ(selectedCaption(), QStringLiteral("Объекты (2)"));
    EXPECT_EQ(value(kNumber, 1), QStringLiteral("26:05:023415:1"));
    EXPECT_EQ(value(kNumber, 2), QStringLiteral("26:05:023415:2"));
    EXPECT_TRUE(value(QStringLiteral("ЗУАдресНовое")).contains(QStringLiteral("Безопасное с")));
    EXPECT_EQ(w().statusText(), kStatusDone);
    EXPECT_TRUE(DocumentModified);
}

// The land records of the current plan fill their instances as the parcels
// of the older plans do, each record its own instance.
TEST_F(ImportWindow, LandRecordsOfTheCurrentPlanFillTheirInstances)
{
    struct Case {
        QString version;
        QString useOfFirst;     // ЗУВидИспользования: the field's own classifier
        QString useOfSecond;    // "" where that classifier lacks the record's code
        QString byDocument;     // ЗУИспользование (03 only)
        QString categoryOfFirst;  // ЗУКодКатегорииЗемель (05 only)
    };
    const Case cases[] = {
        {QStringLiteral("Версия 05"), QStringLiteral("Сельскохозяйственное использование"), QString(), QString(),
         QStringLiteral("Земли населённых пунктов")},
        {QStringLiteral("Версия 03"), QStringLiteral("Для сельскохозяйственного производства"),
         QStringLiteral("Для сельскохозяйственного производства"),
         QStringLiteral("для ведения сельскохозяйственного производства"), QString()},
    };
    const QString plan = TestDataFolder() + "/xmlimport/extract-cadastral-plan-four-land-records.xml";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        open(RegistryDocument(c.version, 1, {}));
        ScriptedAsker asker;
        selectTab(QStringLiteral("Объекты"));
        EXPECT_EQ(import(plan), 2u);
        EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
        EXPECT_EQ(selectedCaption(), QStringLiteral("Объекты (4)"));
        EXPECT_EQ(w().statusText(), kStatusDone);
        EXPECT_TRUE(DocumentModified);

        EXPECT_EQ(value(kNumber, 1), QStringLiteral("21:02:010107:15"));
        EXPECT_EQ(value(kNumber, 2), QStringLiteral("21:02:010107:16"));
        EXPECT_EQ(value(kNumber, 3), QStringLiteral("21:02:010107:17"));
        EXPECT_EQ(value(kNumber, 4), QStringLiteral("21:02:010107:18"));
        EXPECT_EQ(value(QStringLiteral("ЗУВидИспользования"), 1), c.useOfFirst);
        EXPECT_EQ(value(QStringLiteral("ЗУВидИспользования"), 2), c.useOfSecond);
        EXPECT_EQ(value(QStringLiteral("ЗУВидИспользования"), 3), QString());
        if (!c.byDocument.isEmpty()) {
            EXPECT_EQ(value(QStringLiteral("ЗУИспользование"), 1), c.byDocument);
        }
        if (!c.categoryOfFirst.isEmpty()) {
            EXPECT_EQ(value(QStringLiteral("ЗУКодКатегорииЗемель"), 1), c.categoryOfFirst);
            EXPECT_EQ(value(QStringLiteral("ЗУКодКатегорииЗемель"), 3), QStringLiteral("Категория не установлена"));
        }
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(value(QStringLiteral("НВидОбъекта"), i), kLandParcelKind);

        // An urban address: its parts, the region by its classifier text, the
        // codes left out of the readable text but kept in the Location XML.
        EXPECT_EQ(value(QStringLiteral("ЗУАдресНовое"), 1),
                  QStringLiteral("429950,Чувашская Республика-Чувашия,Новочебоксарск г,Советская ул,12 д,46а кв"));
        const QString urban = value(QStringLiteral("ЗУАдресНовоеXML"), 1);
        for (const char* part : {"<adrInp2:OKATO>97410000000</adrInp2:OKATO>", "<adrInp2:KLADR>21000024000003100<",
                                 "<adrInp2:PostalCode>429950<", "<adrInp2:Region>21</adrInp2:Region>",
                                 "<adrInp2:City Type=\"г\" Name=\"Новочебоксарск\"/>",
                                 "<adrInp2:Apartment Type=\"кв\" Value=\"46а\"/>"})
            EXPECT_TRUE(urban.contains(QString::fromUtf8(part))) << part << " in " << urban.toStdString();
        EXPECT_TRUE(urban.startsWith(QStringLiteral("<Location>"))) << urban.toStdString();
        // A rural one, with the soviet village and an "other" description.
        EXPECT_EQ(value(QStringLiteral("ЗУАдресНовое"), 2),
                  QStringLiteral("Чувашская Республика-Чувашия,Чебоксарский р-н,Ишлейское с/п,Ишлеи с,7 уч,"
                                 "северная часть участка"));
        EXPECT_TRUE(value(QStringLiteral("ЗУАдресНовоеXML"), 2)
                        .contains(QStringLiteral("<adrInp2:SovietVillage Type=\"с/п\" Name=\"Ишлейское\"/>")));
        // A description alone.
        const QString note = QStringLiteral("Чувашская Республика - Чувашия, в 500 м на север от д. Ишлеи");
        EXPECT_EQ(value(QStringLiteral("ЗУАдресНовое"), 3), note);
        EXPECT_EQ(value(QStringLiteral("ЗУАдресНовоеXML"), 3),
                  QStringLiteral("<Location><adrInp2:Note>%1</adrInp2:Note></Location>").arg(note));
        // Its readable text alone stands as the description.
        const QString text = QStringLiteral("Чувашская Республика - Чувашия, г. Новочебоксарск, ул. Советская, д. 14");
        EXPECT_EQ(value(QStringLiteral("ЗУАдресНовое"), 4), text);
        EXPECT_EQ(value(QStringLiteral("ЗУАдресНовоеXML"), 4),
                  QStringLiteral("<Location><adrInp2:Note>%1</adrInp2:Note></Location>").arg(text));
    }
}

// Land records ask before they go into an instance that holds data, as the
// other parcel imports do.
TEST_F(ImportWindow, LandRecordsAskBeforeFillingAFilledInstance)
{
    open(RegistryDocument(QStringLiteral("Версия 05"), 1, {1}));
    ScriptedAsker asker({Msg::Cancel});
    selectTab(QStringLiteral("Объекты"));
    EXPECT_EQ(import(TestDataFolder() + "/xmlimport/extract-cadastral-plan-four-land-records.xml", Entries({2})),
              2u);
    EXPECT_EQ(asker.texts, QStringList{kFilledAddSection.arg(QStringLiteral("Объекты"))});
    EXPECT_EQ(value(kNumber, 1), QStringLiteral("N:1"));
    EXPECT_EQ(value(kNumber, 2), QStringLiteral("21:02:010107:17"));
}

// An import that fills nothing says so and changes nothing, the modified
// flag included.
TEST_F(ImportWindow, AnImportThatFillsNothingSaysSoAndChangesNothing)
{
    struct Case {
        const char* name;
        QString version;
        QString tab;
        QString file;
        size_t windows;  // the file dialog, and the selection window when it comes
        QString message;
    };
    const QString plan = TestDataFolder() + "/xmlimport/extract-cadastral-plan-four-land-records.xml";
    const Case cases[] = {
        {"current format, version 02", QStringLiteral("Версия 02"), QStringLiteral("Участки"),
         file(QStringLiteral("kpzu.xml"), QStringLiteral("<KPZU><Parcel CadastralNumber='1:1'/></KPZU>")), 1,
         kNoFieldsForFile.arg(QStringLiteral("02"))},
        {"land records, version 02", QStringLiteral("Версия 02"), QStringLiteral("Участки"), plan, 1,
         kNoFieldsForFile.arg(QStringLiteral("02"))},
        {"building extract without underscores, version 02", QStringLiteral("Версия 02"),
         QStringLiteral("Недвижимость"),
         file(QStringLiteral("kvoks.xml"), QStringLiteral("<KVOKS><Realty><Building CadastralNumber='1:2'/></Realty></KVOKS>")),
         1, kNoFieldsForFile.arg(QStringLiteral("02"))},
        {"a parcel without values, version 05", QStringLiteral("Версия 05"), QStringLiteral("Объекты"),
         file(QStringLiteral("empty.xml"), QStringLiteral("<KPZU><Parcel/></KPZU>")), 2,
         kNothingInFile.arg(QStringLiteral("Объекты"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(RegistryDocument(c.version, 1, {}));
        selectTab(c.tab);
        const int tabs = w().TS1->count();
        ScriptedAsker asker;
        EXPECT_EQ(import(c.file), c.windows);
        EXPECT_EQ(asker.texts, QStringList{c.message});
        EXPECT_EQ(w().statusText(), kStatusNotImported);
        EXPECT_FALSE(DocumentModified);
        EXPECT_EQ(w().TS1->count(), tabs);
    }
}

// The filled-instance question is answered before the parcels are chosen;
// the answer is carried out only once the choice is confirmed.
TEST_F(ImportWindow, TheInstanceChangesOnlyAfterTheChoiceIsConfirmed)
{
    struct Case {
        const char* name;
        int answer;
        Choice choice;
        QString numberOfFirst;   // ЗУНомер of instance 1 afterwards
        QString addressOfFirst;  // and a field the file does not fill
        int tabsAdded;
        bool modified;
    };
    const Case cases[] = {
        {"Да, then Отмена in the selection", Msg::Yes, CancelSelection(), QStringLiteral("N:1"),
         QStringLiteral("A:1"), 0, false},
        {"Отмена, then Отмена in the selection", Msg::Cancel, CancelSelection(), QStringLiteral("N:1"),
         QStringLiteral("A:1"), 0, false},
        {"Да, then OK", Msg::Yes, Entries({1}), QStringLiteral("77:1:1:2"), QString(), 0, true},
        {"Отмена, then OK", Msg::Cancel, Entries({1}), QStringLiteral("N:1"), QStringLiteral("A:1"), 1, true},
    };
    const QString plan = file(QStringLiteral("plan.xml"), RegistryPlan(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(RegistryDocument(QStringLiteral("Версия 05"), 1, {1}));
        selectTab(QStringLiteral("Объекты"));
        const int tabs = w().TS1->count();
        ScriptedAsker asker({c.answer});
        EXPECT_EQ(import(plan, c.choice), 2u);
        EXPECT_EQ(asker.texts, QStringList{kFilledAddSection.arg(QStringLiteral("Объекты"))});
        EXPECT_EQ(value(kNumber, 1), c.numberOfFirst);
        EXPECT_EQ(value(kAddress, 1), c.addressOfFirst);
        EXPECT_EQ(w().TS1->count(), tabs + c.tabsAdded);
        EXPECT_EQ(DocumentModified, c.modified);
    }
}

// At the instance limit the parcels stop: those imported stay as they are,
// and the user is told how many were imported and why the rest were not.
TEST_F(ImportWindow, ParcelsStopAtTheInstanceLimit)
{
    // Instances 1, 2 and 300 in the document: three tabs, no slot left.
    open(RegistryDocument(QStringLiteral("Версия 05"), 300, {1, 2, 300}));
    ASSERT_EQ(w().TS1->count(), 9);
    selectTab(QStringLiteral("Объекты (2)"));
    ScriptedAsker asker({Msg::Yes});
    EXPECT_EQ(import(file(QStringLiteral("plan.xml"), RegistryPlan(3))), 2u);
    const QString reason = kReasonInstanceLimit.arg(QStringLiteral("Объекты")).arg(300);
    EXPECT_EQ(asker.texts, (QStringList{kFilledAddSection.arg(QStringLiteral("Объекты (2)")),
                                        kImportStopped.arg(1).arg(3).arg(reason)}));
    EXPECT_EQ(w().statusText(), kStatusImportedCount.arg(1).arg(3));
    EXPECT_EQ(value(kNumber, 2), QStringLiteral("77:1:1:1"));
    EXPECT_EQ(value(kNumber, 1), QStringLiteral("N:1"));
    EXPECT_EQ(value(kAddress, 2), QString());  // "Да" emptied it first
    EXPECT_EQ(value(kNumber, 300), QStringLiteral("N:300"));
    EXPECT_EQ(w().TS1->count(), 9);
    EXPECT_TRUE(DocumentModified);
}

// Отмена asks for a new instance; where none can be added the import stops
// and the instance the user declined keeps its data.
TEST_F(ImportWindow, OtmenaAtALimitLeavesTheDeclinedInstanceAlone)
{
    struct Case {
        const char* name;
        int instances;             // the parcel section's instance slots
        std::vector<int> added;    // those in the document
        QString tab;
        QString file;
        QString reason;
    };
    // Six tabs of the other sections and 249 parcel instances: 255 tabs.
    std::vector<int> all(249);
    std::iota(all.begin(), all.end(), 1);
    const QString plan = file(QStringLiteral("plan.xml"), RegistryPlan(2));
    const QString building = file(QStringLiteral("building.xml"), kBuilding);
    const QString tabLimit = kReasonTabLimit.arg(255);
    const QString instanceLimit = kReasonInstanceLimit.arg(QStringLiteral("Объекты")).arg(300);
    const Case cases[] = {
        {"building, tab limit", 249, all, QStringLiteral("Объекты (249)"), building, tabLimit},
        {"parcels, tab limit", 249, all, QStringLiteral("Объекты (249)"), plan, tabLimit},
        {"building, instance limit", 300, {1, 300}, QStringLiteral("Объекты"), building, instanceLimit},
        {"parcels, instance limit", 300, {1, 300}, QStringLiteral("Объекты (300)"), plan, instanceLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(RegistryDocument(QStringLiteral("Версия 05"), c.instances, c.added));
        selectTab(c.tab);
        const int tabs = w().TS1->count();
        const int instance = InstanceFromCaption(c.tab);
        ScriptedAsker asker({Msg::Cancel});
        EXPECT_EQ(import(c.file), 1u);  // no selection window
        EXPECT_EQ(asker.texts, (QStringList{kFilledAddSection.arg(c.tab), kCannotAddInstance.arg(c.reason)}));
        EXPECT_EQ(value(kNumber, instance), QStringLiteral("N:%1").arg(instance));
        EXPECT_EQ(value(kAddress, instance), QStringLiteral("A:%1").arg(instance));
        EXPECT_EQ(value(QStringLiteral("НВидОбъекта"), instance), QString());
        EXPECT_EQ(w().TS1->count(), tabs);
        EXPECT_EQ(w().statusText(), kStatusNotImported);
        EXPECT_FALSE(DocumentModified);
    }
}

TEST(VibUch, ChecksPagesAndAccepts)
{
    ScriptedAsker asker;
    SubEntrySelectionMode = false;
    ChoiceOnlyLayout = false;
    ParcelSelectionList.clear();
    for (int i = 0; i < 16; ++i)
        ParcelSelectionList += QStringLiteral("/*/ЗУ%1--%2").arg(i + 1).arg(i);
    ParcelSelectionList += QStringLiteral("/*/(ЕЗП) 9:9--16");
    VibUch dialog(253, 5);
    ASSERT_NE(dialog.entryBox(16), nullptr);
    EXPECT_FALSE(dialog.entryBox(16)->isChecked());
    EXPECT_TRUE(dialog.entryBox(0)->isChecked());
    EXPECT_TRUE(dialog.separateTabs()->isChecked());
    EXPECT_FALSE(dialog.separateTabs()->isEnabled());
    EXPECT_TRUE(dialog.pageButton(1)->isEnabled());
    dialog.show();
    EXPECT_TRUE(dialog.entryBox(16)->isVisible());  // two columns of 15 shown
    dialog.pageButton(1)->click();  // 17 entries: the first column stays
    EXPECT_TRUE(dialog.entryBox(0)->isVisible());
    EXPECT_TRUE(dialog.entryBox(16)->isVisible());

    dialog.entryBox(16)->click();  // the single-land-use entry stands alone
    EXPECT_TRUE(dialog.entryBox(16)->isChecked());
    EXPECT_FALSE(dialog.entryBox(1)->isChecked());
    dialog.markButton(0)->click();
    dialog.entryBox(2)->click();
    dialog.entryBox(3)->click();
    dialog.okButton()->click();  // 253 + 2 + 1 > 255: refused, stays open
    EXPECT_EQ(asker.texts, QStringList{ImportTexts::kTooManyTabs});
    EXPECT_FALSE(DialogAccepted);
    dialog.entryBox(3)->click();
    dialog.okButton()->click();
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(ParcelSelectionList, QStringLiteral("/*/2"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
