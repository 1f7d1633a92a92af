/*
 * Imports a capital-construction object from KP_OKS/KV_OKS style XML into the selected tab. It
 * first finds which kind of object the file holds and checks that the right tab is selected. It
 * then walks the field rows that carry a path in this format's import column and collects the
 * values into FieldWrites. WriteObject does all document changes at the end: the filled-instance
 * question, the additions, the writes and the closing steps. Nothing is changed when no object is
 * found, the tab is wrong, or no value is gathered.
 */
#include "xmlimport/oks_import.h"

#include <functional>

#include "address/address_value.h"
#include "app/asker.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"
#include "platform/xml_document.h"
#include "xmlimport/import_services.h"
#include "xmlimport/import_steps.h"
#include "xmlimport/import_target.h"
#include "xmlimport/texts.h"

namespace {

// Import columns (index into FieldDefinition::ImportPath).
constexpr int kColumnOksOld = 0;    // column 13
constexpr int kColumnOksNew = 3;    // column 16
constexpr int kColumnOksNoUnderscore = 4;  // column 17

// The XML element name of the kind, and the code looked up in the dRealty classifier for the
// object kind field.
struct ObjectKind {
    const char16_t* element;
    const char16_t* realtyCode;
};

// Tried in this order; the first found is the object of the import.
constexpr ObjectKind kKinds[] = {
    {u"Building", u"002001002000"},
    {u"Construction", u"002001004000"},
    {u"Uncompleted_Construction", u"002001005000"},
    {u"Flat", u"002001003000"},
};
// These are indices into kKinds and must follow its order.
constexpr int kUncompleted = 2;
constexpr int kFlat = 3;

// The first object kind (in the order of kKinds) whose path finds an
// element below `start`; -1 when none does.
int FindObjectKind(const xml::Node& start, QString* objectPath, const std::function<QString(int)>& pathOfKind)
{
    // The bound 4 is the number of kKinds entries. A null start gives -1 without calling
    // pathOfKind.
    for (int k = 0; k < 4 && !start.isNull(); ++k) {
        const QString path = pathOfKind(k);
        if (!FindNthXmlNode(start, path, 0).isNull()) {
            *objectPath = path;
            return k;
        }
    }
    return -1;
}

bool IsAddressKey(const QString& key)
{
    return key == u"НАдресСтароеXML" || key == u"НАдресНовоеXML" || key == u"ЗУАдресЕГРОКНXML"
           || key == u"ЗУАдресНовоеXML";
}

// The parcel section holds the object rows in versions 03 and 05, the realty
// section in version 02: another tab would take the values into rows of the
// wrong section.
bool CheckObjectTab(ImportTarget& target, const QString& messageTemplate, int icon)
{
    const int version = target.definition().SchemaVersionCode;
    const QString key = target.selectedTabKey();
    const bool v2 = version == 2;
    // Version 2 expects the realty tab and the other versions the parcel tab. The message names
    // the tab the user should select.
    if (key == (v2 ? ImportTexts::kTabRealty : ImportTexts::kTabParcels))
        return true;
    MsgBox(messageTemplate.arg(v2 ? ImportTexts::kTabRealty : ImportTexts::kTabObjects), Msg::OkOnly | icon);
    return false;
}

// Fills the instance of the selected tab with what the file gave, after the
// filled-instance question; false when it ends without changes.
bool WriteObject(ImportTarget& target, const FieldWrites& writes, int column)
{
    // noFields is true when no row has a path in this column at all. Otherwise the file simply
    // held nothing for those rows.
    if (writes.isEmpty()) {
        ReportNothingToFill(target, !HasImportPaths(target.definition(), column));
        return false;
    }
    // With CancelAdds, Cancel always sends the values into a newly added instance.
    const std::optional<TargetPlan> plan = PlanTargetInstance(target, FilledQuestion::CancelAdds);
    if (!plan)
        return false;
    bool changed = false;
    // On failure the caller still learns whether a clear or an addition already altered the
    // document.
    if (!ApplyTargetPlan(target, *plan, changed))
        return changed;
    // The caption is read again because an addition selects the new tab, whose caption gives the
    // instance to fill.
    writes.applyTo(target, InstanceFromCaption(target.selectedTabCaption()));
    FinishImport(target);
    return true;
}

}  // namespace

bool ImportOksOldFormat(ImportTarget& target, const xml::Document& document)
{
    const DocumentDefinition& def = target.definition();
    const xml::Node start = document.selectSingleNode(QStringLiteral("//KP_OKS"));
    QString objectPath;
    // Paths have the form "KP_OKS/Realty/Building", tried against the first KP_OKS element
    // anywhere in the document.
    const int kind = FindObjectKind(start, &objectPath, [](int k) {
        return QStringLiteral("KP_OKS/Realty/") + QString::fromUtf16(kKinds[k].element);
    });
    if (kind < 0) {
        MsgBox(ImportTexts::kNoObject, Msg::OkOnly | Msg::Information);
        return false;
    }
    if (!CheckObjectTab(target, ImportTexts::kOksOldWrongTab, Msg::Exclamation))
        return false;

    FieldWrites writes(def);
    const int version = def.SchemaVersionCode;
    for (int r = 0; r < int(def.Fields.size()); ++r) {
        const QString q = def.Fields[size_t(r)].ImportPath[kColumnOksOld];
        if (q.isEmpty())
            continue;
        const QString key = def.Fields[size_t(r)].FieldKey;
        const QString full = objectPath + q;
        // The object kind comes from the kind found, not from the file. So it is written before
        // the path lookup and even when no node matches.
        if (key == u"НВидОбъекта") {
            writes.set(r, def.НайтиВКлассификаторе(QString::fromUtf16(kKinds[kind].realtyCode),
                                                   QStringLiteral("dRealty"), true));
            continue;
        }
        const xml::Node found = FindNthXmlNode(start, full, 0);
        if (found.isNull())
            continue;
        if (key == u"НВидНазначения") {
            writes.set(r, GetDictionaryTextByCode(def.Dictionaries, found.text(), QStringLiteral("dAss_b")));
        } else if (IsAddressKey(key)) {
            const AddressPairs pairs = ReadAddressPairs(found, AddressNames::Underscore, def.Dictionaries);
            // Version 3 takes the Location XML of the node. Other versions take the sixteen-part
            // value, and only when the address node has child elements.
            if (version == 3)
                GatherAddress(writes, r, key, pairs, AddressNodeToLocationXml(found));
            else if (!found.childElements().empty())
                GatherAddress(writes, r, key, pairs, SixteenPartAddress(pairs, AddressNames::Underscore));
        } else if (const auto value = ImportedValue(found, full)) {
            writes.set(r, *value);
        }
    }
    return WriteObject(target, writes, kColumnOksOld);
}

bool ImportOksNewFormat(ImportTarget& target, const xml::Document& document, bool isExtract,
                        bool noUnderscoreNames)
{
    const DocumentDefinition& def = target.definition();
    // For example, isExtract true with underscored names gives "KV_OKS", and false with no
    // underscores gives "KPOKS".
    const QString root = isExtract ? (noUnderscoreNames ? QStringLiteral("KVOKS") : QStringLiteral("KV_OKS"))
                                   : (noUnderscoreNames ? QStringLiteral("KPOKS") : QStringLiteral("KP_OKS"));
    const xml::Node start = document.selectSingleNode(QStringLiteral("//") + root);
    QString objectPath;
    // Two rules shape the path. In no-underscore files the uncompleted kind is named
    // "Uncompleted". A flat is always looked for under the plan root. So an extract with no
    // underscores tries "KVOKS/Realty/Uncompleted" for k = 2, but "KPOKS/Realty/Flat" for k = 3.
    const int kind = FindObjectKind(start, &objectPath, [&](int k) {
        const QString element = k == kUncompleted && noUnderscoreNames ? QStringLiteral("Uncompleted")
                                                                       : QString::fromUtf16(kKinds[k].element);
        const QString prefix =
            k == kFlat ? (noUnderscoreNames ? QStringLiteral("KPOKS") : QStringLiteral("KP_OKS")) : root;
        return prefix + QStringLiteral("/Realty/") + element;
    });
    if (kind < 0) {
        MsgBox(ImportTexts::kNoObject, Msg::OkOnly | Msg::Information);
        return false;
    }
    if (!CheckObjectTab(target, ImportTexts::kOksNewWrongTab, Msg::Information))
        return false;

    FieldWrites writes(def);
    // Row paths are suffixes of the object's path, looked up from the root element.
    const auto find = [&](const QString& suffix) { return FindNthXmlNode(start, objectPath + suffix, 0); };
    const AddressNames names = noUnderscoreNames ? AddressNames::NoUnderscore : AddressNames::Underscore;
    const int column = noUnderscoreNames ? kColumnOksNoUnderscore : kColumnOksNew;
    for (int r = 0; r < int(def.Fields.size()); ++r) {
        const QString q = def.Fields[size_t(r)].ImportPath[size_t(column)];
        if (q.isEmpty())
            continue;
        const QString key = def.Fields[size_t(r)].FieldKey;
        // An inclusion takes precedence over an assignment. The children of whichever is found
        // fill three other fields by key, so those fields are only filled when this row carries a
        // path.
        if (key == u"ЗУКультурВид") {
            xml::Node heritage = find(QStringLiteral("/CulturalHeritage/InclusionEGROKN"));
            if (!heritage.isNull()) {
                writes.set(r, ImportTexts::kCultureInclusion);
            } else {
                heritage = find(QStringLiteral("/CulturalHeritage/AssignmentEGROKN"));
                if (heritage.isNull())
                    continue;
                writes.set(r, ImportTexts::kCultureAssignment);
            }
            for (const xml::Node& child : heritage.childElements()) {
                const QString name = child.localName();
                if (name == u"RegNum")
                    writes.set(QStringLiteral("ЗУРегНомЕГРОКН"), child.text());
                else if (name == u"ObjCultural")
                    writes.set(QStringLiteral("ЗУВидЕГРОКН"),
                               def.НайтиВКлассификаторе(child.text(), QStringLiteral("dCultural"), true));
                else if (name == u"NameCultural")
                    writes.set(QStringLiteral("ЗУНаимЕГРОКН"), child.text());
            }
        } else if (key == u"НВидОбъекта") {
            writes.set(r, def.НайтиВКлассификаторе(QString::fromUtf16(kKinds[kind].realtyCode),
                                                   QStringLiteral("dRealty"), true));
        } else if (key == u"ННазначение" || key == u"НВидНазначения") {
            // The purpose fields are filled only for a flat, each from its own dictionary.
            if (kind != kFlat)
                continue;
            const xml::Node found = find(q);
            if (found.isNull())
                continue;
            const QString dictionary = key == u"ННазначение" ? QStringLiteral("dAssFlatType") : QStringLiteral("dAssFlat");
            writes.set(r, def.НайтиВКлассификатореТекст(found.text(), dictionary));
        } else if (IsAddressKey(key)) {
            // The heritage address is taken only for an uncompleted object or when an assignment
            // element exists.
            if (key == u"ЗУАдресЕГРОКНXML" && kind != kUncompleted
                && find(QStringLiteral("/CulturalHeritage/AssignmentEGROKN")).isNull())
                continue;
            const xml::Node found = find(q);
            if (found.isNull())
                continue;
            // Both naming styles are read. The value is then built in this file's style, and files
            // without underscores are converted with the definition's region names.
            const AddressPairs pairs = ReadAddressPairs(found, AddressNames::Both, def.Dictionaries);
            const QString value = SixteenPartAddress(pairs, names);
            GatherAddress(writes, r, key, pairs,
                          noUnderscoreNames ? ConvertAddressXml(value, true, DefinitionRegionNames(def)) : value);
        } else {
            // This name can also be set by the ЗУКультурВид branch above. Here it is skipped for
            // an uncompleted object or when there is no CulturalHeritage element.
            if (key == u"ЗУНаимЕГРОКН"
                && (kind == kUncompleted || find(QStringLiteral("/CulturalHeritage")).isNull()))
                continue;
            const xml::Node found = find(q);
            if (const auto value = ImportedValue(found, objectPath + q))
                writes.set(r, *value);
        }
    }
    // The column is passed so that an empty result can say whether this format fills any field at
    // all.
    return WriteObject(target, writes, column);
}
