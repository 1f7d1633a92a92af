#pragma once
#include <QString>

#include <pugixml.hpp>

// Small helpers over pugixml for the address formats: texts in and out as
// QString (UTF-8 inside), element search by qualified name, serialisation on
// one line without a declaration.

// Parses a text; no DTD, no entity substitution beyond the predefined ones.
bool XmlParse(pugi::xml_document& doc, const QString& text);

// The first element at or below the node with this qualified name, in
// document order.
pugi::xml_node XmlFirstElement(const pugi::xml_node& from, const QString& qualifiedName);

// The text of all text descendants, joined.
QString XmlInnerText(const pugi::xml_node& node);
QString XmlAttributeText(const pugi::xml_attribute& a);
// Replaces the element's children by one text (none for "").
void XmlSetText(pugi::xml_node& element, const QString& text);
void XmlSetAttributeIfPresent(pugi::xml_node& element, const char* name, const QString& value);
// The name without its prefix.
QString XmlLocalName(const char* qualifiedName);

// The node serialised on one line (no declaration, no indentation).
QString XmlToString(const pugi::xml_node& node);
