/*
 * Holds the fixed table that maps each prefix of the official XML to its namespace, and answers
 * lookups on it for the skeleton builder. OfficialRootNamespace and OfficialPrefixes give each
 * supported schema version its root namespace and the prefixes declared on the root. Any version
 * other than 3 or 5 gets an empty string or an empty list.
 */
#include "xmlexport/official_namespaces.h"

const std::vector<OfficialNamespace>& OfficialNamespaces()
{
    // A function-local static, built once on the first call and shared by every later lookup. Each
    // prefix appears once, so the order of the entries does not change any lookup.
    static const std::vector<OfficialNamespace> table = {
        {"Sen2", "urn://x-artefacts-rosreestr-ru/commons/complex-types/sender/2.0.1"},
        {"DocI3", "urn://x-artefacts-rosreestr-ru/commons/complex-types/document-info/3.1.1"},
        {"Simple1", "urn://x-artefacts-rosreestr-ru/commons/simple-types/1.0"},
        {"adrInp2", "urn://x-artefacts-rosreestr-ru/commons/complex-types/address-input/2.0.1"},
        {"tns", "urn://x-artefacts-smev-gov-ru/supplementary/commons/1.0.1"},
        {"dRe1", "urn://x-artefacts-rosreestr-ru/commons/directories/realty/1.0.1"},
        {"Zon2", "urn://x-artefacts-rosreestr-ru/commons/complex-types/zone/2.1.1"},
        {"Afl1", "urn://x-artefacts-rosreestr-ru/commons/complex-types/assignation-flat/1.0.1"},
        {"Cult2", "urn://x-artefacts-rosreestr-ru/commons/complex-types/cultural-heritage/2.0.1"},
        {"Simple2", "urn://x-artefacts-rosreestr-ru/commons/simple-types/2.0.1"},
        {"Org3", "urn://x-artefacts-rosreestr-ru/commons/complex-types/organization/3.0.1"},
        {"Person1", "urn://x-artefacts-rosreestr-ru/commons/complex-types/person/3.0.1"},
        {"Gov3", "urn://x-artefacts-rosreestr-ru/commons/complex-types/governance/3.0.1"},
        {"Sen5", "urn://x-artefacts-rosreestr-ru/commons/complex-types/sender/5.0.1"},
        {"DocI5", "urn://x-artefacts-rosreestr-ru/commons/complex-types/document-info/5.0.1"},
        {"Simple4", "urn://x-artefacts-rosreestr-ru/commons/simple-types/4.1.1"},
        {"adrInp6", "urn://x-artefacts-rosreestr-ru/commons/complex-types/address-input/6.0.1"},
        {"dRe2", "urn://x-artefacts-rosreestr-ru/commons/directories/realty/2.0.1"},
        {"Zon3", "urn://x-artefacts-rosreestr-ru/commons/complex-types/zone/3.0.1"},
        {"Simple10", "urn://x-artefacts-rosreestr-ru/commons/simple-types/10.0.1"},
        {"Org4", "urn://x-artefacts-rosreestr-ru/commons/complex-types/organization/4.0.1"},
        {"Person5", "urn://x-artefacts-rosreestr-ru/commons/complex-types/person/5.0.2"},
        {"Gov5", "urn://x-artefacts-rosreestr-ru/commons/complex-types/governance/5.0.1"},
        {"dCateg1", "urn://x-artefacts-rosreestr-ru/commons/directories/categories/1.0.1"},
        {"dAlwU2", "urn://x-artefacts-rosreestr-ru/commons/directories/allowed-use/2.0.1"},
        {"dCatOKN1", "urn://x-artefacts-rosreestr-ru/commons/directories/category-okn/1.0.1"},
    };
    return table;
}

QString OfficialNamespaceUri(const QString& prefix)
{
    // A linear scan. The prefix must match exactly, case included, and no match gives an empty
    // string.
    for (const auto& ns : OfficialNamespaces())
        if (prefix == QLatin1String(ns.prefix))
            return QString::fromLatin1(ns.uri);
    return {};
}

QString OfficialRootNamespace(int schemaVersion)
{
    if (schemaVersion == 3)
        return QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/3.0.8");
    if (schemaVersion == 5)
        return QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4");
    return {};
}

// Every prefix listed for either version is in the table, so OfficialNamespaceUri finds a
// namespace for each. The order of a list is the order in which the skeleton builder declares the
// prefixes on the root.
QStringList OfficialPrefixes(int schemaVersion)
{
    if (schemaVersion == 3)
        return {"Sen2", "DocI3", "Simple1", "tns", "dRe1", "Zon2", "Afl1", "Cult2", "Simple2", "Org3", "Person1",
                "Gov3", "adrInp2"};
    if (schemaVersion == 5)
        return {"Sen5", "DocI5", "Simple4", "adrInp6", "dRe2", "Zon3", "Simple10", "Org4", "Person5", "Gov5",
                "dCateg1", "dAlwU2", "dCatOKN1", "tns", "Afl1", "Cult2"};
    return {};
}
