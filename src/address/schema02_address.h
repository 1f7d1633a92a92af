#pragma once
#include "address/address_types.h"

#include <QStringList>

#include "platform/xml_node.h"

// Writes an address value (split at its apostrophes) into the address element
// of the schema-02 official XML, whose children stand at fixed positions:
// 0 OKATO, 1 KLADR, 2 postal index, 3 region code, 4 district, 5 city,
// 6 urban district, 7 village council, 8 locality, 9 street, 10 house,
// 11 building, 12 construction, 13 flat, 14 other, 15 note,
// 16 Name_consolidation. Children without a value are removed. Returns true
// while the element keeps children; an element left without children is
// removed together with its parent when removeEmpty is set (and true is
// returned), otherwise it stays and false is returned.
bool FillXmlAddressElement(xml::Node& element, const QStringList& parts, bool removeEmpty,
                           const TypeTable& tableA = AddressTypes());
