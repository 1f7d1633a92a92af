/*
 * Checks the lines SchemaTreeBuilder writes under an element for its type's facets, base types,
 * fixed value and enumeration values. FacetModel builds a schema::Model whose root R holds a
 * sequence with one optional element E, then builds the tree from it. It returns the text and key
 * of each node under E, so each test only sets up E's type.
 */
#include "dictionary/schema_tree.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using schema::Particle;
using schema::Type;

// A root element R whose one child element E has the given type; the test
// reads the lines under E.
struct FacetModel {
    schema::Model model;
    // Returns the new type's index in model.types, which particles and baseTypes refer to.
    int addType(Type t)
    {
        model.types.push_back(std::move(t));
        return int(model.types.size()) - 1;
    }
    QStringList linesOf(int elementType, const QString& fixedValue = QString(),
                        const SchemaSources& sources = SchemaSources())
    {
        Particle e;
        e.name = QStringLiteral("E");
        e.minOccurs = 0;
        e.type = elementType;
        e.fixedValue = fixedValue;
        // Particles refer to each other by index, so E, its sequence and R are pushed in that
        // order, each taking the last index at that moment.
        model.particles.push_back(e);
        Particle content;
        content.kind = schema::ParticleKind::Sequence;
        content.particles = {int(model.particles.size()) - 1};
        model.particles.push_back(content);
        Type rootType;
        rootType.isComplex = true;
        rootType.contentModel = int(model.particles.size()) - 1;
        Particle root;
        root.name = QStringLiteral("R");
        root.type = addType(rootType);
        model.particles.push_back(root);
        model.topElements = {int(model.particles.size()) - 1};

        SchemaTree tree;
        SchemaTreeBuilder builder(tree, sources);
        if (!builder.buildFromModel(model, QStringLiteral("R")))
            return {QStringLiteral("no root")};
        QStringList lines;
        for (const SchemaTreeNode& n : tree.nodes) {
            // Only nodes whose parent is node 1, E's node, are read.
            if (n.parent == 1)
                lines << n.text + QStringLiteral(" [") + n.key + QLatin1Char(']');
        }
        return lines;
    }
};

TEST(SchemaFacets, NumericFacetsByTheirThresholds)
{
    struct Case {
        std::optional<QString> totalDigits, fractionDigits, minLength, maxLength;
        QStringList lines;
    };
    // totalDigits and MaxLength show only above 0, fractionDigits and MinLength from 0 up, so "0"
    // keeps two lines and "-1" none. "5abc" reads as 5, and keys run Type1, Type2 and on in line
    // order.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, {"Type: t [Type1]"}},
        {"0", "0", "0", "0", {"Type: t [Type1]", "fractionDigits: 0 [Type2]", "MinLength: 0 [Type3]"}},
        {"18", "2", "1", "255",
         {"Type: t [Type1]", "totalDigits: 18 [Type2]", "fractionDigits: 2 [Type3]", "MinLength: 1 [Type4]",
          "MaxLength: 255 [Type5]"}},
        // Texts that start with no number read as 0.
        {"x", "", "x", "5abc", {"Type: t [Type1]", "fractionDigits:  [Type2]", "MinLength: x [Type3]",
                                "MaxLength: 5abc [Type4]"}},
        {"-1", "-1", "-1", "-1", {"Type: t [Type1]"}},
    };
    for (const Case& c : cases) {
        FacetModel m;
        Type t;
        t.name = QStringLiteral("t");
        t.totalDigits = c.totalDigits;
        t.fractionDigits = c.fractionDigits;
        t.minLength = c.minLength;
        t.maxLength = c.maxLength;
        EXPECT_EQ(m.linesOf(m.addType(t)), c.lines);
    }
}

TEST(SchemaFacets, BaseTypesDeepestFirstThenOwnLinesThenFixedValue)
{
    FacetModel m;
    Type string;
    string.name = QStringLiteral("string");
    string.namespaceUri = QStringLiteral("http://www.w3.org/2001/XMLSchema");
    const int stringIndex = m.addType(string);
    Type named;
    named.name = QStringLiteral("tName");
    named.namespaceUri = QStringLiteral("urn:c");
    named.baseTypes = {stringIndex};
    named.maxLength = QStringLiteral("255");
    named.patterns = {QStringLiteral("[0-9]+"), QStringLiteral("\\d"), QStringLiteral("x")};
    const int namedIndex = m.addType(named);
    Type anonymous;  // no name: no Type line
    anonymous.baseTypes = {namedIndex};
    anonymous.maxLength = QStringLiteral("20");
    anonymous.enumeration = {QStringLiteral("01"), QStringLiteral("02")};

    SchemaSources sources;
    sources.NamespaceUris = {QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("urn:c")};
    sources.NamespacePrefixes = {QStringLiteral("xs"), QStringLiteral("C")};
    sources.EnumTypeNames = {QStringLiteral("tOther")};
    sources.EnumValues = {QStringLiteral("01")};
    sources.EnumComments = {QStringLiteral("Первый")};
    // Base types come deepest first with their depth in label and key, and facets of a base type
    // carry its depth. The XML Schema namespace takes no prefix, while "urn:c" takes "C" from the
    // same position in NamespacePrefixes. Then come the type's own facets, the fixed value, and
    // its values: "01" gets its comment from the sources although listed under tOther.
    EXPECT_EQ(m.linesOf(m.addType(anonymous), QStringLiteral("05"), sources),
              (QStringList{
                  "baseType2: string [Type2b1]",  // the XML Schema namespace shows no prefix
                  "baseType1: C:tName [Type1b2]",
                  "MaxLength1: 255 [Type1b3]",
                  "Patterns1: [0-9]+ [Type1b4]",
                  "Patterns2: \\d [Type1b5]",
                  "Patterns3: x [Type1b6]",
                  "MaxLength: 20 [Type1]",
                  "fixedValue: 05 [Type2]",
                  // An anonymous type looks its values up in every type.
                  "01 / Первый [Ch1N1E1]",
                  "02 [Ch1N1E2]",
              }));
}

TEST(SchemaFacets, ElementWithoutTypeHasOnlyItsFixedValue)
{
    FacetModel m;
    // With no type only the fixed value line appears; with no fixed value either, nothing is
    // listed.
    EXPECT_EQ(m.linesOf(-1, QStringLiteral("1")), QStringList{"fixedValue: 1 [Type1]"});
    FacetModel none;
    EXPECT_EQ(none.linesOf(-1), QStringList());
}

}  // namespace
