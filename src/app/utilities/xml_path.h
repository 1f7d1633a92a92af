#pragma once
// Finding elements of a parsed XML document by slash-separated paths. None of
// these functions changes the tree.
//
// An absolute path is the chain of qualified names from the document element
// down ("Root/A/Org2:Name"); an attribute path ends in "/@name" and designates
// the element that carries that attribute ("Root/A/@Kind"); the searches
// return that element, never the attribute. Searches visit the start element,
// then its descendants depth first in document order, and return the n-th
// match counted from 0, or a null node.
#include <QString>

#include "platform/xml_node.h"

// The absolute path of qualified names of `element` ("Root/A/B"); the path
// of the document element is its name. "" for a null node and for an element
// 2000 or more levels below the document element.
QString GetXmlNodePath(const xml::Node& element);

// The n-th element at or below `start` whose absolute path equals `path`;
// for an attribute path, the n-th element with that element path that
// carries an attribute of that qualified name. Paths are compared from the
// document element, whatever the start element.
xml::Node FindXmlNodeByPath(const xml::Node& start, const QString& path, int n);

// The n-th element at or below `start` matched by the last two steps of
// `path`, compared by local name (prefixes ignored): an element named like
// the last step whose parent is named like the step before it (for a
// one-step path: the document element); for a last step "@name", an element
// named like the step before it that carries an attribute of that local name.
xml::Node FindNthXmlNode(const xml::Node& start, const QString& path, int n);

// True when the node is an element with at least one attribute.
bool XmlNodeHasAttributes(const xml::Node& node);

// A value through FindNthXmlNode: for a path with "@", the attribute (by
// qualified name) of the element found for the part before the "@", or of
// `start` itself when that finds none ("@Kind" reads the start element's
// own attribute); otherwise the text of the element found. "" when nothing.
QString GetXmlValueByPath(const xml::Node& start, const QString& path, int n);

// The path of local names from the nearest proper ancestor whose local name
// is `ancestorName` down to `element` ("Root/A/B"). When no ancestor bears
// that name the path starts at the document element. "" for a null node.
QString BuildNodePath(const xml::Node& element, const QString& ancestorName);

// The placeholder prefixes of stored fragments, in the order in which their
// declarations are added.
extern const char* const kPlaceholderPrefixes[13];

// Makes a stored fragment parseable: for each placeholder prefix P that the
// text uses in a start tag ("<P:") without an earlier declaration
// xmlns:P="P", adds ` xmlns:P="P"` at the end of the first tag. "" and a
// text without ":" stay unchanged.
void AddNamespaceDeclarations(QString& text);
