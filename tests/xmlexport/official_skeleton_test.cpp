// The skeleton of each version in the order of its tables, and the exported
// address of version 03 against the reference address-input sub-schema.
#include "export_fixture.h"

#include <mutex>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "address/region_codes.h"
#include "xmlexport/official_skeleton.h"
#include "xmlexport/official_xml.h"

namespace {

// Collects only element children, in document order, so the comparison checks their order as well
// as their presence, and text nodes between them are ignored.
QStringList ChildNames(const xml::Node& element)
{
    QStringList names;
    for (const xml::Node& child : element.childElements())
        names << child.name();
    return names;
}

// The element orders the skeleton tables give, written out per version.
struct OrderCase {
    // Schema version passed to DefinitionOfVersion before the skeleton is built.
    int version;
    // Slash path from the document root for selectSingleNode; where it matches several elements,
    // only the first is checked.
    const char* path;
    // Expected child names in order, namespace prefixes included.
    QStringList children;
};

const QStringList kTitle05{"DocI5:CodeDocument", "DocI5:Name", "DocI5:Number", "DocI5:Date", "DocI5:IssueOrgan",
                           "DocI5:Desc"};
// The Object children carry no prefix and are shared by versions 05 and 03, so both skeletons must
// give the same order.
const QStringList kObject{"CadastralNumber", "Category",        "Location", "Utilization",
                          "CulturalHeritage", "FlatAssignation", "HiredHouse"};

// Version 02 is laid out differently from 03 and 05: everything sits under Request_KAIS, and
// Cur_Change holds a child of its own name.
const OrderCase kOrderCases[] = {
    {5, "KAISToGKN", {"Title", "Declarant", "Document", "Objects", "NumberRegFolder"}},
    {5, "KAISToGKN/Title", kTitle05},
    {5, "KAISToGKN/Declarant", {"Sen5:Organization", "Sen5:Governance", "Sen5:Agent"}},
    {5,
     "KAISToGKN/Document",
     {"DocI5:CodeDocument", "DocI5:Name", "DocI5:Series", "DocI5:Number", "DocI5:Date", "DocI5:IssueOrgan",
      "DocI5:Desc", "DocI5:AppliedFile"}},
    {5, "KAISToGKN/Objects/Object", kObject},
    {5, "KAISToGKN/Objects/Object/HiredHouse", {"UseHiredHouse", "MunicipalHouse", "OwnerHouse"}},
    {5,
     "KAISToGKN/Objects/Object/HiredHouse/MunicipalHouse",
     {"ActBuilding", "ActDevelopment", "ContractBuilding", "ContractDevelopment"}},
    {5, "KAISToGKN/Objects/Object/HiredHouse/OwnerHouse", {"OwnerDecision", "ContractSupport"}},
    {3, "KAISToGKN", {"Title", "Declarant", "Document", "Objects", "NumberRegFolder"}},
    {3,
     "KAISToGKN/Title",
     {"DocI3:CodeDocument", "DocI3:Name", "DocI3:Number", "DocI3:Date", "DocI3:IssueOrgan", "DocI3:Desc"}},
    {3, "KAISToGKN/Declarant", {"Sen2:Organization", "Sen2:Governance", "Sen2:Agent"}},
    {3,
     "KAISToGKN/Document",
     {"DocI3:CodeDocument", "DocI3:Name", "DocI3:Series", "DocI3:Number", "DocI3:Date", "DocI3:IssueOrgan",
      "DocI3:Desc", "DocI3:AppliedFile"}},
    {3, "KAISToGKN/Objects/Object", kObject},
    {2, "KAISToGKN", {"Request_KAIS"}},
    {2, "KAISToGKN/Request_KAIS", {"Title", "Declarants", "Object", "Applied_Documents"}},
    {2, "KAISToGKN/Request_KAIS/Title", {"Visit_Purpose", "Request_Text", "Current_Changes"}},
    {2,
     "KAISToGKN/Request_KAIS/Title/Current_Changes/Cur_Change",
     {"Cur_Change", "Cur_Change_Text", "Text_Old", "Text_New"}},
    {2, "KAISToGKN/Request_KAIS/Declarants/Declarant", {"Person", "Organization", "Governance", "Agent"}},
    {2, "KAISToGKN/Request_KAIS/Object", {"Parcels", "Realty"}},
    {2,
     "KAISToGKN/Request_KAIS/Object/Parcels/Parcel/ChangeLocation/LocationNew",
     {"Code_OKATO", "Code_KLADR", "Postal_Code", "Region", "District", "City", "Urban_District", "Soviet_Village",
      "Locality", "Street", "Level1", "Level2", "Level3", "Apartment", "Other", "Note", "Name_consolidation"}},
};

// Xerces validation of a document held in memory against a schema file.
class CollectedErrors : public xercesc::ErrorHandler {
public:
    // Warnings are dropped; only errors and fatal errors count, so an empty messages list means
    // the document passed.
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& e) override { add(e); }
    void fatalError(const xercesc::SAXParseException& e) override { add(e); }
    void resetErrors() override { messages.clear(); }
    QStringList messages;

private:
    void add(const xercesc::SAXParseException& e)
    {
        // Xerces XMLCh is a 16-bit UTF-16 unit, which is why the message can be read as char16_t.
        messages << QString::fromUtf16(reinterpret_cast<const char16_t*>(e.getMessage()));
    }
};

// Returns every error message from validating the in-memory bytes against schemaFile for namespace
// ns; an empty list means valid.
QStringList ValidationErrors(const QByteArray& document, const QString& ns, const QString& schemaFile)
{
    static std::once_flag once;
    // Xerces must be initialised before any parser is made; call_once keeps it to one Initialize
    // however many tests call this.
    std::call_once(once, [] { xercesc::XMLPlatformUtils::Initialize(); });
    xercesc::XercesDOMParser parser;
    // Always validating with namespaces, schema support and full checking makes Xerces check the
    // document against the schema even though the document names none.
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationSchemaFullChecking(true);
    // schemaLocation format, namespace then file separated by a space; this is where the
    // document's namespace gets bound to the test schema.
    const QString location = ns + QLatin1Char(' ') + schemaFile;
    parser.setExternalSchemaLocation(reinterpret_cast<const XMLCh*>(location.utf16()));
    CollectedErrors errors;
    parser.setErrorHandler(&errors);
    // "address" is only the system id shown in messages; the buffer is read from document's bytes,
    // which outlive the parse.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.constData()), XMLSize_t(document.size()),
                                      "address");
    parser.parse(source);
    return errors.messages;
}

// The children of an exported address under one element of the test schema.
QByteArray Rerooted(const xml::Node& address)
{
    // Builds a new document whose root is t:Address in the test namespace and copies the exported
    // address children under it, so the sub-schema validates them with no official envelope around
    // them.
    xml::Document doc;
    xml::Node root = doc.createDocumentElement(QStringLiteral("t:Address"));
    root.setAttribute(QStringLiteral("xmlns:t"), QStringLiteral("urn://rekontur/tests/address"));
    for (const xml::Node& child : address.childElements())
        root.appendCopy(child);
    return doc.toBytes(xml::Encoding::Utf8);
}

}  // namespace

// For each case, builds the skeleton of that version's definition and compares the child names at
// the path; a path that is not found stops the whole loop.
TEST(OfficialSkeleton, ElementsStandInTheOrderOfTheSkeletonTables)
{
    for (const OrderCase& c : kOrderCases) {
        const DocumentDefinition def = DefinitionOfVersion(c.version);
        const xml::Document skeleton = BuildOfficialSkeleton(def);
        const xml::Node element = skeleton.selectSingleNode(QString::fromUtf8(c.path));
        ASSERT_TRUE(element) << c.path;
        EXPECT_EQ(ChildNames(element), c.children) << c.version << " " << c.path;
    }
}

TEST(OfficialSkeleton, RegionGoesOutAsItsCode)
{
    // The code before "!" is taken and surrounding spaces are trimmed, so " 77!Москва " gives
    // "77"; a bare code is kept as it is, and "Error!" gives no value.
    const struct {
        const char* stored;
        const char* exported;  // nullptr: refused, no region
    } cases[] = {
        {"69!Тверская обл", "69"}, {"98!Неизвестный край", "98"}, {"99", "99"},
        {" 77!Москва ", "77"},    {"50", "50"},                  {"Error!", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> code = RegionCodeOfElementText(QString::fromUtf8(c.stored));
        if (c.exported)
            EXPECT_EQ(code.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.exported)) << c.stored;
        else
            EXPECT_FALSE(code.has_value()) << c.stored;
    }
}

TEST_F(ExportProtocolTest, AddressOfVersion03ValidatesAgainstTheReferenceAddressSchema)
{
    // Uses the golden_03 fixture, the same one the golden export compares byte for byte.
    const ContentDocument d(3, QStringLiteral("golden_03.grt"));
    const xml::Document exported = BuildOfficialXml(d.document(), ExportContextOf(d.document()));
    const xml::Node address = exported.selectSingleNode(QStringLiteral("KAISToGKN/Objects/Object[1]/Location/Address"));
    ASSERT_TRUE(address);
    // At least ten children, so the schema sees a full address and not a trivial one.
    ASSERT_GE(address.childElements().size(), 10u);  // every kind of part is there

    const QString schema = TestDataFolder() + QStringLiteral("/xsd/address-input/address_test.xsd");
    const QString ns = QStringLiteral("urn://rekontur/tests/address");
    const QByteArray valid = Rerooted(address);
    EXPECT_EQ(ValidationErrors(valid, ns, schema), QStringList()) << valid.toStdString();

    // The region as the address dialog stores it is no value of the schema.
    QByteArray stored = valid;
    // Puts the region back in the "code!name" form the dialog stores; the ASSERT makes sure the
    // text was found, since otherwise the negative check below would fail on an unchanged, valid
    // document with a misleading message.
    stored.replace(">69</adrInp2:Region>", ">69!Тверская обл</adrInp2:Region>");
    ASSERT_TRUE(stored != valid);
    EXPECT_FALSE(ValidationErrors(stored, ns, schema).isEmpty());
}
