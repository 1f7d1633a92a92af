#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// The namespaces of the official XML (KAISToGKN): the root namespace of each
// schema version and the namespace of every prefix its paths use.
struct OfficialNamespace {
    const char* prefix;
    const char* uri;
};

// All 26 prefixes with their namespaces.
const std::vector<OfficialNamespace>& OfficialNamespaces();

// The namespace of a prefix; "" for a prefix the official XML does not use.
QString OfficialNamespaceUri(const QString& prefix);

// The namespace of the root element KAISToGKN for a schema version (3 or 5);
// "" for version 2, whose root carries none.
QString OfficialRootNamespace(int schemaVersion);

// The prefixes a schema version declares (version 05 also lists tns, Afl1 and
// Cult2, which its paths use). Empty for version 2, whose steps carry none.
QStringList OfficialPrefixes(int schemaVersion);
