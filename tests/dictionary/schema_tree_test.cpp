/*
 * Tests SchemaTreeBuilder. It fills a SchemaTree, a flat vector of nodes linked by parent index,
 * either from a schema file through ЗагрузитьСхемуВСЮ or from a hand-built schema::Model through
 * buildFromModel. Node texts carry occurrence marks, an annotation after " / ", and child lines
 * for types, facets and enumeration values. Keys come from a counter that continues across builds.
 * SmallSchemaTree builds the small fixture for each test, while ModelWithRoot builds models in
 * memory to isolate the group and occurrence rules. SchemaChildTexts and SchemaNodeAt scan the
 * nodes in order, so the checks also fix the order in which nodes are added.
 */
#include "dictionary/schema_tree.h"
#include "dictionary/schema_tree_helpers.h"

#include "dictionary/schema_commands.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using schema::Particle;
using schema::ParticleKind;

// The fixture has the layout of a version folder: the schema lies in a KAISToGKN subfolder of the
// version folder V.
QString SmallSchema() { return TestDataFolder() + "/dictionary/schema_small/V/KAISToGKN/KAISToGKN_v05.xsd"; }

class SmallSchemaTree : public ::testing::Test {
protected:
    // Sources are read before building because the builder takes its prefixes and enumeration
    // comments from them. An ASSERT failing in SetUp ends the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(ReadSchemaSources(SmallSchema(), sources));
        builder.ЗагрузитьСхемуВСЮ(SmallSchema(), QStringLiteral("KAISToGKN"), QStringLiteral("KAISToGKN"));
        ASSERT_GT(tree.size(), 0);
    }
    SchemaSources sources;
    SchemaTree tree;
    // Members are initialised in declaration order, so tree and sources exist before the builder
    // is bound to them.
    SchemaTreeBuilder builder{tree, sources};
};

TEST_F(SmallSchemaTree, RootChildrenCarryTheMarks)
{
    EXPECT_EQ(builder.TargetNamespace, QStringLiteral("urn:test:kais"));
    const SchemaTreeNode& root = tree.nodes[0];
    EXPECT_EQ(root.key, QStringLiteral("KAISToGKN"));
    EXPECT_EQ(root.text, QStringLiteral("KAISToGKN"));  // no marks, no annotation
    EXPECT_TRUE(root.expanded);
    // Apart from the inline notes: "O" marks an obligatory element, "M" or "Mn" a repeated one
    // with an upper bound of n, and "A" an attribute ("AO" a required one). A text after " / " is
    // the annotation.
    EXPECT_EQ(SchemaChildTexts(tree, 0), (QStringList{
                                       "O Title / Титул",
                                       "У X",                             // obligatory, in an optional choice
                                       "У M3 X3",                         // obligatory, at most 3
                                       "У Н Y",                           // optional in an optional choice
                                       "У (Последовательность узлов)",  // alternatives of a choice
                                       "У (Последовательность узлов)",
                                       "Н (Последовательность узлов)",   // optional group; D stays beside it
                                       "M D",
                                       "M5 E",
                                       "Com:Note / Примечание",  // prefix of the declared namespace
                                       "Node",
                                       "AO Version",
                                       "A Code",
                                   }));
    // A group line stands for no element: the elements below it have the
    // paths the field tables carry, and the line itself its parent's path.
    const int a1 = SchemaNodeAt(tree, QStringLiteral("KAISToGKN/A1"));
    ASSERT_GE(a1, 0);
    const int alternative = tree.nodes[size_t(a1)].parent;
    EXPECT_EQ(tree.nodes[size_t(alternative)].role, SchemaNodeRole::Group);
    EXPECT_EQ(SchemaChildTexts(tree, alternative), (QStringList{"O A1", "O A2"}));
    // A group line takes its parent's path, so looking up a path never lands on the group.
    EXPECT_EQ(GetNodePath(tree, alternative), QStringLiteral("KAISToGKN"));
    EXPECT_GE(SchemaNodeAt(tree, QStringLiteral("KAISToGKN/G1")), 0);     // below the optional group
    // The words of the group's caption never become a path step.
    EXPECT_EQ(SchemaNodeAt(tree, QStringLiteral("KAISToGKN/узлов)/A1")), -1);
}

TEST_F(SmallSchemaTree, ElementChildrenComeInOrderFacetsContentAttributesValues)
{
    const int e = SchemaNodeAt(tree, QStringLiteral("KAISToGKN/E"));
    ASSERT_GE(e, 0);
    // Only the attributes appear under E, the required URL first.
    EXPECT_EQ(SchemaChildTexts(tree, e), (QStringList{"AO URL / Ссылка", "A Kind", "A Ver"}));
    const int kind = SchemaNodeAt(tree, QStringLiteral("KAISToGKN/E/@Kind"));
    // Base types are numbered from the farthest down to 1, then the declared type with its prefix,
    // then one line per value. 02 has no documentation, so its comment is the value itself.
    EXPECT_EQ(SchemaChildTexts(tree, kind), (QStringList{"baseType2: anySimpleType", "baseType1: string",
                                                   "Type: Com:tKind", "01 / Первый", "02 / 02"}));
    const int ver = SchemaNodeAt(tree, QStringLiteral("KAISToGKN/E/@Ver"));
    EXPECT_EQ(SchemaChildTexts(tree, ver),
              (QStringList{"baseType1: anySimpleType", "Type: string", "fixedValue: 05"}));
    const int title = SchemaNodeAt(tree, QStringLiteral("KAISToGKN/Title"));
    // An element of a named complex type shows the type line before its children.
    EXPECT_EQ(SchemaChildTexts(tree, title), (QStringList{"Type: tTitle", "O Name", "O Sum"}));
    // Root attributes are keyed by position.
    EXPECT_EQ(tree.nodes[size_t(SchemaNodeAt(tree, "KAISToGKN/@Version"))].key, QStringLiteral("ChAN1"));
    // The key is "ChAN" plus the attribute's position among the root attributes counted from 1:
    // Version is 1, Code is 2.
    EXPECT_EQ(tree.nodes[size_t(SchemaNodeAt(tree, "KAISToGKN/@Code"))].key, QStringLiteral("ChAN2"));
}

TEST_F(SmallSchemaTree, SelfContainingTypeIsExpandedOncePerPath)
{
    const int child = SchemaNodeAt(tree, QStringLiteral("KAISToGKN/Node/Child"));
    ASSERT_GE(child, 0);
    // A Child of type tNode inside Node, also of type tNode, gets only its type line, so the
    // expansion stops instead of recursing.
    EXPECT_EQ(SchemaChildTexts(tree, child), (QStringList{"Type: tNode"}));
}

TEST_F(SmallSchemaTree, RebuildKeepsKeysUnique)
{
    const int before = tree.size();
    tree.clear();
    builder.ЗагрузитьСхемуВСЮ(SmallSchema(), QStringLiteral("KAISToGKN"), QStringLiteral("KAISToGKN"));
    // The builder keeps NodeCounter across builds. If each build counts N, the counter ends at 2N,
    // and the first key of the second build is Ch1N(N+1); for N = 40 that is Ch1N41.
    EXPECT_EQ(tree.size(), before);
    // The counter goes on: the first element node of the second build is
    // numbered after every element node of the first.
    EXPECT_EQ(tree.nodes[1].key, QStringLiteral("Ch1N%1").arg(builder.NodeCounter / 2 + 1));
}

TEST(SchemaTree, StopsAddingNodesWhenFull)
{
    SchemaSources sources;
    SchemaTree tree;
    // With a limit of 3 the tree keeps the root, Title and Title's type line, and the build stops
    // there without a message.
    tree.maxNodes = 3;
    SchemaTreeBuilder builder(tree, sources);
    builder.ЗагрузитьСхемуВСЮ(SmallSchema(), QStringLiteral("KAISToGKN"), QStringLiteral("KAISToGKN"));
    EXPECT_EQ(tree.size(), 3);
    EXPECT_EQ(SchemaChildTexts(tree, 1), QStringList{"Type: tTitle"});
}

TEST(SchemaTree, MissingRootShowsTheMessageAndLeavesTheTreeEmpty)
{
    SchemaSources sources;
    SchemaTree tree;
    SchemaTreeBuilder builder(tree, sources);
    ScriptedAsker asker;
    // The first call names a root the schema lacks; the second names a file that does not exist.
    // Both give the same exclamation message with the root's name, and neither adds nodes.
    builder.ЗагрузитьСхемуВСЮ(SmallSchema(), QStringLiteral("STD_KAIS"), QStringLiteral("STD_KAIS"));
    builder.ЗагрузитьСхемуВСЮ(TestDataFolder() + "/dictionary/none.xsd", QStringLiteral("KAISToGKN"),
                              QStringLiteral("KAISToGKN"));
    EXPECT_EQ(asker.texts, (QStringList{"Не найден корневой элемент схемы: STD_KAIS",
                                        "Не найден корневой элемент схемы: KAISToGKN"}));
    EXPECT_EQ(asker.styles, (QList<int>{Msg::Exclamation, Msg::Exclamation}));
    EXPECT_EQ(tree.size(), 0);
}

// A hand-made model: a root whose content is one particle under test.
struct ModelWithRoot {
    // Particles and types refer to each other by their index in these vectors; add returns the
    // index of the particle it stored.
    schema::Model model;
    int add(Particle p)
    {
        model.particles.push_back(std::move(p));
        return int(model.particles.size()) - 1;
    }
    int element(const char* name, int min = 1, int max = 1)
    {
        Particle p;
        p.name = QString::fromUtf8(name);
        p.minOccurs = min;
        p.maxOccurs = max;
        return add(p);
    }
    // children are indices of particles added earlier.
    int group(ParticleKind kind, std::vector<int> children, int min = 1, int max = 1)
    {
        Particle p;
        p.kind = kind;
        p.minOccurs = min;
        p.maxOccurs = max;
        p.particles = std::move(children);
        return add(p);
    }
    // Wraps the content in a sequence of an anonymous complex type, then adds element R of that
    // type as the only top element.
    void root(std::vector<int> content)
    {
        schema::Type type;
        type.isComplex = true;
        type.contentModel = group(ParticleKind::Sequence, std::move(content));
        model.types.push_back(type);
        Particle r;
        r.name = QStringLiteral("R");
        r.type = int(model.types.size()) - 1;
        model.topElements.push_back(add(r));
    }
};

TEST(SchemaTree, GroupNodeTextsFollowTheirOccurrence)
{
    struct Case {
        int min, max;
        const char* text;
    };
    // The marks split between a prefix and a suffix around the caption. For example, min 0 with
    // max 5 gives "НМ" before and "M5 " after, and min 1 unbounded gives a blank prefix and "O M "
    // after. Min 2 with max 5 drops the "O" that min 1 with max 5 shows.
    const Case cases[] = {
        {0, 1, "Н (Последовательность узлов)"},
        {0, schema::kUnbounded, "Н (Последовательность узлов)M "},
        {0, 5, "НМ (Последовательность узлов)M5 "},
        {1, schema::kUnbounded, " (Последовательность узлов)O M "},
        {1, 5, "М (Последовательность узлов)O M5 "},
        {2, 5, "М (Последовательность узлов)M5 "},
    };
    for (const Case& c : cases) {
        ModelWithRoot m;
        const int a = m.element("A");
        m.root({m.group(ParticleKind::Sequence, {a}, c.min, c.max), m.element("D", 0)});
        SchemaSources sources;
        SchemaTree tree;
        SchemaTreeBuilder builder(tree, sources);
        // The model's root is named R while "R1" is passed, yet the build succeeds and the root
        // node keeps the key R1.
        ASSERT_TRUE(builder.buildFromModel(m.model, QStringLiteral("R1")));  // digits of the root name dropped
        EXPECT_EQ(SchemaChildTexts(tree, 0), (QStringList{QString::fromUtf8(c.text), "D"})) << c.min << " " << c.max;
        // The group line is node 1, right after the root, and A hangs below it.
        EXPECT_EQ(SchemaChildTexts(tree, 1), QStringList{"O A"});
        EXPECT_EQ(tree.nodes[0].key, QStringLiteral("R1"));
    }
}

TEST(SchemaTree, OccurrenceMarksOfElements)
{
    struct Case {
        int min, max;
        const char* annotation;
        const char* text;
    };
    // "O" appears only for min 1, and "M" appears for any max above 1, with its number when the
    // max is bounded. An annotation containing a slash is appended unchanged.
    const Case cases[] = {
        {1, 1, "", "O E"},
        {0, 1, "", "E"},
        {1, schema::kUnbounded, "Док", "O M E / Док"},
        {0, 5, "", "M5 E"},
        {1, 5, "", "O M5 E"},
        {0, 1, "С / чертой", "E / С / чертой"},
    };
    SchemaSources sources;
    SchemaTree tree;
    SchemaTreeBuilder builder(tree, sources);
    for (const Case& c : cases) {
        Particle p;
        p.name = QStringLiteral("E");
        p.minOccurs = c.min;
        p.maxOccurs = c.max;
        p.annotation = QString::fromUtf8(c.annotation);
        EXPECT_EQ(builder.GetOccurrenceMarks(p), QString::fromUtf8(c.text));
    }
    // A required attribute gives "AO", an optional one "A"; an annotation follows after " / ".
    schema::Attribute a{QStringLiteral("URL"), QString(), true, -1, QString()};
    EXPECT_EQ(SchemaTreeBuilder::AttributeNodeText(a), QStringLiteral("AO URL"));
    a.required = false;
    a.annotation = QStringLiteral("Ссылка");
    EXPECT_EQ(SchemaTreeBuilder::AttributeNodeText(a), QStringLiteral("A URL / Ссылка"));
}

TEST(SchemaTree, RussianTypeNames)
{
    // Names are matched ignoring surrounding spaces and letter case; an unknown name comes back
    // unchanged, spaces included.
    const std::pair<const char*, const char*> cases[] = {
        {" STRING ", "строка"},
        {"date", "дата"},
        {"Int", "целое число"},
        {"idref", "ссылка (ID)"},
        {"positiveInteger", "целое положительное число (1, 2, 3... >0)"},
        {"boolean", "логический тип (0-нет или 1-да)"},
        {" token ", " token "},
    };
    for (const auto& [name, russian] : cases)
        EXPECT_EQ(ТипРусский(QString::fromUtf8(name)), QString::fromUtf8(russian)) << name;
}

TEST(SchemaTree, CommentLookupIsCircularFromTheLastFind)
{
    SchemaSources sources;
    // Parallel lists: index 2 is value 01 of type t2, and index 3 has only a blank comment.
    sources.EnumTypeNames = {"t1", "t1", "t2", "t2"};
    sources.EnumValues = {"01", "02", "01", "03"};
    sources.EnumComments = {"Один", "Два", "Первый", "  "};
    SchemaTree tree;
    SchemaTreeBuilder builder(tree, sources);
    // With a type name both value and type must match; the find at index 2 is stored in
    // LastEnumIndex.
    EXPECT_EQ(builder.ПолучитьКоммент("01", "t2"), QStringLiteral("Первый"));
    EXPECT_EQ(builder.LastEnumIndex, 2);
    // Without a type name the search goes on from the last find.
    EXPECT_EQ(builder.ПолучитьКоммент("01", QString()), QStringLiteral("Первый"));
    EXPECT_EQ(builder.ПолучитьКоммент("02", QString()), QStringLiteral("Два"));
    EXPECT_EQ(builder.LastEnumIndex, 1);
    // A failed lookup leaves LastEnumIndex where it was.
    EXPECT_EQ(builder.ПолучитьКоммент("02", "t2"), QString());  // only in another type
    EXPECT_EQ(builder.LastEnumIndex, 1);
    EXPECT_EQ(builder.ValueLineText("01", "t1"), QStringLiteral("01 / Один"));
    // A comment of spaces only counts as none, so just the value is shown; a value that is not
    // found gives the same.
    EXPECT_EQ(builder.ValueLineText("03", "t2"), QStringLiteral("03"));  // blank comment
    EXPECT_EQ(builder.ValueLineText("99", QString()), QStringLiteral("99"));
}

}  // namespace
