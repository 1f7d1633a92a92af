/*
 * Tests the schema sources. SchemaChoiceForCode, SchemaCodeForVersion and SchemaFolder map codes
 * and versions to schema files, and the legend text is checked line by line. ReadSchemaSources
 * fills two sets of parallel lists: NamespaceUris with NamespacePrefixes, and EnumTypeNames with
 * EnumValues and EnumComments. GetSchemaPrefix and IsKnownNamespace then query those lists. The
 * folder tests lay out schema files in a temporary folder to show which files are read, in what
 * order and what stops the reading.
 */
#include "dictionary/schema_sources.h"

#include "app/asker.h"
#include "dictionary/schema_test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kXs = QStringLiteral("xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"");

TEST(SchemaSources, CodesChooseFileTitlesAndRoot)
{
    struct Case {
        int code;
        const char* path;
        const char* title;
        const char* versionTitle;
    };
    // Codes 10 and 15 name version folders holding the schema in a KAISToGKN subfolder, while 11
    // names a single file directly in the schema folder. All three share the root name KAISToGKN.
    const Case cases[] = {
        {11, "STD_KAIS.xsd", "STD_KAIS", "STD_KAIS v.02"},
        {10, "KAISToGKN_v03/KAISToGKN/KAISToGKN_v03.xsd", "KAISToGKN", "KAISToGKN v.03"},
        {15, "KAISToGKN_v05/KAISToGKN/KAISToGKN_v05.xsd", "KAISToGKN", "KAISToGKN v.05"},
    };
    for (const Case& c : cases) {
        const auto choice = SchemaChoiceForCode(c.code);
        ASSERT_TRUE(choice) << c.code;
        EXPECT_EQ(choice->relativePath, QString::fromUtf8(c.path));
        EXPECT_EQ(choice->title, QString::fromUtf8(c.title));
        EXPECT_EQ(choice->versionTitle, QString::fromUtf8(c.versionTitle));
        EXPECT_EQ(choice->rootName, QStringLiteral("KAISToGKN"));
    }
    // Codes missing from the table give an empty optional.
    for (int code : {0, 2, 3, 5, 12, 255})
        EXPECT_FALSE(SchemaChoiceForCode(code)) << code;
    // The schema folder is the xmlGRT subfolder of the folder given.
    EXPECT_EQ(SchemaFolder(QStringLiteral("/p")), QStringLiteral("/p/xmlGRT"));
    EXPECT_EQ(SchemaCodeForVersion(2), 11);
    EXPECT_EQ(SchemaCodeForVersion(3), 10);
    EXPECT_EQ(SchemaCodeForVersion(5), 15);
    // Version 4 has no schema; 0 comes back, a code that SchemaChoiceForCode also rejects.
    EXPECT_EQ(SchemaCodeForVersion(4), 0);
}

TEST(SchemaSources, LegendIsEightLinesWithoutTrailingBreak)
{
    const QString legend = SchemaLegendText();
    // The lines are split on CRLF. Eight parts means the last line is not followed by a break,
    // which would add an empty ninth part.
    const QStringList lines = legend.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Условные обозначения:"));
    EXPECT_EQ(lines[3], QStringLiteral("* У -из нескольких соседних элементов надо заполнить только один (если "
                                       "необязательный, то можно и ни одного)"));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("не выводятся и обозначения О, М, У, А)")));
    // The legend's marks are Cyrillic letters.
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("* \u041E - ")));
    EXPECT_FALSE(legend.endsWith(QStringLiteral("\n")));
}

TEST(SchemaSources, PrefixOfFirstDeclarationWinsAndXsReadsEmpty)
{
    SchemaSources s;
    // Parallel lists: prefixes[i] belongs to NamespaceUris[i].
    s.NamespaceUris = {QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("urn:a"),
                       QStringLiteral("urn:b")};
    s.NamespacePrefixes = {QStringLiteral("xs"), QStringLiteral("A"), QString()};
    // The XML Schema URI reads as an empty prefix although "xs" is stored for it.
    EXPECT_EQ(s.GetSchemaPrefix(QStringLiteral("http://www.w3.org/2001/XMLSchema")), QString());
    EXPECT_EQ(s.GetSchemaPrefix(QStringLiteral("urn:a")), QStringLiteral("A"));
    EXPECT_EQ(s.GetSchemaPrefix(QStringLiteral("URN:A")), QString());  // exact comparison
    // urn:b has an empty stored prefix, a default namespace, yet counts as known below.
    EXPECT_EQ(s.GetSchemaPrefix(QStringLiteral("urn:b")), QString());
    EXPECT_EQ(s.GetSchemaPrefix(QStringLiteral("urn:none")), QString());
    EXPECT_TRUE(s.IsKnownNamespace(QStringLiteral("urn:b")));
    EXPECT_FALSE(s.IsKnownNamespace(QStringLiteral("urn:c")));
    // A default-constructed SchemaSources has empty lists, so every lookup gives an empty prefix.
    EXPECT_EQ(SchemaSources().GetSchemaPrefix(QStringLiteral("urn:a")), QString());
}

class SchemaSourceFolders : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    void write(const QString& relative, const QString& text) { WriteSchemaFile(root() + "/" + relative, text); }
};

TEST_F(SchemaSourceFolders, VersionFolderReadsSubfoldersFirstThenItselfAndNothingDeeper)
{
    const QString v = QStringLiteral("xmlGRT/KAISToGKN_v05");
    // The schema read here lies in the KAISToGKN subfolder of the version folder, so the reading
    // covers the version folder's subfolders and then the version folder itself.
    write(v + "/KAISToGKN/KAISToGKN_v05.xsd",
          XsdText(kXs + " xmlns=\"urn:kais\" xmlns:C=\"urn:c\" targetNamespace=\"urn:kais\""));
    // Two declarations of one URI: the one read first (folder "A" before
    // "KAISToGKN") keeps its prefix.
    write(v + "/A/first.XSD", XsdText(kXs + " xmlns:First=\"urn:c\"",
                                         "<xs:simpleType name=\"tK\"><xs:restriction base=\"xs:string\">"
                                         "<xs:enumeration value=\"1\"><xs:annotation><xs:documentation>Один"
                                         "</xs:documentation></xs:annotation></xs:enumeration>"
                                         "<xs:enumeration value=\"2\"/></xs:restriction></xs:simpleType>"));
    // A file one level deeper than the subfolders is not read.
    write(v + "/A/deeper/hidden.xsd", XsdText(kXs + " xmlns:Deep=\"urn:deep\""));
    // Only .xsd files count, whatever the letter case of the extension; this .xml file is skipped
    // although it holds a schema.
    write(v + "/A/ignored.xml", XsdText(kXs + " xmlns:Xml=\"urn:xml\""));
    // A file that cannot be parsed is skipped without failing the reading.
    write(v + "/A/broken.xsd", QStringLiteral("<xs:schema"));
    write(v + "/own.Xsd", XsdText(kXs + " xmlns:Own=\"urn:own\""));
    // A sibling version folder is not read.
    write(QStringLiteral("xmlGRT/KAISToGKN_v03/other.xsd"), XsdText(kXs + " xmlns:Other=\"urn:other\""));

    SchemaSources s;
    ASSERT_TRUE(ReadSchemaSources(root() + "/" + v + "/KAISToGKN/KAISToGKN_v05.xsd", s));
    // Order of first appearance: xs, then urn:c from folder A, then urn:kais with the main file's
    // empty default prefix, then urn:own. The main file's C prefix for urn:c is not stored,
    // because urn:c is already known.
    EXPECT_EQ(s.NamespaceUris, (QStringList{"http://www.w3.org/2001/XMLSchema", "urn:c", "urn:kais", "urn:own"}));
    EXPECT_EQ(s.NamespacePrefixes, (QStringList{"xs", "First", "", "Own"}));
    // One entry per enumeration value, so a type with two values is named twice.
    EXPECT_EQ(s.EnumTypeNames, (QStringList{"tK", "tK"}));
    EXPECT_EQ(s.EnumValues, (QStringList{"1", "2"}));
    EXPECT_EQ(s.EnumComments, (QStringList{"Один", "2"}));  // no documentation: the value itself
}

TEST_F(SchemaSourceFolders, ProgramFolderIsTheSourceOfTheOldSchema)
{
    // The older schema lies directly in xmlGRT, so that folder is read first and then the folder
    // above it, the program folder. Version folders below xmlGRT are left out, as the expected
    // prefixes show.
    write(QStringLiteral("xmlGRT/STD_KAIS.xsd"), XsdText(kXs + " xmlns:Std=\"urn:std\""));
    write(QStringLiteral("beside.xsd"), XsdText(kXs + " xmlns:Beside=\"urn:beside\""));
    write(QStringLiteral("xmlGRT/KAISToGKN_v03/deep.xsd"), XsdText(kXs + " xmlns:Deep=\"urn:deep\""));
    SchemaSources s;
    ASSERT_TRUE(ReadSchemaSources(root() + "/xmlGRT/STD_KAIS.xsd", s));
    EXPECT_EQ(s.NamespacePrefixes, (QStringList{"xs", "Std", "Beside"}));
}

TEST_F(SchemaSourceFolders, MissingFileOrForeignPrefixFails)
{
    SchemaSources s;
    // An empty path fails, and so does a path whose file does not exist yet.
    EXPECT_FALSE(ReadSchemaSources(QString(), s));
    EXPECT_FALSE(ReadSchemaSources(root() + "/xmlGRT/STD_KAIS.xsd", s));

    // A well-formed source whose schema element has another prefix stops the
    // reading: the files after it are not read.
    write(QStringLiteral("xmlGRT/0bad.xsd"), QStringLiteral("<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/"
                                                         "XMLSchema\" xmlns:A=\"urn:a\"/>"));
    // 0bad.xsd comes before STD_KAIS.xsd in the listing and declares its schema element with the
    // xsd prefix, so the reading stops before Std is recorded.
    write(QStringLiteral("xmlGRT/STD_KAIS.xsd"), XsdText(kXs + " xmlns:Std=\"urn:std\""));
    EXPECT_FALSE(ReadSchemaSources(root() + "/xmlGRT/STD_KAIS.xsd", s));
    EXPECT_FALSE(s.IsKnownNamespace(QStringLiteral("urn:std")));
}

}  // namespace
