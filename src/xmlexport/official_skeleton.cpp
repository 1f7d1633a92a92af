/*
 * Builds the empty official XML document that the export fills. It creates the root KAISToGKN,
 * with namespace declarations for schema version 3 and later, then every path of the version's
 * fixed skeleton table, then every path named by the definition's fields and columns. A path is
 * made of slash-separated steps starting with the root, and its last step may be an @attribute.
 * EnsurePath creates only the missing steps, so shared or repeated paths lead to a single element.
 * Below version 3, address elements also get the fixed version 02 child list.
 */
#include "xmlexport/official_skeleton.h"

#include "definition/document_definition.h"
#include "definition/field_kinds.h"
#include "xmlexport/official_namespaces.h"

namespace {

const QString kRoot = QStringLiteral("KAISToGKN");

// Joins each name to the base with the given prefix: base B, prefix P and names x, y give B/P:x
// and B/P:y.
QStringList Prefixed(const QString& base, const QString& prefix, std::initializer_list<const char*> names)
{
    QStringList paths;
    for (const char* name : names)
        paths << base + QLatin1Char('/') + prefix + QLatin1Char(':') + QLatin1String(name);
    return paths;
}

// Version 02 paths carry no prefixes and sit under Request_KAIS.
QStringList Table02()
{
    const QString r = QStringLiteral("KAISToGKN/Request_KAIS");
    const QString title = r + QStringLiteral("/Title");
    const QString change = title + QStringLiteral("/Current_Changes/Cur_Change");
    const QString declarant = r + QStringLiteral("/Declarants/Declarant");
    return {r,
            title,
            title + QStringLiteral("/Visit_Purpose"),
            title + QStringLiteral("/Request_Text"),
            title + QStringLiteral("/Current_Changes"),
            change,
            change + QStringLiteral("/Cur_Change"),
            change + QStringLiteral("/Cur_Change_Text"),
            change + QStringLiteral("/Text_Old"),
            change + QStringLiteral("/Text_New"),
            r + QStringLiteral("/Declarants"),
            declarant,
            declarant + QStringLiteral("/Person"),
            declarant + QStringLiteral("/Organization"),
            declarant + QStringLiteral("/Governance"),
            declarant + QStringLiteral("/Agent"),
            r + QStringLiteral("/Object"),
            r + QStringLiteral("/Object/Parcels"),
            r + QStringLiteral("/Object/Parcels/Parcel"),
            r + QStringLiteral("/Object/Realty"),
            r + QStringLiteral("/Object/Realty/Realty_Object"),
            r + QStringLiteral("/Applied_Documents"),
            r + QStringLiteral("/Applied_Documents/Applied_Document")};
}

// Versions 03 and 05 differ in the prefixes of the document information and
// the sender, and 05 adds the hired house's marks.
QStringList Table0305(int version)
{
    const QString doc = version == 5 ? QStringLiteral("DocI5") : QStringLiteral("DocI3");
    const QString sender = version == 5 ? QStringLiteral("Sen5") : QStringLiteral("Sen2");
    const QString title = kRoot + QStringLiteral("/Title");
    const QString declarant = kRoot + QStringLiteral("/Declarant");
    const QString document = kRoot + QStringLiteral("/Document");
    const QString object = kRoot + QStringLiteral("/Objects/Object");
    // The title, declarant and document elements are listed before their prefixed children.
    QStringList t{title};
    t << Prefixed(title, doc, {"CodeDocument", "Name", "Number", "Date", "IssueOrgan", "Desc"});
    t << declarant << Prefixed(declarant, sender, {"Organization", "Governance", "Agent"});
    t << document
      << Prefixed(document, doc, {"CodeDocument", "Name", "Series", "Number", "Date", "IssueOrgan", "Desc", "AppliedFile"});
    t << kRoot + QStringLiteral("/Objects") << object;
    for (const char* child :
         {"CadastralNumber", "Category", "Location", "Utilization", "CulturalHeritage", "FlatAssignation", "HiredHouse"})
        t << object + QLatin1Char('/') + QLatin1String(child);
    if (version == 5) {
        // The marks of dMunicipalHouse are element names: the municipality's
        // acts and contracts, or the owner's decision and support contract.
        const QString house = object + QStringLiteral("/HiredHouse");
        t << house + QStringLiteral("/UseHiredHouse") << house + QStringLiteral("/MunicipalHouse");
        for (const char* mark : {"ActBuilding", "ActDevelopment", "ContractBuilding", "ContractDevelopment"})
            t << house + QStringLiteral("/MunicipalHouse/") + QLatin1String(mark);
        t << house + QStringLiteral("/OwnerHouse");
        for (const char* mark : {"OwnerDecision", "ContractSupport"})
            t << house + QStringLiteral("/OwnerHouse/") + QLatin1String(mark);
    }
    t << kRoot + QStringLiteral("/NumberRegFolder");
    return t;
}

// Makes the elements (and the empty attribute) of a path exist below the
// root; the element the path names, or a null node.
xml::Node EnsurePath(xml::Node root, const QString& path)
{
    // A path that does not start with the root step, an empty one included, gives a null node and
    // creates nothing. Example: KAISToGKN/Objects/Object/@x creates Objects and Object if they are
    // absent, adds attribute x with an empty value if it is missing, and returns Object.
    const QStringList steps = path.split(QLatin1Char('/'));
    if (steps.isEmpty() || steps.front() != kRoot)
        return {};
    xml::Node node = root;
    for (qsizetype i = 1; i < steps.size() && node; ++i) {
        const QString& step = steps[i];
        if (step.startsWith(QLatin1Char('@'))) {
            if (!node.hasAttribute(step.mid(1)))
                node.setAttribute(step.mid(1), QString());
            break;
        }
        // Only the first child with the step's name is followed, so a path always lands in the
        // first of several same-named elements and never creates a second one.
        xml::Node child = node.firstChildElement(step);
        node = child ? child : node.appendElement(step);
    }
    return node;
}

}  // namespace

const QStringList& SkeletonTable(int schemaVersion)
{
    static const QStringList t02 = Table02();
    static const QStringList t03 = Table0305(3);
    static const QStringList t05 = Table0305(5);
    // Each table is built once on first use. Any version other than 5 or 3 gets the version 02
    // table.
    return schemaVersion == 5 ? t05 : schemaVersion == 3 ? t03 : t02;
}

const QStringList& OptionalBranches(int schemaVersion)
{
    static const QStringList none;
    // Only version 5 names an optional branch: the hired house element.
    static const QStringList v05{QStringLiteral("KAISToGKN/Objects/Object/HiredHouse")};
    return schemaVersion == 5 ? v05 : none;
}

const QStringList& Address02Children()
{
    static const QStringList children{"Code_OKATO", "Code_KLADR",     "Postal_Code",   "Region",   "District",
                                      "City",       "Urban_District", "Soviet_Village", "Locality", "Street",
                                      "Level1",     "Level2",         "Level3",        "Apartment", "Other",
                                      "Note",       "Name_consolidation"};
    return children;
}

bool IsAddressPath(const QString& path)
{
    // A plain substring test: any path containing Location counts as an address, unless it
    // contains SpecificLocation.
    return path.contains(QLatin1String("Location")) && !path.contains(QLatin1String("SpecificLocation"));
}

QString ElementPart(const QString& path)
{
    const qsizetype at = path.indexOf(QLatin1Char('@'));
    // The element path is everything before the slash that precedes the @, so a/b/@c gives a/b. A
    // path with no @, or one that starts with @, is returned whole.
    return at > 0 ? path.left(at - 1) : path;
}

QString AttributePart(const QString& path)
{
    const qsizetype at = path.indexOf(QLatin1Char('@'));
    // Everything after the first @, so a/b/@c gives c; no @ gives an empty string.
    return at >= 0 ? path.mid(at + 1) : QString();
}

// One XmlPath may hold several alternative paths separated by blanks; empty parts from repeated
// blanks are skipped.
QStringList PathAlternatives(const QString& paths) { return paths.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

xml::Document BuildOfficialSkeleton(const DocumentDefinition& def)
{
    xml::Document doc;
    xml::Node root = doc.createDocumentElement(kRoot);
    const int version = def.SchemaVersionCode;
    // Roots of version 02 get no declarations. For later versions the default namespace comes
    // first, then one xmlns:prefix attribute per declared prefix.
    if (version >= 3) {
        root.setAttribute(QStringLiteral("xmlns"), OfficialRootNamespace(version));
        for (const QString& prefix : OfficialPrefixes(version))
            root.setAttribute(QStringLiteral("xmlns:") + prefix, OfficialNamespaceUri(prefix));
    }
    for (const QString& path : SkeletonTable(version))
        EnsurePath(root, path);
    // Every alternative path of a field or column is created. The 17 address children are added
    // only below version 3, only when the path names an element rather than an attribute, and only
    // while that element is still empty. A second field on the same address element therefore does
    // not add them twice.
    auto add = [&](const QString& paths, bool address) {
        for (const QString& path : PathAlternatives(paths)) {
            xml::Node node = EnsurePath(root, path);
            if (address && version < 3 && node && !node.hasChildNodes() && path == ElementPart(path))
                for (const QString& child : Address02Children())
                    node.appendElement(child);
        }
    };
    // Fields count as addresses by their kind (plain edit or OKATO edit), columns by their path.
    // Fields are handled before columns, so their elements are created first.
    for (const FieldDefinition& f : def.Fields)
        add(f.XmlPath, f.Kind == FieldKinds::kEdit || f.Kind == FieldKinds::kEditOkato);
    for (const ColumnDefinition& c : def.Columns)
        add(c.XmlPath, IsAddressPath(c.XmlPath));
    return doc;
}
