#include "xmlexport/official_xml.h"

#include <QHash>
#include <QSet>

#include "address/schema02_address.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"
#include "definition/field_kinds.h"
#include "xmlexport/element_writing.h"
#include "xmlexport/official_namespaces.h"
#include "xmlexport/protocol.h"
#include "xmlexport/row_lists.h"
#include "xmlexport/texts.h"
#include "xmlexport/value_normalisation.h"

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

namespace {

const QString kRoot = QStringLiteral("KAISToGKN");
const QString& kBrowseKind = FieldKinds::kBrowse;

// The positional children of a schema-02 address element.
const char* const kAddress02Children[] = {"Code_OKATO", "Code_KLADR", "Postal_Code", "Region",
                                          "District",   "City",       "Urban_District", "Soviet_Village",
                                          "Locality",   "Street",     "Level1",      "Level2",
                                          "Level3",     "Apartment",  "Other",       "Note"};

QStringList Alternatives(const QString& paths) { return paths.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

bool IsAddressPath(const QString& path)
{
    return path.contains(QLatin1String("Location")) && !path.contains(QLatin1String("SpecificLocation"));
}

// The element part of a path: without a last "@name" step.
QString ElementPart(const QString& path)
{
    const qsizetype at = path.indexOf(QLatin1Char('@'));
    return at > 0 ? path.left(at - 1) : path;
}

QString AttributePart(const QString& path)
{
    const qsizetype at = path.indexOf(QLatin1Char('@'));
    return at >= 0 ? path.mid(at + 1) : QString();
}

// Makes the elements (and the empty attribute) of a path exist below the root.
xml::Node EnsurePath(xml::Node root, const QString& path)
{
    const QStringList steps = path.split(QLatin1Char('/'));
    if (steps.isEmpty() || steps.front() != kRoot)
        return {};
    xml::Node node = root;
    for (qsizetype i = 1; i < steps.size() && node; ++i) {
        const QString& step = steps[i];
        if (step.startsWith(QLatin1Char('@'))) {
            if (!node.hasAttribute(step.mid(1)))
                node.setAttribute(step.mid(1), QString());
            break;
        }
        xml::Node child = node.firstChildElement(step);
        node = child ? child : node.appendElement(step);
    }
    return node;
}

// The instance element of a multi-instance section, as the base of its paths.
struct InstanceBase {
    QString path;  // "" for a section written once
    QString kind;  // the declarant kind kept in each instance (schema 02)
};

InstanceBase InstanceBaseOf(const DocumentDefinition& def, int section)
{
    const auto [first, end] = def.SectionFieldRows(section);
    const int version = def.SchemaVersionCode;
    const QString key = def.Sections.SectionKey.value(section);
    for (int r = first; r < end; ++r) {
        const QString path = Alternatives(def.Fields[size_t(r)].XmlPath).value(0);
        if (path.isEmpty())
            continue;
        if (version < 3 && path.contains(QLatin1String("Declarant"))) {
            const QString kind = key == QStringLiteral("Физлицо")  ? QStringLiteral("Person")
                               : key == QStringLiteral("Юрлицо")   ? QStringLiteral("Organization")
                                                                   : QStringLiteral("Governance");
            return {QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant"), kind};
        }
        if (version < 3 && path.contains(QLatin1String("Parcels")))
            return {QStringLiteral("KAISToGKN/Request_KAIS/Object/Parcels/Parcel"), {}};
        if (version < 3 && path.contains(QLatin1String("Realty")))
            return {QStringLiteral("KAISToGKN/Request_KAIS/Object/Realty/Realty_Object"), {}};
        if (version < 3 && path.contains(QLatin1String("Applied_Documents")))
            return {QStringLiteral("KAISToGKN/Request_KAIS/Applied_Documents/Applied_Document"), {}};
        if (version >= 3 && path.contains(QLatin1String("Objects/Object")))
            return {QStringLiteral("KAISToGKN/Objects/Object"), {}};
    }
    return {};
}

// True when the element or anything below it holds a text or an attribute value.
bool HasContent(const xml::Node& node, int depth = 0)
{
    if (!node.isElement() || depth > 256)
        return false;
    for (const xml::Attribute& a : node.attributes())
        if (!a.value.isEmpty())
            return true;
    for (const xml::Node& child : node.childNodes()) {
        if (child.isElement() ? HasContent(child, depth + 1) : !child.text().trimmed().isEmpty())
            return true;
    }
    return false;
}

// Takes out attributes without a value and elements left without content,
// from the leaves up; the root stays.
void Prune(xml::Node node, bool isRoot, int depth = 0)
{
    if (depth > 256)
        return;
    for (const xml::Node& child : node.childElements())
        Prune(child, false, depth + 1);
    if (isRoot)
        return;
    for (const xml::Attribute& a : node.attributes())
        if (a.value.isEmpty())
            node.removeAttribute(a.name);
    if (!node.hasChildNodes() && !node.hasAttributes())
        node.parent().removeChild(node);
}

// Declares at the root every official prefix the document uses and lacks.
void DeclareUsedPrefixes(xml::Node root)
{
    QSet<QString> used;
    std::vector<xml::Node> pending{root};
    while (!pending.empty()) {
        const xml::Node node = pending.back();
        pending.pop_back();
        used.insert(node.prefix());
        for (const xml::Attribute& a : node.attributes())
            if (const qsizetype colon = a.name.indexOf(u':'); colon > 0 && !a.name.startsWith(QLatin1String("xmlns")))
                used.insert(a.name.left(colon));
        for (const xml::Node& child : node.childElements())
            pending.push_back(child);
    }
    for (const QString& prefix : used) {
        const QString declaration = QStringLiteral("xmlns:") + prefix;
        const QString uri = OfficialNamespaceUri(prefix);
        if (!prefix.isEmpty() && !uri.isEmpty() && !root.hasAttribute(declaration))
            root.setAttribute(declaration, uri);
    }
}

// Writes the fields and tables of the documents' section instances.
class Writer {
public:
    Writer(const ExportDocument& document, const ExportContext& context)
        : m_doc(document), m_def(document.definition()), m_context(context)
    {
    }

    xml::Document run()
    {
        m_xml = BuildOfficialSkeleton(m_def);
        m_root = m_xml.documentElement();
        for (int s = 0; s < m_def.SectionCount(); ++s)
            writeSection(s);
        for (const xml::Node& instanceTemplate : m_templates) {
            xml::Node parent = instanceTemplate.parent();
            parent.removeChild(instanceTemplate);
        }
        Prune(m_root, true);
        DeclareUsedPrefixes(m_root);
        return std::move(m_xml);
    }

private:
    void writeSection(int s)
    {
        const InstanceBase base = InstanceBaseOf(m_def, s);
        xml::Node instanceTemplate;
        if (!base.path.isEmpty()) {
            instanceTemplate = m_templateByPath.value(base.path);
            if (!instanceTemplate) {
                instanceTemplate = FindXmlNodeByPath(m_root, base.path, 0);
                if (!instanceTemplate)
                    return;
                m_templateByPath.insert(base.path, instanceTemplate);
                m_templates.push_back(instanceTemplate);
            }
        }
        const int count = std::min(m_doc.instanceCount(s), kMaxInstances);
        int kol = 0;
        for (int k = 1; k <= count; ++k) {
            if (!m_doc.instanceAdded(s, k))
                continue;
            ++kol;
            if (instanceTemplate) {
                xml::Node copy = instanceTemplate;
                EditNode(copy, QString(), true, QString(), true, false);
                if (!base.kind.isEmpty())
                    keepDeclarantKind(copy, base.kind);
            }
            ProtocolSectionName = m_def.Sections.SectionTitle.value(s);
            if (k > 1)
                ProtocolSectionName += QStringLiteral("(%1)").arg(k);
            writeInstance(s, k, kol, base.kind);
            if (!instanceTemplate)
                return;  // a section without instance elements is written once
        }
    }

    static void keepDeclarantKind(xml::Node& declarant, const QString& kind)
    {
        for (const char* other : {"Person", "Organization", "Governance"}) {
            if (kind == QLatin1String(other))
                continue;
            if (const xml::Node gone = declarant.firstChildElement(QLatin1String(other)))
                declarant.removeChild(gone);
        }
    }

    void writeInstance(int s, int k, int kol, const QString& kind)
    {
        const auto [first, end] = m_def.SectionFieldRows(s);
        std::vector<int> withAlternatives;
        for (int r = first; r < end; ++r) {
            const FieldDefinition& f = m_def.Fields[size_t(r)];
            if (f.XmlPath.trimmed().isEmpty())
                continue;
            if (f.Kind == FieldKinds::kTable)
                writeTable(r, k, kol, kind);
            else if (Alternatives(f.XmlPath).size() > 1)
                withAlternatives.push_back(r);  // chosen once the rest of the instance is written
            else
                writeField(r, k, kol);
        }
        for (int r : withAlternatives)
            writeField(r, k, kol);
    }

    // The element a path names in instance kol.
    xml::Node locate(const QString& path, int kol, int r) const
    {
        const xml::Node base = НачальныйАдрес(path, kol, m_xml, m_def, r);
        if (base == m_root && ElementPart(path) != kRoot)
            return FindXmlNodeByPath(m_root, path, 0);
        return base;
    }

    // Among alternative paths, the one whose own branch already holds
    // something in this instance; the first when none does.
    int chooseAlternative(const QStringList& alternatives, int kol, int r) const
    {
        if (alternatives.size() < 2)
            return 0;
        QList<QStringList> steps;
        for (const QString& a : alternatives)
            steps << a.split(QLatin1Char('/'));
        qsizetype common = 0;
        for (bool same = true; same; ++common) {
            for (const QStringList& s : steps)
                same = same && common < s.size() && s[common] == steps.front().value(common);
            if (!same)
                break;
        }
        for (qsizetype i = 0; i < alternatives.size(); ++i) {
            const QString branch = steps[i].mid(0, common + 1).join(QLatin1Char('/'));
            if (!branch.contains(QLatin1Char('@')) && HasContent(locate(branch, kol, r)))
                return int(i);
        }
        return 0;
    }

    QString fieldValue(int r, int element) const
    {
        const FieldDefinition& f = m_def.Fields[size_t(r)];
        QString v = m_doc.fieldText(element).trimmed();
        if (f.Kind == FieldKinds::kCheckYes || f.Kind == FieldKinds::kCheckNo)
            return TextIsTrue(v) ? QStringLiteral("true") : QString();
        v = NormalizeXmlValue(m_def, r, v, false, -1);
        const QString& d = f.Dictionary;
        if (!IsBlank(v) && !d.isEmpty() && f.Kind != kBrowseKind && !m_def.DictionaryRows(d).empty()) {
            const QString code = m_def.НайтиВКлассификаторе(v, d, false);
            if (!code.isEmpty())
                v = code;
        }
        return v;
    }

    void writeField(int r, int k, int kol)
    {
        const FieldDefinition& f = m_def.Fields[size_t(r)];
        const QStringList alternatives = Alternatives(f.XmlPath);
        const int chosen = chooseAlternative(alternatives, kol, r);
        const QString path = alternatives.value(chosen);
        const bool required = Alternatives(f.Required).value(chosen) == QLatin1String("1");
        const int element = (k - 1) * 1000 + r;
        const QString v = fieldValue(r, element);
        if (IsBlank(v)) {
            if (required)
                WriteProtocol(false, quoted(f.Caption) + u(t::kInSection) + quoted(ProtocolSectionName),
                              ProtocolRequiredMissing, 0, false, true, QString(), false, false, false, -1,
                              ProtocolDerived);
            return;
        }
        xml::Node target = locate(path, kol, r);
        if (!target.isElement())
            return;
        const QString attribute = AttributePart(path);
        if (f.Kind == kBrowseKind) {
            writeFiles(target, v, attribute);
        } else if (!attribute.isEmpty()) {
            EditNode(target, v, false, attribute, false, false);
        } else if (v.startsWith(QLatin1Char('<'))) {
            writeFragment(target, v, f.Caption);
        } else if (m_def.SchemaVersionCode < 3 && IsAddressPath(path)) {
            FillXmlAddressElement(target, v.split(QLatin1Char('\'')), true);
        } else {
            EditNode(target, v, false, QString(), false, false);
        }
    }

    // Files of a file field: the first fills the element, every further one
    // a copy of it.
    void writeFiles(xml::Node target, const QString& value, const QString& attribute)
    {
        bool first = true;
        for (const QString& file : value.split(QLatin1Char('|'))) {
            const QString trimmed = file.trimmed();
            if (IsBlank(trimmed))
                continue;
            const QString written = m_context.ExportReplacePaths
                                        ? m_context.ExportAttachmentPrefix + FileNameOfPath(trimmed)
                                        : trimmed;
            xml::Node node = target;
            EditNode(node, written, !first, attribute, false, false);
            first = false;
        }
    }

    // An XML value (an address, a sub-record): its root stands for the
    // target itself when the names agree, else it goes below the target.
    void writeFragment(xml::Node target, QString value, const QString& caption)
    {
        value.replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
        xml::Document fragment;
        if (!fragment.loadXml(value)) {
            WriteProtocol(false,
                          u(t::kFieldWrong) + quoted(caption) + u(t::kInSection) + quoted(ProtocolSectionName) +
                              u(t::kFieldStructureWrong),
                          ProtocolFreeText, 0, false, true, QString(), false, false, false, -1, ProtocolDerived);
            return;
        }
        // Stored addresses carry the address-input prefix of version 03;
        // version 05 has its own address-input namespace.
        QHash<QString, QString> renamed;
        if (m_def.SchemaVersionCode >= 5)
            renamed.insert(QStringLiteral("adrInp2"), QStringLiteral("adrInp6"));
        const xml::Node root = fragment.documentElement();
        if (root.localName() != target.localName()) {
            AppendElementCopy(target, root, renamed);
            return;
        }
        for (const xml::Attribute& a : root.attributes())
            if (a.name != QLatin1String("xmlns") && !a.name.startsWith(QLatin1String("xmlns:")))
                target.setAttribute(a.name, a.value);
        for (const xml::Node& child : root.childNodes()) {
            if (child.isElement())
                AppendElementCopy(target, child, renamed);
            else
                target.appendText(child.text());
        }
    }

    void writeTable(int r, int k, int kol, const QString& kind)
    {
        const FieldDefinition& f = m_def.Fields[size_t(r)];
        const QString stroka = Alternatives(f.XmlPath).value(0);
        xml::Node elemMain = locate(stroka, kol, r);
        if (!elemMain.isElement())
            return;
        // The row element: the step below the list in the column paths.
        QString rowName;
        const QString below = stroka + QLatin1Char('/');
        for (int d : m_def.GridColumnRows(r)) {
            for (const QString& p : Alternatives(m_def.Columns[size_t(d)].XmlPath))
                if (rowName.isEmpty() && p.startsWith(below))
                    rowName = p.mid(below.size()).section(QLatin1Char('/'), 0, 0);
        }
        const xml::Node rowTemplate = rowName.isEmpty() ? xml::Node() : elemMain.firstChildElement(rowName);
        if (!rowTemplate)
            return;
        const ExportTable table = m_doc.table((k - 1) * 1000 + r);
        const QString nod = kind.isEmpty() ? elemMain.parent().name() : kind;
        for (int j = 1; j < table.rows && elemMain; ++j) {
            bool empty = true;
            for (int c = 1; c < table.cols && empty; ++c)
                empty = IsBlank(table.text(j, c).trimmed());
            if (empty)
                continue;
            xml::Node row = rowTemplate;
            EditNode(row, QString(), true, QString(), true, false);
            const xml::NodeList children = elemMain.childNodes();
            const auto at = std::find(children.begin(), children.end(), row);
            if (at == children.end())
                continue;
            AddStroka(m_context, stroka, table, j, nod, elemMain, int(at - children.begin()) + 1, r);
        }
        if (elemMain)
            elemMain.removeChild(rowTemplate);
    }

    static constexpr int kMaxInstances = 300;
    const ExportDocument& m_doc;
    const DocumentDefinition& m_def;
    const ExportContext& m_context;
    xml::Document m_xml;
    xml::Node m_root;
    QHash<QString, xml::Node> m_templateByPath;
    std::vector<xml::Node> m_templates;
};

}  // namespace

std::optional<QString> SettingFieldText(const ExportDocument& document, const QString& key)
{
    const int row = document.definition().НомерЗакладки(key);
    if (row < 0)
        return std::nullopt;
    return document.fieldText(row);
}

xml::Document BuildOfficialSkeleton(const DocumentDefinition& def)
{
    xml::Document doc;
    xml::Node root = doc.createDocumentElement(kRoot);
    const int version = def.SchemaVersionCode;
    if (version >= 3) {
        root.setAttribute(QStringLiteral("xmlns"), OfficialRootNamespace(version));
        for (const QString& prefix : OfficialPrefixes(version))
            root.setAttribute(QStringLiteral("xmlns:") + prefix, OfficialNamespaceUri(prefix));
    }
    auto add = [&](const QString& paths, bool address) {
        for (const QString& path : Alternatives(paths)) {
            xml::Node node = EnsurePath(root, path);
            if (address && version < 3 && node && !node.hasChildNodes() && path.endsWith(QLatin1String("Location")))
                for (const char* child : kAddress02Children)
                    node.appendElement(QString::fromLatin1(child));
        }
    };
    for (const FieldDefinition& f : def.Fields)
        add(f.XmlPath, f.Kind == FieldKinds::kEdit);
    for (const ColumnDefinition& c : def.Columns)
        add(c.XmlPath, true);
    // A declarant names its kind first and its representative after it,
    // whatever order the tables name them in.
    if (version < 3) {
        xml::Node declarant = FindXmlNodeByPath(root, QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant"), 0);
        if (const xml::Node agent = declarant.firstChildElement(u"Agent"))
            declarant.appendChild(agent);
    }
    return doc;
}

ExportContext ExportContextOf(const ExportDocument& document)
{
    const DocumentDefinition& def = document.definition();
    ExportContext c = ExportContextFromDefinition(def);
    const std::optional<QString> replace = SettingFieldText(document, QStringLiteral("XMLПутьЗаменить"));
    c.ExportReplacePaths = !replace || TextIsTrue(replace->trimmed());
    QString folder = SettingFieldText(document, QStringLiteral("XMLВложПапка")).value_or(QString()).trimmed();
    if (IsBlank(folder))
        folder = u(t::kDefaultAttachmentFolder);
    c.ExportAttachmentPrefix = folder + QLatin1Char('\\');
    const QString purpose = SettingFieldText(document, QStringLiteral("ТЛЦель")).value_or(QString()).trimmed();
    const QString code = def.НайтиВКлассификаторе(purpose, QStringLiteral("dAction"), false);
    c.RequestPurposeCode = code.isEmpty() ? purpose : code;
    return c;
}

xml::Document BuildOfficialXml(const ExportDocument& document, const ExportContext& context)
{
    ExportContext own = context;
    own.definition = &document.definition();
    return Writer(document, own).run();
}
