#pragma once
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/xml_node.h"

class ImportTarget;
struct DictionaryEntry;

// The instance number in a tab caption: its digits, 1 when there are none
// (and for a number beyond the instance limit, which no tab carries).
int InstanceFromCaption(const QString& caption);

// Element number of a field row of an instance; -1 for a row or instance out
// of range, which no control carries.
int ImportElement(int instance, int fieldRow);

// Whether the instance named by a tab caption and section key already holds
// data: a field of the section (labels, separators and check boxes aside)
// whose value is not empty, a date other than today's, a time other than
// now, or a grid with text in a data cell. `now` stands for the clock.
bool IsSectionFilled(ImportTarget& target, const QString& caption, const QString& sectionKey,
                     const QDateTime& now = QDateTime::currentDateTime());

// Text of the first dictionary row whose name and code equal the given ones,
// both compared trimmed and case-sensitively; "" when none.
QString GetDictionaryTextByCode(const std::vector<DictionaryEntry>& rows, const QString& code,
                                const QString& dictionary);

// Address elements of the cadastral files. Their children name the parts;
// the older formats write the names with underscores, the current ones
// without.
enum class AddressNames { Underscore, NoUnderscore, Both };

// (child name, value) per child element of the address element, in document
// order; a child not named like an address part gives ("", "").
using AddressPairs = QList<QPair<QString, QString>>;
AddressPairs ReadAddressPairs(const xml::Node& address, AddressNames names,
                              const std::vector<DictionaryEntry>& dictionaries);
// Non-empty values other than the OKATO and KLADR codes, joined by ",".
QString ReadableAddress(const AddressPairs& pairs);
// The sixteen-part address value: per part the first pair of its name; an
// apostrophe inside a value is stored as a double quote so that no part
// shifts. `names` picks the names looked up (Both: either form).
QString SixteenPartAddress(const AddressPairs& pairs, AddressNames names);

// A path of a parcel rewritten for an offspring parcel: every "Parcel"
// becomes "OffspringParcel", then every "OffspringParcels" "Parcels".
QString OffspringPath(QString path);

// The value a non-special import row takes from the element found: the
// attribute named after the first "@" of the path, or the element's text.
// Nothing when the path names an attribute the element lacks.
std::optional<QString> ImportedValue(const xml::Node& found, const QString& path);

// The readable partner of an address field: the same key without "XML"
// (`ИРМестоположОбъек` pairs with `ЗУАдресНовое`).
QString AddressPartnerKey(const QString& key);
