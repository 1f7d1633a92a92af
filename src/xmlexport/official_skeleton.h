#pragma once
// The skeleton of the official XML of each schema version: the elements its
// tables give, in their order, then every element (and attribute) that a
// field or a column path names and the tables do not, in the order the
// definition tables name them.
#include <QString>
#include <QStringList>

#include "platform/xml_document.h"

class DocumentDefinition;

// The skeleton table of a schema version: absolute element paths, each
// parent before its children and siblings in their order.
const QStringList& SkeletonTable(int schemaVersion);

// Elements a document holds only when one of the values below them is given
// (the object need not be a hired house): the required flags of the fields
// below such an element count only then.
const QStringList& OptionalBranches(int schemaVersion);

// The positional children of a schema-02 address element.
const QStringList& Address02Children();

// The skeleton of the definition's schema version: the root with the
// namespace declarations of the version, the elements of the skeleton table,
// and every element and (empty) attribute of the field and column paths.
// Schema-02 address elements (the targets of address fields and columns)
// get their seventeen positional children.
xml::Document BuildOfficialSkeleton(const DocumentDefinition& definition);

// True when a path of version 02 names an address element.
bool IsAddressPath(const QString& path);

// The element part of a path: without a last "@name" step.
QString ElementPart(const QString& path);
// The attribute a path names, "" when it names an element.
QString AttributePart(const QString& path);
// The alternatives of an XML path or required cell, split at blanks.
QStringList PathAlternatives(const QString& paths);
