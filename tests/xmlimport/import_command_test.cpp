/*
 * Tests the XML import command. ChooseImporter is checked against the root element name, the
 * root's or eDocument child's Version attribute, and a version number argument. ImportXmlDocument
 * and ImportXmlFile are checked to report refusals, missing files and parse errors through
 * messages without marking the target modified. ImportCadastralXml is checked to run a
 * file-choosing callback, remember the chosen filter index in the "User" setting "iImpExt1", and
 * remember the chosen folder in sImpPath. ScriptedAsker's texts and styles lists grow by one entry
 * for each message shown. RefusingTarget is a FakeTarget opened on a tab that every importer
 * refuses, so no import ever finishes.
 */
#include "xmlimport/import_command.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/asker.h"
#include "app/shared_state.h"
#include "platform/app_settings.h"
#include "platform/xml_document.h"
#include "support/scripted_asker.h"
#include "xmlimport/fake_target.h"
#include "xmlimport/texts.h"

namespace {

// One row holds the XML text, the version passed to ChooseImporter, the expected importer and
// message. kind, isExtract and noUnderscore are compared only when the importer is not None.
struct DispatchCase {
    const char* xml;
    int version;
    Importer importer;
    int kind;
    bool isExtract;
    bool noUnderscore;
    QString message;
};

// Version strings must match exactly: "01" and "02" pick the two OKS importers, while "03", a
// missing version and " 01" all give kNoVersion. KPOKS is accepted only with version 3, and KVOKS
// with 2 as an extract. Region_Cadastr without eDocument needs "08", so "8" fails. The Vidimus KV
// and KP roots give kinds 1 and 2. Unknown roots, including a namespace-prefixed or lower-case
// KP_OKS, fall to ParcelsCurrent with no message.
const DispatchCase kCases[] = {
    {"<KP_OKS Version='01'/>", 5, Importer::OksOld, 0, false, false, {}},
    {"<KP_OKS Version='02'/>", 5, Importer::OksNew, 0, false, false, {}},
    {"<KP_OKS Version='03'/>", 5, Importer::None, 0, false, false, ImportTexts::kNoVersion},
    {"<KP_OKS/>", 2, Importer::None, 0, false, false, ImportTexts::kNoVersion},
    {"<KP_OKS Version=' 01'/>", 5, Importer::None, 0, false, false, ImportTexts::kNoVersion},
    {"<KPOKS/>", 3, Importer::OksNew, 0, false, true, {}},
    {"<KPOKS/>", 5, Importer::None, 0, false, false, ImportTexts::kOnlyVersion3},
    {"<KPOKS/>", 2, Importer::None, 0, false, false, ImportTexts::kOnlyVersion3},
    {"<KVOKS/>", 2, Importer::OksNew, 0, true, true, {}},
    {"<KV_OKS/>", 5, Importer::OksNew, 0, true, false, {}},
    {"<Region_Cadastr><eDocument Version='07'/></Region_Cadastr>", 5, Importer::ParcelsOld, 0, false, false, {}},
    // With eDocument only its version counts.
    {"<Region_Cadastr Version='08'><eDocument Version='08'/></Region_Cadastr>", 5, Importer::None, 0, false,
     false, ImportTexts::kNoVersion},
    {"<Region_Cadastr Version='08'/>", 5, Importer::ParcelsNew, 0, false, false, {}},
    {"<Region_Cadastr Version='07'/>", 5, Importer::None, 0, false, false, ImportTexts::kNoVersion},
    {"<Region_Cadastr Version='8'/>", 5, Importer::None, 0, false, false, ImportTexts::kNoVersion},
    {"<Region_Cadastr_Vidimus_KV><eDocument Version='04'/></Region_Cadastr_Vidimus_KV>", 5,
     Importer::ParcelsOld, 1, false, false, {}},
    {"<Region_Cadastr_Vidimus_KV Version='05'/>", 5, Importer::ParcelsNew, 1, false, false, {}},
    {"<Region_Cadastr_Vidimus_KP><eDocument Version='03'/></Region_Cadastr_Vidimus_KP>", 5,
     Importer::ParcelsOld, 2, false, false, {}},
    {"<Region_Cadastr_Vidimus_KP Version='04'/>", 5, Importer::ParcelsNew, 2, false, false, {}},
    {"<extract_cadastral_plan_territory/>", 5, Importer::LandRecords, 0, false, false, {}},
    {"<KPZU/>", 5, Importer::ParcelsCurrent, 0, false, false, {}},
    {"<ns:KP_OKS xmlns:ns='urn:x' Version='01'/>", 5, Importer::ParcelsCurrent, 0, false, false, {}},
    {"<kp_oks Version='01'/>", 5, Importer::ParcelsCurrent, 0, false, false, {}},
};

}  // namespace

TEST(ChooseImporter, ByRootAndVersion)
{
    for (const DispatchCase& c : kCases) {
        xml::Document doc;
        ASSERT_TRUE(doc.loadXml(QString::fromUtf8(c.xml))) << c.xml;
        const ImportChoice choice = ChooseImporter(doc, c.version);
        EXPECT_EQ(choice.importer, c.importer) << c.xml << " v" << c.version;
        EXPECT_EQ(choice.message, c.message) << c.xml;
        // A refused choice leaves the remaining fields unchecked.
        if (c.importer == Importer::None)
            continue;
        EXPECT_EQ(choice.kind, c.kind) << c.xml;
        EXPECT_EQ(choice.isExtract, c.isExtract) << c.xml;
        EXPECT_EQ(choice.noUnderscore, c.noUnderscore) << c.xml;
    }
    xml::Document kpoks;
    ASSERT_TRUE(kpoks.loadXml(QStringLiteral("<KPOKS/>")));
    // A KPOKS version refusal is shown as information, and a missing KP_OKS version as an
    // exclamation.
    EXPECT_EQ(ChooseImporter(kpoks, 5).icon, Msg::Information);
    xml::Document kp;
    ASSERT_TRUE(kp.loadXml(QStringLiteral("<KP_OKS/>")));
    EXPECT_EQ(ChooseImporter(kp, 5).icon, Msg::Exclamation);
}

namespace {

// A target whose selected tab is no import section: every importer refuses.
struct RefusingTarget : FakeTarget {
    // Two sections are defined and the "Титульный" tab is opened. modified is then cleared so that
    // any later true can only come from an import.
    RefusingTarget()
    {
        addSectionDefinition(QStringLiteral("Титульный"), QStringLiteral("Титульный"), false, {});
        addSectionDefinition(QStringLiteral("Участки"), QStringLiteral("Объекты"), true, {});
        openTab(QStringLiteral("Титульный"));
        modified = false;
    }
};

// The bytes are written as given, so invalid encodings reach the importer unchanged. The path is
// returned for the caller to import.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

}  // namespace

TEST(ImportXmlDocument, ARefusedImportLeavesTheModifiedFlagAlone)
{
    ScriptedAsker asker;
    RefusingTarget target;
    xml::Document refused;
    // Version "9" fails dispatch with kNoVersion before the target is touched, giving exactly one
    // message.
    ASSERT_TRUE(refused.loadXml(QStringLiteral("<KP_OKS Version='9'/>")));
    EXPECT_FALSE(ImportXmlDocument(target, refused));
    EXPECT_FALSE(target.modified);
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts[0], ImportTexts::kNoVersion);

    // The parcel importer refuses the tab: nothing changed, nothing marked.
    xml::Document plan;
    // This document passes dispatch as ParcelsNew, so the refusal comes from the parcel importer
    // itself, adding a second message with finished still 0.
    ASSERT_TRUE(plan.loadXml(QStringLiteral("<Region_Cadastr Version='08'><Parcel/></Region_Cadastr>")));
    EXPECT_FALSE(ImportXmlDocument(target, plan));
    EXPECT_FALSE(target.modified);
    EXPECT_EQ(asker.texts.size(), 2);
    EXPECT_EQ(target.finished, 0);
}

TEST(ImportXmlFile, MissingMalformedAndHostileFilesAreReported)
{
    QTemporaryDir dir;
    ScriptedAsker asker;
    RefusingTarget target;

    // A missing path gives kFileNotFound and leaves the status at kStatusNotImported.
    EXPECT_FALSE(ImportXmlFile(target, dir.filePath(QStringLiteral("absent.xml"))));
    EXPECT_EQ(asker.texts.last(), ImportTexts::kFileNotFound);
    EXPECT_EQ(target.statuses.last(), ImportTexts::kStatusNotImported);
    EXPECT_FALSE(ImportXmlFile(target, dir.path()));  // a folder is no file
    EXPECT_EQ(asker.texts.last(), ImportTexts::kFileNotFound);

    // The inputs are an unclosed element, an empty file, bytes that are not valid XML text, two
    // roots, and an entity bomb.
    const QByteArray bad[] = {
        "<Region_Cadastr Version='08'><Parcel></Region_Cadastr>",
        "",
        "\xFF\xFE\x00",
        "<a/><b/>",
        // An entity expansion bomb: no DTD is read, so nothing expands.
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><r>&b;</r>",
    };
    int n = 0;
    for (const QByteArray& data : bad) {
        const QString path = WriteFile(dir, QStringLiteral("bad%1.xml").arg(n++), data);
        const qsizetype before = asker.texts.size();
        ImportXmlFile(target, path);
        // Every bad file produces exactly one message, whether it fails parsing or is refused
        // later.
        ASSERT_EQ(asker.texts.size(), before + 1) << data.constData();
        if (!asker.texts.last().startsWith(ImportTexts::kParseErrorStart)) {
            // Well-formed after all (the bomb): handed on, nothing expanded.
            EXPECT_FALSE(asker.texts.last().contains(QStringLiteral("aaaaaaaaaa")));
            continue;
        }
        // Parse error texts are wrapped between kParseErrorStart and kParseErrorEnd and shown as
        // exclamations.
        EXPECT_TRUE(asker.texts.last().endsWith(ImportTexts::kParseErrorEnd)) << asker.texts.last().toStdString();
        EXPECT_EQ(asker.styles.last(), Msg::Exclamation);
    }
    EXPECT_EQ(target.finished, 0);
}

TEST(ImportCadastralXml, DialogFolderFilterIndexAndCancel)
{
    QTemporaryDir dir;
    ScriptedAsker asker;
    RefusingTarget target;
    // This folder does not exist, so the chooser must fall back to another folder.
    sImpPath = dir.filePath(QStringLiteral("missing"));
    // No filter index remembered from an earlier import.
    SaveAppSetting(QStringLiteral("User"), QStringLiteral("iImpExt1"), QString());
    QString shownFolder;
    int shownIndex = 0;
    QString shownFilter;
    // The callback stands in for the file dialog, and returning an empty optional is a cancel.
    ImportCadastralXml(target, [&](const QString&, const QString& filter, const QString& folder, int index) {
        shownFolder = folder;
        shownIndex = index;
        shownFilter = filter;
        return std::optional<ChosenImportFile>();
    });
    // With no remembered index, the chooser opens on filter 1.
    EXPECT_EQ(shownIndex, 1);
    EXPECT_EQ(shownFilter, QStringLiteral("Файлы XML (*.XML)|*.xml|Все файлы (*.*)|*.*|"));
    EXPECT_TRUE(QFileInfo(shownFolder).isDir());  // fell back to the program folder
    // A cancel sets the "choose file" status and then kStatusNotImported, and it saves no filter
    // index.
    EXPECT_EQ(target.statuses, (QStringList{ImportTexts::kStatusChooseFile, ImportTexts::kStatusNotImported}));
    EXPECT_FALSE(target.modified);
    EXPECT_EQ(GetAppSetting(QStringLiteral("User"), QStringLiteral("iImpExt1")), QString());

    const QString file = WriteFile(dir, QStringLiteral("p.xml"), "<KP_OKS Version='7'/>");
    ImportCadastralXml(target, [&](const QString&, const QString&, const QString&, int) {
        return std::optional<ChosenImportFile>({file, 2});
    });
    // The index and folder are saved once a file is chosen, even though the import then fails with
    // kNoVersion.
    EXPECT_EQ(GetAppSetting(QStringLiteral("User"), QStringLiteral("iImpExt1")), QStringLiteral("2"));
    EXPECT_EQ(QDir(sImpPath), QDir(dir.path()));
    EXPECT_EQ(asker.texts.last(), ImportTexts::kNoVersion);
    ImportCadastralXml(target, [&](const QString&, const QString&, const QString& folder, int index) {
        shownFolder = folder;
        shownIndex = index;
        return std::optional<ChosenImportFile>();
    });
    // The next chooser opens on the remembered filter index and the folder of the last file.
    EXPECT_EQ(shownIndex, 2);
    EXPECT_EQ(QDir(shownFolder), QDir(dir.path()));
}
