// The schema viewer over a real official schema of the registry (ZoneToGKN
// v03 with the sub-schemas it imports, see tests/data/dictionary/schema_zone/
// SOURCES.md), laid out as the viewer finds its schemas: the schema in a
// folder of its own beside the folders it imports from.
#include "dictionary/schema_commands.h"
#include "dictionary/schema_tree.h"
#include "dictionary/schema_tree_helpers.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

namespace {

// The schema sits in a folder of its own, and the folders it imports from lie beside it.
QString ZoneSchema() { return TestDataFolder() + "/dictionary/schema_zone/ZoneToGKN_v03/ZoneToGKN_v03.xsd"; }

TEST(SchemaOfficial, ZoneSchemaShowsPrefixedElementsTypesPatternsAndDictionaryValues)
{
    ScriptedAsker asker;
    SchemaSources sources;
    // The sources must be read first: they supply the namespace prefixes and the dictionary
    // comments that the builder puts into node texts.
    ASSERT_TRUE(ReadSchemaSources(ZoneSchema(), sources));
    EXPECT_EQ(sources.GetSchemaPrefix(QStringLiteral(
                  "urn://x-artefacts-rosreestr-ru/commons/complex-types/document-info/3.1.1")),
              QStringLiteral("DocI3"));
    // More than 900 enumeration values shows that the dictionary sub-schemas were read, not only
    // the main file.
    EXPECT_GT(sources.EnumValues.size(), 900);

    SchemaTree tree;
    SchemaTreeBuilder builder(tree, sources);
    // ScriptedAsker records messages, so an empty texts list means the root element was found.
    builder.ЗагрузитьСхемуВСЮ(ZoneSchema(), QStringLiteral("ZoneToGKN"), QStringLiteral("ZoneToGKN"));
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(builder.TargetNamespace, QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/zone-to-gkn/3.0.5"));
    ASSERT_GT(tree.size(), 1000);

    const QStringList rootChildren = SchemaChildTexts(tree, 0);
    ASSERT_GE(rootChildren.size(), 3);
    EXPECT_EQ(rootChildren.first(), QStringLiteral("O Title / Реквизиты документа"));
    EXPECT_TRUE(rootChildren.contains(QStringLiteral("AO NameSoftware / Наименование программы")));
    // Root attribute keys come from their position, so NameSoftware is the first attribute of the
    // root.
    EXPECT_EQ(tree.nodes[size_t(SchemaNodeAt(tree, "ZoneToGKN/@NameSoftware"))].key, QStringLiteral("ChAN1"));

    const int code = SchemaNodeAt(tree, QStringLiteral("ZoneToGKN/Title/DocI3:CodeDocument"));
    ASSERT_GE(code, 0);
    EXPECT_EQ(tree.nodes[size_t(code)].text, QStringLiteral("O DocI3:CodeDocument / Код документа"));
    const QStringList codeLines = SchemaChildTexts(tree, code);
    // An element with a dictionary type first lists its base types, numbered from the farthest
    // down to 1. Then comes its type with the sub-schema's prefix, and after that the enumeration
    // values, each followed by its comment.
    EXPECT_EQ(codeLines.mid(0, 3), (QStringList{"baseType2: anySimpleType", "baseType1: string",
                                                "Type: dAl2:dAllDocuments"}));
    EXPECT_TRUE(codeLines.contains(QStringLiteral("008001001000 / Паспорт гражданина Российской Федерации")));

    const int inn = SchemaNodeAt(tree, QStringLiteral("ZoneToGKN/Declarant/Sen2:Organization/Org3:INN"));
    ASSERT_GE(inn, 0);
    // A pattern facet is shown as a numbered Patterns line on the element it restricts.
    EXPECT_TRUE(SchemaChildTexts(tree, inn).contains(QStringLiteral("Patterns1: \\d{10}")));
}

}  // namespace
