/*
 * Tests the schema model loader. AnnotationTextFromXml is checked on inline strings.
 * LoadSchemaModel and ValidateAgainstSchema are checked on real files written into a temporary
 * folder with WriteSchemaFile and XsdText, so import locations are resolved against the layout on
 * disk. LoadResult is judged by its model and its error list. ValidationResult is judged by
 * schemaLoaded, violationCount, the first violation's line and schemaErrors.
 */
#include "dictionary/schema_model.h"

#include "dictionary/schema_test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Declares the xs prefix for the XML Schema namespace; XsdText splices it into each test schema's
// root element.
const QString kXs = QStringLiteral("xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"");

TEST(SchemaModel, AnnotationTextIsTheFirstChildOfTheAnnotation)
{
    // The first child wins even when a later sibling has text ("Один", not "Два"), and appinfo
    // counts like documentation. An empty first child, no child, blank input and broken markup all
    // give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"<xs:annotation xmlns:xs=\"x\"><xs:documentation>Один</xs:documentation>"
         "<xs:documentation>Два</xs:documentation></xs:annotation>",
         "Один"},
        {"<xs:annotation xmlns:xs=\"x\"><xs:appinfo>Инфо</xs:appinfo></xs:annotation>", "Инфо"},
        {"<xs:annotation xmlns:xs=\"x\">\n  <xs:documentation/>\n</xs:annotation>", ""},
        {"<xs:annotation xmlns:xs=\"x\"/>", ""},
        {"  ", ""},
        {"<broken", ""},
    };
    // Streaming xml into the failure message names the case that failed.
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(schema::AnnotationTextFromXml(QString::fromUtf8(xml)), QString::fromUtf8(text)) << xml;
}

class SchemaModelFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // name may contain subfolders, which WriteSchemaFile creates; the full path is returned so it
    // can be passed straight to the loader.
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.path() + "/" + name;
        WriteSchemaFile(path, text);
        return path;
    }
};

// Locations written on Windows (backslashes, another letter case) find the
// local file; a location on the network is refused.
TEST_F(SchemaModelFiles, ImportsAreReadFromLocalFilesOnly)
{
    // The imported schema is written as common/c.xsd in lower case, while the import below names
    // ..\Common\C.XSD. Finding it needs backslashes and letter case to be matched loosely.
    write(QStringLiteral("common/c.xsd"),
          XsdText(kXs + " targetNamespace=\"urn:c\"", "<xs:simpleType name=\"tC\"><xs:restriction "
                                                         "base=\"xs:string\"><xs:maxLength value=\"5\"/>"
                                                         "</xs:restriction></xs:simpleType>"));
    // The second import names a network location; it is expected to be refused with an error,
    // while the model still loads from the local import.
    const QString path = write(
        QStringLiteral("main/m.xsd"),
        XsdText(kXs + " xmlns:c=\"urn:c\"",
                   "<xs:import namespace=\"urn:c\" schemaLocation=\"..\\Common\\C.XSD\"/>"
                   "<xs:import namespace=\"urn:far\" schemaLocation=\"http://127.0.0.1:9/far.xsd\"/>"
                   "<xs:element name=\"R\" type=\"c:tC\"/>"));
    const schema::LoadResult r = schema::LoadSchemaModel(path, QString());
    ASSERT_TRUE(r.model);
    ASSERT_EQ(r.model->topElements.size(), 1u);
    // topElements, particleAt and typeAt work with indices, and the lookups may return null, so
    // each pointer is asserted before use.
    const schema::Particle* root = r.model->particleAt(r.model->topElements[0]);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, QStringLiteral("R"));
    const schema::Type* type = r.model->typeAt(root->type);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->name, QStringLiteral("tC"));
    // Checking maxLength "5" shows that the imported type's facets were read, not only its name.
    EXPECT_EQ(type->maxLength, QStringLiteral("5"));
    EXPECT_TRUE(r.errors.join('\n').contains(QStringLiteral("non-local schema location refused")));
}

TEST_F(SchemaModelFiles, DocumentTypeDeclarationsAndMissingFilesGiveNoModel)
{
    // section('\n', 1) drops the first line of XsdText's output, its XML declaration, so the file
    // has one declaration followed by a DOCTYPE with an internal entity.
    const QString withDoctype = write(
        QStringLiteral("d.xsd"),
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE xs:schema [<!ENTITY e \"x\">]>") +
            XsdText(kXs, "<xs:element name=\"R\" type=\"xs:string\"/>").section('\n', 1));
    const schema::LoadResult refused = schema::LoadSchemaModel(withDoctype, QString());
    EXPECT_FALSE(refused.model);
    EXPECT_TRUE(refused.errors.join('\n').contains(QStringLiteral("document type declaration refused")));
    // The other two ways to get no model: a file that does not exist, and an unfinished schema
    // element that cannot be parsed.
    EXPECT_FALSE(schema::LoadSchemaModel(dir.path() + "/none.xsd", QString()).model);
    EXPECT_FALSE(schema::LoadSchemaModel(write(QStringLiteral("bad.xsd"), QStringLiteral("<xs:schema")), QString())
                     .model);
}

// The file is validated against the schema given; what the file itself
// names (a schema location, a document type) is not followed.
TEST_F(SchemaModelFiles, ValidationUsesOnlyTheGivenSchema)
{
    // The target namespace is urn:t, elements are qualified, and R must hold one N of type xs:int.
    const QString strict = write(QStringLiteral("strict.xsd"),
                                 XsdText(kXs + " targetNamespace=\"urn:t\" elementFormDefault=\"qualified\"",
                                         "<xs:element name=\"R\"><xs:complexType><xs:sequence>"
                                         "<xs:element name=\"N\" type=\"xs:int\"/></xs:sequence></xs:complexType>"
                                         "</xs:element>"));
    // R here accepts any content. This file is written only so that a document's
    // xsi:schemaLocation can name it; the third case expects that name to be ignored.
    write(QStringLiteral("loose.xsd"), XsdText(kXs + " targetNamespace=\"urn:t\"", "<xs:element name=\"R\"/>"));
    struct Case {
        const char* document;
        int count;
        int line;  // of the first fault
    };
    const Case cases[] = {
        {"<R xmlns=\"urn:t\">\n<N>7</N>\n</R>", 0, 0},
        {"<R xmlns=\"urn:t\">\n<N>семь</N>\n</R>", 1, 2},
        {"<R xmlns=\"urn:t\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:schemaLocation=\"urn:t loose.xsd\">\n<Other/>\n</R>", 2, 2},
        {"<!DOCTYPE R [<!ENTITY e \"7\">]>\n<R xmlns=\"urn:t\"><N>&e;</N></R>", 1, 0},
        {"<Q/>", 1, 1},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same doc.xml; WriteOnly truncates the previous content.
        const QString path = write(QStringLiteral("doc.xml"), QString::fromUtf8(c.document));
        const schema::ValidationResult r = schema::ValidateAgainstSchema(path, strict);
        EXPECT_TRUE(r.schemaLoaded) << c.document;
        EXPECT_EQ(r.violationCount, c.count) << c.document;
        // The line is checked only when faults are expected; the violation's message is added to
        // the failure output.
        if (c.count > 0) {
            ASSERT_FALSE(r.violations.empty()) << c.document;
            EXPECT_EQ(r.violations[0].line, c.line) << c.document << r.violations[0].message.toStdString();
        }
    }
    // A missing schema leaves schemaLoaded false and fills schemaErrors, whatever the document
    // holds.
    const schema::ValidationResult missing = schema::ValidateAgainstSchema(write("doc.xml", "<R/>"), dir.path() + "/none.xsd");
    EXPECT_FALSE(missing.schemaLoaded);
    EXPECT_FALSE(missing.schemaErrors.isEmpty());
}

}  // namespace
