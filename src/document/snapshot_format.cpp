// The section snapshot: the per-instance writer and reader and the builder.
#include <QHash>

#include "app/utilities/text_helpers.h"
#include "app/utilities/xml_path.h"
#include "document/snapshot.h"
#include "document/texts.h"
#include "platform/xml_document.h"

using namespace SnapshotTexts;

namespace {

// The representative's keys: in Юрлицо of version 02, and in ОрганВласти of
// version 02 / Представитель of versions 03 and 05. Same index, same meaning.
const QStringList kAgentTails = {
    QStringLiteral("ФамилияДов"),       QStringLiteral("ИмяДов"),          QStringLiteral("ОтчествоДов"),
    QStringLiteral("ДокументКодДов"),   QStringLiteral("ДокументИмяДов"),  QStringLiteral("ДокументСерияДов"),
    QStringLiteral("ДокументНомерДов"), QStringLiteral("ДокументДатаВыдачиДов"), QStringLiteral("ДокументАвторДов"),
    QStringLiteral("АдресФЛДовXML"),    QStringLiteral("АдресФЛДов"),      QStringLiteral("ПочтаДов"),
    QStringLiteral("ТелефонДов"),       QStringLiteral("СНИЛСДов"),        QStringLiteral("Должность"),
};

// True only when the key is the prefix followed by exactly one of kAgentTails, e.g. "Г" plus
// "ИмяДов"; the prefix with any other tail gives false.
bool IsAgentKey(const QString& key, const QString& prefix)
{
    return key.startsWith(prefix) && kAgentTails.contains(key.mid(prefix.size()));
}

bool KindIs(const DocumentLayout& layout, int row, const char* kind)
{
    // Both kinds are trimmed and upper-cased before comparison, so the layout's spelling case
    // doesn't matter.
    return layout.fields()[size_t(row)].kind.trimmed().toUpper() == QString::fromUtf8(kind).toUpper();
}

// One section element's reading state.
class SectionReader {
public:
    // The counters and the instance are held by reference, so the caller sees them advance across
    // several elements read with fresh readers.
    SectionReader(SnapshotDocument& doc, int& land, int& realty, int& instance)
        : m_doc(doc), m_layout(doc.layout()), m_land(land), m_realty(realty), m_instance(instance)
    {
    }

    void read(const xml::Node& section);

private:
    // Any schema version below 3 is handled as 02 throughout the reader.
    bool version02() const { return m_doc.schemaVersion() < 3; }
    int section(const QString& key) const { return m_layout.sectionIndex(key); }
    bool added(const QString& key, int instance) const
    {
        const int s = section(key);
        return s >= 0 && m_doc.isAdded(s, instance);
    }
    // An added instance is reused by clearing it, otherwise one is added; addInstance appends the
    // section's next instance rather than the given number.
    void prepare(const QString& key, int instance)
    {
        const int s = section(key);
        if (s < 0)
            return;
        if (m_doc.isAdded(s, instance))
            m_doc.clearInstance(s, instance);
        else
            m_doc.addInstance(s);
    }
    void write(const QString& key, const QString& text, int instance)
    {
        const int row = m_layout.fieldRow(key);
        // Writes are dropped for keys missing from the layout, rows beyond one instance's range,
        // or instances outside 1..kMaxInstances.
        if (row >= 0 && row < kFieldsPerInstance && instance >= 1 && instance <= kMaxInstances)
            m_doc.setValue(ElementOf(instance, row), text);
    }
    QString valueOf(const QString& key, int instance) const
    {
        const int row = m_layout.fieldRow(key);
        return row >= 0 && row < kFieldsPerInstance && instance >= 1 && instance <= kMaxInstances
                   ? m_doc.value(ElementOf(instance, row))
                   : QString();
    }
    // The agent section is prepared once per reader, at instance 1. A second agent key therefore
    // doesn't clear what the first one wrote.
    void prepareAgentOnce()
    {
        if (!m_agentPrepared)
            prepare(kAgent, 1);
        m_agentPrepared = true;
    }
    void readKnown(const xml::Node& child, const QString& key, int row);
    void readUnknown(const QString& key, const QString& text);

    SnapshotDocument& m_doc;
    const DocumentLayout& m_layout;
    int& m_land;
    int& m_realty;
    int& m_instance;
    // The section key the element's fields are read into, which can differ from the element's own
    // name.
    QString m_target;
    bool m_agentPrepared = false;
};

void SectionReader::read(const xml::Node& element)
{
    const QString name = element.name();
    m_target = name;
    // In 03/05 a realty element is read into the parcels section, and an element named as parcels
    // gets its object kind set to kLandParcel.
    if (!version02()) {
        if (m_target == kRealty)
            m_target = kParcels;
        prepare(m_target, m_instance);
        if (name == kParcels)
            write(kObjectKind, kLandParcel, m_instance);
    } else if (name == kParcels) {
        const QString kind = FindXmlNodeByPath(element, kRoot + u'/' + kParcels + u'/' + kObjectKind, 0).text();
        if (kind.isEmpty() || kind == kLandParcel) {
            m_instance = ++m_land;
        } else {
            m_target = kRealty;
            m_instance = ++m_realty;
        }
        prepare(m_target, m_instance);
    }
    for (const xml::Node& child : element.childElements()) {
        const QString key = child.name();
        const int row = m_layout.fieldRow(key);
        // Children whose key is a layout field go through readKnown; all others go to readUnknown,
        // which may rename or drop them.
        if (row >= 0 && row < int(m_layout.fields().size()))
            readKnown(child, key, row);
        else
            readUnknown(key, child.text());
    }
}

void SectionReader::readKnown(const xml::Node& child, const QString& key, int row)
{
    const QString text = child.text();
    // In 03/05 the first agent field met prepares that section's instance 1 before anything is
    // written to it.
    if (!version02() && m_layout.fields()[size_t(row)].section == kAgent)
        prepareAgentOnce();
    // Separator fields carry no value and are skipped.
    if (KindIs(m_layout, row, "Разделитель"))
        return;
    if (key == kImageTable) {
        // A table of image files in 02, one path in 03/05: the last first
        // cell among the first 101 rows.
        QString last;
        const xml::NodeList rows = child.childNodes();
        // Rows are read up to index 100, and the first row without children ends the scan; each
        // non-empty first cell replaces the earlier one. Example: first cells "a", "", "b" give
        // "b", which goes to instance 1.
        for (size_t p = 0; p < rows.size() && p <= 100; ++p) {
            if (!rows[p].hasChildNodes())
                break;
            const QString first = rows[p].firstChild().text();
            if (!first.isEmpty())
                last = first;
        }
        if (!last.isEmpty())
            write(kImageTable, last, 1);
        return;
    }
    // In 02 a "Г" key with an agent tail is moved to the "ЮЛ" form. When neither section has
    // instance 1, the legal section is added and the instance reset to 1. Then, only while legal
    // is added and authority is not, the original key is emptied and e.g. "ГИмяДов" writes its
    // text to "ЮЛИмяДов".
    if (version02() && IsAgentKey(key, QStringLiteral("Г"))) {
        if (!added(kLegal, 1) && !added(kAuthority, 1)) {
            if (const int s = section(kLegal); s >= 0)
                m_doc.addInstance(s);
            m_instance = 1;
        }
        if (added(kLegal, 1) && !added(kAuthority, 1)) {
            write(key, QString(), m_instance);
            write(QStringLiteral("ЮЛ") + key.mid(1), text, m_instance);
        }
        return;
    }
    // In 02 a realty element stores these three parcel keys under their realty names; every other
    // key is written unchanged.
    if (version02() && m_target == kRealty) {
        static const QHash<QString, QString> renames = {
            {kParcelNumber, kRealtyNumber},
            {QStringLiteral("ЗУАдресНовоеXML"), QStringLiteral("НАдресНовоеXML")},
            {QStringLiteral("ЗУАдресНовое"), QStringLiteral("НАдресНовое")},
        };
        if (const auto it = renames.find(key); it != renames.end()) {
            write(*it, text, m_instance);
            return;
        }
    }
    write(key, text, m_instance);
}

void SectionReader::readUnknown(const QString& key, const QString& text)
{
    // "ЮЛ" keys with an agent tail become "Г" keys at instance 1, after the agent section is
    // prepared; replace swaps every "ЮЛ" in the copy.
    if (IsAgentKey(key, QStringLiteral("ЮЛ"))) {
        prepareAgentOnce();
        write(QString(key).replace(QStringLiteral("ЮЛ"), QStringLiteral("Г")), text, 1);
    } else if (key == QStringLiteral("НАдресНовоеXML") || key == QStringLiteral("НАдресНовое")) {
        write(QString(key).replace(QStringLiteral("НАдрес"), QStringLiteral("ЗУАдрес")), text, m_instance);
    } else if (key == kRealtyNumber) {
        write(kParcelNumber, text, m_instance);
    } else if (key == QStringLiteral("НУКадНомер") || key == QStringLiteral("НИнвентНомер")
               || key == QStringLiteral("НРегНомер") || key == QStringLiteral("ННаименование")) {
        // These four identifiers fill the parcel number only while it is empty, so the first of
        // them in document order wins.
        if (valueOf(kParcelNumber, m_instance).isEmpty())
            write(kParcelNumber, text, m_instance);
    }
}

}  // namespace

QStringList SnapshotSectionKeys(int schemaVersion)
{
    // Versions below 3 list realty separately and have no agent section; 03/05 list the agent in
    // its place.
    if (schemaVersion < 3)
        return {kLegal, kAuthority, kParcels, kRealty, kDocuments};
    return {kLegal, kAuthority, kAgent, kParcels, kDocuments};
}

void WriteSnapshotSection(const SnapshotDocument& doc, int sectionIndex, int instance, xml::Node& sectionElement)
{
    const DocumentLayout& layout = doc.layout();
    // Sections outside the layout and instances outside 1..kMaxInstances write nothing.
    if (sectionIndex < 0 || sectionIndex >= int(layout.sections().size()) || instance < 1 || instance > kMaxInstances)
        return;
    const QString key = layout.sections()[size_t(sectionIndex)].key;
    const auto& fields = layout.fields();
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        if (fields[size_t(row)].section != key)
            continue;
        const int element = ElementOf(instance, row);
        if (KindIs(layout, row, "Таблица")) {
            const auto grid = doc.grid(element);
            // Tables without a grid, or whose cells are all empty, are left out entirely.
            if (!grid || IsGridContentEmpty(*grid))
                continue;
            xml::Node table = sectionElement.appendElement(fields[size_t(row)].key);
            // Rows and columns are numbered from 1 in the element names, and empty cells are
            // written too. Example: a 2-row, 3-column grid gives two row elements of three column
            // elements each. A null table element stops the loop.
            for (int r = 1; !table.isNull() && r <= grid->rowCount(); ++r) {
                xml::Node rowElement = table.appendElement(kRowPrefix + QString::number(r));
                for (int c = 1; c <= grid->columns; ++c)
                    rowElement.appendElement(kColumnPrefix + QString::number(c))
                        .setText(CleanFieldText(grid->cell(r, c), true));
            }
        } else if (!KindIs(layout, row, "Разделитель")) {
            const QString value = CleanFieldText(doc.value(element), true);
            // Empty values are omitted, so an instance with nothing to say leaves its section
            // element childless.
            if (!value.isEmpty())
                sectionElement.appendElement(fields[size_t(row)].key).setText(value);
        }
    }
}

void ReadSnapshotSection(SnapshotDocument& doc, const xml::Node& sectionElement, int& landCounter,
                         int& realtyCounter, int& instance)
{
    // Non-element nodes are ignored; each element gets a fresh reader sharing the caller's
    // counters.
    if (sectionElement.isElement())
        SectionReader(doc, landCounter, realtyCounter, instance).read(sectionElement);
}

QString SnapshotText(const SnapshotDocument& doc)
{
    xml::Document snapshot;
    // Each added instance in SnapshotSectionKeys order gets one child of root. Children left empty
    // are removed again, and with no children at all the result is "" rather than an empty root.
    if (!snapshot.loadXml(QStringLiteral("<root/>")))
        return {};
    xml::Node root = snapshot.documentElement();
    const DocumentLayout& layout = doc.layout();
    for (const QString& key : SnapshotSectionKeys(doc.schemaVersion())) {
        const int s = layout.sectionIndex(key);
        if (s < 0)
            continue;
        for (int instance = 1; instance <= kMaxInstances; ++instance) {
            if (!doc.isAdded(s, instance))
                continue;
            xml::Node element = root.appendElement(key);
            WriteSnapshotSection(doc, s, instance, element);
            if (!element.hasChildNodes())
                root.removeChild(element);
        }
    }
    return root.hasChildNodes() ? snapshot.xml() : QString();
}

void BuildSectionSnapshot(SnapshotDocument& doc, bool partial, bool snapshot)
{
    // The field is emptied before SnapshotText runs, so the values read while building see an
    // empty field rather than the previous snapshot.
    if (snapshot) {
        const int row = doc.layout().fieldRow(kSnapshotField);
        if (row >= 0 && row < kFieldsPerInstance) {
            doc.setComputed(row, QString());
            doc.setComputed(row, SnapshotText(doc));
        }
    }
    // Derived values are computed only for schema version 2. partial skips address and customer
    // values, and a snapshot build also skips address values.
    if (doc.schemaVersion() != 2)
        return;
    if (!partial && !snapshot)
        ComputeAddressValues(doc);
    if (!partial)
        ComputeCustomerValues(doc);
    ComputeEngineerValues(doc);
}
