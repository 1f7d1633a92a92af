#pragma once
#include <QString>
#include <QStringList>

#include "platform/xml_document.h"

class DocumentDefinition;

// Building blocks of the official XML writer: finding the element at which a
// field's path is resolved, writing one value, and small queries on the
// document. Names are compared as written, namespace prefix included.

// The element at which `stroka` (one XML path) is resolved for section
// instance `kol` (1-based): inside the instance element of a multi-instance
// section the target itself, otherwise the root element. `sectionKey` is the
// section of the field whose path this is (it chooses the declarant of an
// agent's path in schema version 2). A null node when the instance is absent.
xml::Node НачальныйАдрес(const QString& stroka, int kol, const xml::Document& xmld, int schemaVersion,
                         const QString& sectionKey);

// The same for the field in row `num` of the definition's current field rows,
// in the definition's schema version.
xml::Node НачальныйАдрес(const QString& stroka, int kol, const xml::Document& xmld,
                         const DocumentDefinition& definition, int num);

// Writes one value into `elem` (its text, or the attribute `attr`). With
// tEdit a deep copy of `elem` is made first, inserted before it (before) or
// appended to its parent, and `elem` then refers to the copy. "" and "-" are
// not written unless bAll is set: an attribute is then removed, an element
// keeps its text. An element text of ten characters that reads as a date
// becomes yyyy-MM-dd.
void EditNode(xml::Node& elem, const QString& txt, bool tEdit, const QString& attr, bool before, bool bAll);

// The ordinal (from 1) of the instance element named `name` at or above
// `node`; declarants count across their Declarant elements by kind.
int GetNodeOrdinal(const QString& name, const QString& unused, const xml::Node& node);

// The text of item `index` (0-based) of what `xpath` selects under `node`; ""
// when there is no such item or the expression is bad.
QString GetNodeTextByIndex(const xml::Node& node, const QString& xpath, int index);

// The column row of grid column k (1-based) of the table field `fieldKey`:
// the k-th row of `columnTableKeys` (the table keys of the column rows, in
// table order) that names the field; -1 when there is none.
int GetTableColumnDefIndex(const QString& fieldKey, const QStringList& columnTableKeys, int k);

// The same over the definition's current rows, for the table field in field
// row `fieldRow`.
int GetTableColumnDefIndex(const DocumentDefinition& definition, int fieldRow, int k);

// An empty step of the writer.
void SkipXmlWriterStep();
