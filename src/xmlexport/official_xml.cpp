/*
 * Builds the official XML of a document from the version's skeleton and writes every added section
 * instance into it. The Writer copies a skeleton instance element once per added instance, and a
 * skeleton row element once per non-blank table row. It writes fields in an order that lets
 * already written values pick among alternative paths. It then drops the instance templates,
 * prunes what stayed empty, and declares the namespace prefixes that are left. Elements marked as
 * kept survive pruning even when they are empty; the context's keepElement callback lets row
 * writing mark them too. Findings go to the export protocol under the current ProtocolSectionName.
 */
#include "xmlexport/official_xml.h"

#include <QHash>
#include <QSet>

#include "address/address_value.h"
#include "address/region_codes.h"
#include "address/schema02_address.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"
#include "definition/field_kinds.h"
#include "editor/commands/attachments.h"
#include "xmlexport/element_writing.h"
#include "xmlexport/export_availability.h"
#include "xmlexport/official_namespaces.h"
#include "xmlexport/protocol.h"
#include "xmlexport/row_lists.h"
#include "xmlexport/texts.h"
#include "xmlexport/value_normalisation.h"

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

namespace {

// Name of the root element; a path whose element part is exactly this resolves to the root itself
// rather than being searched for.
const QString kRoot = QStringLiteral("KAISToGKN");
// Upper bound on the instances examined per section. package.cpp uses the same limit, so both look
// at the same instances.
constexpr int kMaxInstances = 300;
// Recursion limit for given and prune: deeper elements count as holding nothing and are left
// unpruned.
constexpr int kMaxDepth = 256;

bool IsEditKind(const QString& kind) { return kind == FieldKinds::kEdit || kind == FieldKinds::kEditOkato; }

// The parent path of a path's element: the branch an alternative lies in.
QString BranchOf(const QString& path)
{
    // Example: "A/B/C" gives "A/B". A path without a slash gives "", because lastIndexOf returns
    // -1 and the max clamps it to 0.
    const QString element = ElementPart(path);
    return element.left(std::max<qsizetype>(0, element.lastIndexOf(QLatin1Char('/'))));
}

bool Below(const QString& path, const QString& branch)
{
    // The slash test keeps sibling names that only share a prefix apart: "A/BC" is not below
    // "A/B", while "A/B" and "A/B/C" are.
    return path == branch || path.startsWith(branch + QLatin1Char('/'));
}

// Declares at the root every official prefix the document uses and lacks,
// in the order of the namespace table.
void DeclareUsedPrefixes(xml::Node root)
{
    // Walks the whole tree with an explicit stack rather than recursion. It collects element
    // prefixes and the prefixes of qualified attributes, skipping namespace declarations
    // themselves.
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
    // Only prefixes of the official table are declared. Existing declarations on the root are left
    // as they are.
    for (const OfficialNamespace& ns : OfficialNamespaces()) {
        const QString prefix = QString::fromLatin1(ns.prefix);
        const QString declaration = QStringLiteral("xmlns:") + prefix;
        if (used.contains(prefix) && !root.hasAttribute(declaration))
            root.setAttribute(declaration, QString::fromLatin1(ns.uri));
    }
}

void WriteFieldLine(const QString& text, int severity)
{
    // A free-text, derived protocol line; severity -1 is used for doubtful values and 0 for wrong
    // ones.
    WriteProtocol(false, text, ProtocolFreeText, severity, false, true, QString(), false, false, false, -1,
                  ProtocolDerived);
}

// "…заполнено поле "C" в разделе "S""
QString FieldOpening(bool doubt, const QString& caption)
{
    return u(doubt ? t::kFieldDoubt : t::kFieldWrong) + quoted(caption) + u(t::kInSection) +
           quoted(ProtocolSectionName);
}

// Writes the fields and tables of the document's section instances into the
// skeleton.
class Writer {
public:
    Writer(const ExportDocument& document, const ExportContext& context)
        : m_doc(document), m_def(document.definition()), m_context(context), m_available(document)
    {
        // Row writing (AddStroka) receives this context, so elements it fills are recorded in
        // m_kept through this callback. The lambda captures this, so the context copy must not
        // outlive the Writer.
        m_context.keepElement = [this](const xml::Node& node) { keep(node); };
    }

    xml::Document run()
    {
        // The skeleton holds one template element for every instance and row element; writing adds
        // copies next to them.
        m_xml = BuildOfficialSkeleton(m_def);
        m_root = m_xml.documentElement();
        for (int s = 0; s < m_def.SectionCount(); ++s)
            writeSection(s);
        // The templates served only as sources of copies. They are removed before pruning, so a
        // template can never survive as an empty instance.
        for (const xml::Node& instanceTemplate : m_templates) {
            xml::Node parent = instanceTemplate.parent();
            parent.removeChild(instanceTemplate);
        }
        // Prefixes are declared only after pruning, so a prefix used only by removed elements is
        // not declared.
        prune(m_root, 0);
        DeclareUsedPrefixes(m_root);
        return std::move(m_xml);
    }

private:
    // Identity rather than path is recorded, because copies of one template share a path.
    void keep(const xml::Node& node)
    {
        if (node.isElement())
            m_kept.insert(node.identity());
    }

    // True when the element or anything below it holds a value or was kept.
    bool given(const xml::Node& node, int depth = 0) const
    {
        // Non-element nodes, and elements beyond the depth limit, never count as given.
        if (!node.isElement() || depth > kMaxDepth)
            return false;
        if (m_kept.contains(node.identity()))
            return true;
        // An attribute counts only when its value is non-empty; the skeleton's empty attributes do
        // not make an element given.
        for (const xml::Attribute& a : node.attributes())
            if (!a.value.isEmpty())
                return true;
        for (const xml::Node& child : node.childNodes()) {
            // Text counts only when it is not whitespace.
            if (child.isElement() ? given(child, depth + 1) : !child.text().trimmed().isEmpty())
                return true;
        }
        return false;
    }

    // Takes out attributes without a value and elements left without
    // content and not kept, from the leaves up; the root stays.
    void prune(xml::Node node, int depth)
    {
        if (depth > kMaxDepth)
            return;
        // Children are pruned first, so a parent whose children have all been removed is itself
        // empty when tested below.
        for (const xml::Node& child : node.childElements())
            prune(child, depth + 1);
        // The root keeps even its empty attributes.
        if (depth == 0)
            return;
        for (const xml::Attribute& a : node.attributes())
            if (a.value.isEmpty())
                node.removeAttribute(a.name);
        // An element survives if it still has children or valued attributes, or if it was kept, as
        // a chosen dictionary child is even when empty.
        if (!node.hasChildNodes() && !node.hasAttributes() && !m_kept.contains(node.identity()))
            node.parent().removeChild(node);
    }

    // The instance element of a multi-instance section: the base of its paths.
    struct InstanceBase {
        QString path;  // "" for a section written once
        QString kind;  // the declarant kind each instance keeps (schema 02)
    };

    // The section's first field, in row order, whose first path matches one of the patterns below
    // decides the base. Fields without a path are passed over. When none matches, the base path is
    // "" and the section is written once against the root.
    InstanceBase instanceBaseOf(int section) const
    {
        const auto [first, end] = m_def.SectionFieldRows(section);
        const int version = m_def.SchemaVersionCode;
        const QString key = m_def.Sections.SectionKey.value(section);
        for (int r = first; r < end; ++r) {
            const QString path = PathAlternatives(m_def.Fields[size_t(r)].XmlPath).value(0);
            if (path.isEmpty())
                continue;
            // For versions below 3, the section key selects which declarant child each instance
            // keeps. "Физлицо" gives Person, "Юрлицо" gives Organization, and any other key gives
            // Governance.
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
            // Version 3 and above has a single kind of instance element.
            if (version >= 3 && path.contains(QLatin1String("Objects/Object")))
                return {QStringLiteral("KAISToGKN/Objects/Object"), {}};
        }
        return {};
    }

    void writeSection(int s)
    {
        const InstanceBase base = instanceBaseOf(s);
        xml::Node instanceTemplate;
        if (!base.path.isEmpty()) {
            // Sections sharing a base path share one template, looked up once and removed only
            // once at the end.
            instanceTemplate = m_templateByPath.value(base.path);
            if (!instanceTemplate) {
                instanceTemplate = FindXmlNodeByPath(m_root, base.path, 0);
                // A section whose instance element is missing from the skeleton writes nothing at
                // all.
                if (!instanceTemplate)
                    return;
                m_templateByPath.insert(base.path, instanceTemplate);
                m_templates.push_back(instanceTemplate);
            }
        }
        // Instances are numbered from 1; instances that were not added are skipped but keep their
        // numbers.
        const int count = std::min(m_doc.instanceCount(s), kMaxInstances);
        for (int k = 1; k <= count; ++k) {
            if (!m_doc.instanceAdded(s, k))
                continue;
            // Both fields are reset before each instance, so locate never searches a previous
            // instance's copy.
            m_instance = xml::Node();
            m_basePath = base.path;
            if (instanceTemplate) {
                // EditNode with its copy flag set gives a new duplicate of the template in copy,
                // which becomes this instance's element.
                xml::Node copy = instanceTemplate;
                EditNode(copy, QString(), true, QString(), true, false);
                // In version 02 a declarant copy holds all three kind branches; only the one for
                // this section stays.
                if (!base.kind.isEmpty())
                    keepDeclarantKind(copy, base.kind);
                m_instance = copy;
            }
            // The section name that protocol lines quote: the section title, with "(2)", "(3)" and
            // so on for later instances.
            ProtocolSectionName = m_def.Sections.SectionTitle.value(s);
            if (k > 1)
                ProtocolSectionName += QStringLiteral("(%1)").arg(k);
            writeInstance(s, k, base.kind);
            // Without an instance template every instance would write to the same root elements,
            // so only the first added instance is written.
            if (!instanceTemplate)
                return;  // a section without instance elements is written once
        }
    }

    static void keepDeclarantKind(xml::Node& declarant, const QString& kind)
    {
        // Removes at most one child per other kind, the first one with that name.
        for (const char* other : {"Person", "Organization", "Governance"}) {
            if (kind == QLatin1String(other))
                continue;
            if (const xml::Node gone = declarant.firstChildElement(QLatin1String(other)))
                declarant.removeChild(gone);
        }
    }

    // Element number of row r in instance k. Example: instance 2, row 15 gives 1015. Numbers stay
    // distinct only while r is below 1000.
    static int elementOf(int k, int r) { return (k - 1) * 1000 + r; }

    void writeInstance(int s, int k, const QString& kind)
    {
        const auto [first, end] = m_def.SectionFieldRows(s);
        // Optional branches are settled before any field is written, because writeField reads
        // m_absentBranches to drop required flags.
        m_absentBranches.clear();
        for (const QString& branch : OptionalBranches(m_def.SchemaVersionCode))
            if (!branchHasValue(branch, first, end, k))
                m_absentBranches << branch;
        // Fields with alternative paths go last: the others decide which of
        // their branches the instance has.
        std::vector<int> withAlternatives;
        // Tables and single-path fields are written in row order. Multi-path fields wait, so their
        // choice can see the values those fields wrote.
        for (int r = first; r < end; ++r) {
            const FieldDefinition& f = m_def.Fields[size_t(r)];
            if (f.XmlPath.trimmed().isEmpty())
                continue;
            if (f.Kind == FieldKinds::kTable)
                writeTable(r, k, kind);
            else if (PathAlternatives(f.XmlPath).size() > 1)
                withAlternatives.push_back(r);
            else
                writeField(r, k, first, end);
        }
        for (int r : withAlternatives)
            writeField(r, k, first, end);
    }

    bool isBlankValue(int r, const QString& value) const
    {
        if (IsBlank(value))
            return true;
        // For version 02 edit fields, an address value that holds no parts counts as blank too.
        return m_def.SchemaVersionCode < 3 && IsEditKind(m_def.Fields[size_t(r)].Kind) && IsEmptyAddressValue(value);
    }

    // Whether one of the available fields of the instance below the branch
    // holds a value.
    bool branchHasValue(const QString& branch, int first, int end, int k) const
    {
        for (int r = first; r < end; ++r) {
            const FieldDefinition& f = m_def.Fields[size_t(r)];
            bool below = false;
            // A field is below the branch when any one of its alternatives is.
            for (const QString& path : PathAlternatives(f.XmlPath))
                below = below || Below(path, branch);
            if (!below || !m_available.available(elementOf(k, r)))
                continue;
            if (f.Kind == FieldKinds::kTable) {
                const ExportTable table = m_doc.table(elementOf(k, r));
                // Row 0 and column 0 are skipped here, as everywhere tables are read.
                for (int j = 1; j < table.rows; ++j)
                    for (int c = 1; c < table.cols; ++c)
                        if (!IsBlank(table.text(j, c).trimmed()))
                            return true;
            } else if (!isBlankValue(r, fieldValue(r, elementOf(k, r)))) {
                return true;
            }
        }
        return false;
    }

    // The element a path names in the instance being written: below its
    // instance element for a section written per instance (the element
    // Form1.НачальныйАдрес finds there, without searching the document for
    // the instance anew), else below the root.
    xml::Node locate(const QString& path) const
    {
        if (ElementPart(path) == kRoot)
            return m_root;
        const bool inInstance = m_instance && path.startsWith(m_basePath + QLatin1Char('/'));
        return FindXmlNodeByPath(inInstance ? m_instance : m_root, path, 0);
    }

    // The alternative whose branch the instance has: one that holds a value
    // or was chosen, or the place of another field that is available here;
    // else the first.
    int chooseAlternative(const QStringList& alternatives, int r, int k, int first, int end) const
    {
        // A single path always gives 0.
        for (qsizetype i = 0; i < alternatives.size() && alternatives.size() > 1; ++i) {
            const QString branch = BranchOf(alternatives[i]);
            // The branch is looked up in the current instance, so only values already written into
            // this instance count.
            if (given(locate(branch)))
                return int(i);
            // Otherwise another single-path field placed under this branch that is available in
            // this instance claims it. Example: for "A/X/v A/Y/v", an available single-path field
            // at "A/Y/w" selects index 1.
            for (int other = first; other < end; ++other) {
                const QStringList paths = PathAlternatives(m_def.Fields[size_t(other)].XmlPath);
                if (other != r && paths.size() == 1 && Below(paths.front(), branch) &&
                    m_available.available(elementOf(k, other)))
                    return int(i);
            }
        }
        return 0;
    }

    QString fieldValue(int r, int element) const
    {
        const FieldDefinition& f = m_def.Fields[size_t(r)];
        QString v = m_doc.fieldText(element).trimmed();
        // Check boxes write "true" only when ticked; otherwise "", which counts as blank.
        if (f.Kind == FieldKinds::kCheckYes || f.Kind == FieldKinds::kCheckNo)
            return TextIsTrue(v) ? QStringLiteral("true") : QString();
        // Edit fields hold addresses or stored fragments, which are written unconverted.
        if (IsEditKind(f.Kind))
            return v;
        v = NormalizeXmlValue(m_def, r, v, false, -1);
        const QString& d = f.Dictionary;
        // File fields are never looked up in dictionaries. When a dictionary has rows and the
        // value is found, its code replaces the value; otherwise the normalised text stays.
        if (!IsBlank(v) && !d.isEmpty() && f.Kind != FieldKinds::kBrowse && !m_def.DictionaryRows(d).empty()) {
            const QString code = m_def.НайтиВКлассификаторе(v, d, false);
            if (!code.isEmpty())
                v = code;
        }
        return v;
    }

    void writeField(int r, int k, int first, int end)
    {
        const FieldDefinition& f = m_def.Fields[size_t(r)];
        const int element = elementOf(k, r);
        const QString v = fieldValue(r, element);
        const bool blank = isBlankValue(r, v);
        // Unavailable fields are never written. A value they hold is reported as doubtful, while a
        // blank one passes silently.
        if (!m_available.available(element)) {
            if (!blank)
                WriteFieldLine(FieldOpening(true, f.Caption) + u(t::kValueOf) +
                                   quoted(m_doc.fieldText(element).trimmed()) + u(t::kNotAvailableTail),
                               -1);
            return;
        }
        const QStringList alternatives = PathAlternatives(f.XmlPath);
        const int chosen = chooseAlternative(alternatives, r, k, first, end);
        const QString path = alternatives.value(chosen);
        // The Required cell has alternatives in the same positions as the path cell, so the chosen
        // index picks its flag. Only "1" means required.
        bool required = PathAlternatives(f.Required).value(chosen) == QLatin1String("1");
        // A field below an optional branch this instance does not have is not required.
        for (const QString& branch : m_absentBranches)
            required = required && !Below(path, branch);
        if (blank) {
            if (required)
                WriteProtocol(false, quoted(f.Caption) + u(t::kInSection) + quoted(ProtocolSectionName),
                              ProtocolRequiredMissing, 0, false, true, QString(), false, false, false, -1,
                              ProtocolDerived);
            return;
        }
        // Placement happens after the blank check, so blank fields never create or look up
        // elements.
        xml::Node target = locate(path);
        if (!target.isElement()) {
            noPlace(f.Caption, v);
            return;
        }
        const QString attribute = AttributePart(path);
        // The dispatch order matters: file fields first, then edit fields by version, then
        // attributes. An element with children takes a dictionary code that names one of them, and
        // a plain leaf takes the value as text.
        if (f.Kind == FieldKinds::kBrowse)
            writeFiles(target, v, attribute);
        else if (IsEditKind(f.Kind) && m_def.SchemaVersionCode < 3)
            FillXmlAddressElement(target, SplitAddressValue(v), false);
        else if (IsEditKind(f.Kind))
            writeFragment(target, v, f.Caption);
        else if (!attribute.isEmpty())
            EditNode(target, v, false, attribute, false, false);
        else if (target.firstChildElement())
            chooseChildElement(target, v, f.Caption);
        else
            EditNode(target, v, false, QString(), false, false);
    }

    void noPlace(const QString& caption, const QString& value)
    {
        WriteFieldLine(FieldOpening(false, caption) + u(t::kValueOf) + quoted(value) + u(t::kNoPlaceTail), 0);
    }

    // A value naming one of the target's child elements (a dictionary whose
    // codes are element names) chooses that child; a child of a sibling of
    // the target serves when the target has none of that name.
    void chooseChildElement(const xml::Node& target, const QString& code, const QString& caption)
    {
        // The target's own child wins. Otherwise the first sibling, in document order, that has
        // such a child is used.
        xml::Node chosen = target.firstChildElement(code);
        for (const xml::Node& sibling : target.parent().childElements()) {
            if (chosen)
                break;
            if (sibling != target)
                chosen = sibling.firstChildElement(code);
        }
        // Marking the child kept is all that records the choice, since the child stays empty and
        // would otherwise be pruned.
        if (chosen)
            keep(chosen);
        else
            noPlace(caption, code);
    }

    // Files of a file field: the first fills the element, every further one
    // a copy of it.
    void writeFiles(xml::Node target, const QString& value, const QString& attribute)
    {
        bool first = true;
        // The value lists files separated by "|"; blank parts are skipped without using up the
        // first slot.
        for (const QString& file : value.split(QLatin1Char('|'))) {
            const QString trimmed = file.trimmed();
            if (IsBlank(trimmed))
                continue;
            // Example: with path replacement on and folder "Images", "C:/docs/a.pdf" is written as
            // "Images\a.pdf". Otherwise the path is written as given.
            const QString written = m_context.ExportReplacePaths
                                        ? m_context.ExportAttachmentPrefix + FileNameOfPath(trimmed)
                                        : trimmed;
            xml::Node node = target;
            // The first file fills the target itself; each further one goes into a new copy of it.
            EditNode(node, written, !first, attribute, false, false);
            first = false;
        }
    }

    // A stored fragment (the Location XML of an address): its children fill
    // the target; a fragment of another kind goes below it. The fragment is
    // written as stored, empty elements included.
    void writeFragment(xml::Node target, QString value, const QString& caption)
    {
        // Stored fragments mark line breaks with "<ENTER>", which is turned back into CRLF before
        // parsing.
        value.replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
        xml::Document fragment;
        // Text that does not start with "<" or does not parse is reported as a wrong structure,
        // and nothing is written.
        if (!value.startsWith(QLatin1Char('<')) || !fragment.loadXml(value)) {
            WriteFieldLine(u(t::kFieldWrong) + quoted(caption) + u(t::kInSection) + quoted(ProtocolSectionName) +
                               u(t::kFieldStructureWrong),
                           0);
            return;
        }
        // Stored addresses carry the address-input prefix of version 03;
        // version 05 has its own address-input namespace.
        QHash<QString, QString> renamed;
        // The renaming is passed to every element copy made below.
        if (m_def.SchemaVersionCode >= 5)
            renamed.insert(QStringLiteral("adrInp2"), QStringLiteral("adrInp6"));
        const xml::Node root = fragment.documentElement();
        // A fragment root named neither Location nor like the target is placed whole below the
        // target.
        if (root.localName() != QLatin1String("Location") && root.localName() != target.localName()) {
            keep(AppendElementCopy(target, root, renamed));
            return;
        }
        // The fragment root's own attributes go onto the target. Namespace declarations are
        // dropped, since the document root declares prefixes at the end.
        for (const xml::Attribute& a : root.attributes())
            if (a.name != QLatin1String("xmlns") && !a.name.startsWith(QLatin1String("xmlns:")))
                target.setAttribute(a.name, a.value);
        // Children are copied in order. Text goes in as text, and each copied element is kept, so
        // empty ones survive pruning.
        for (const xml::Node& child : root.childNodes()) {
            if (!child.isElement()) {
                target.appendText(child.text());
                continue;
            }
            xml::Node copy = AppendElementCopy(target, child, renamed);
            // A refused Region has already been removed from the copy, so it is not kept.
            if (copy.localName() == QLatin1String("Region") && !writeRegion(copy, caption))
                continue;
            keep(copy);
        }
    }

    // The region as its code; false when it was refused and is left out.
    bool writeRegion(xml::Node region, const QString& caption)
    {
        // The region text is turned into a code. When there is none, the element is removed and
        // the refusal reported.
        const std::optional<QString> code = RegionCodeOfElementText(region.text());
        if (!code) {
            WriteFieldLine(FieldOpening(false, caption) + u(t::kRegionRefused), 0);
            region.parent().removeChild(region);
            return false;
        }
        // The text is rewritten only when the code differs from it.
        if (*code != region.text())
            region.setText(*code);
        return true;
    }

    void writeTable(int r, int k, const QString& kind)
    {
        const FieldDefinition& f = m_def.Fields[size_t(r)];
        const ExportTable table = m_doc.table(elementOf(k, r));
        // An unavailable table writes nothing. If it has non-blank cells, their values are listed
        // in the warning, joined by "; ".
        if (!m_available.available(elementOf(k, r))) {
            QStringList values;
            for (int j = 1; j < table.rows; ++j)
                for (int c = 1; c < table.cols; ++c)
                    if (const QString v = table.text(j, c).trimmed(); !IsBlank(v))
                        values << v;
            if (!values.isEmpty())
                WriteFieldLine(FieldOpening(true, f.Caption) + u(t::kValueOf) + quoted(values.join(QStringLiteral("; "))) +
                                   u(t::kNotAvailableTail),
                               -1);
            return;
        }
        // Tables use only their first path: the list element the rows go into.
        const QString stroka = PathAlternatives(f.XmlPath).value(0);
        xml::Node elemMain = locate(stroka);
        if (!elemMain.isElement())
            return;
        // The row element: the step below the list in the column paths.
        QString rowName;
        // Example: list "A/List" and column path "A/List/Row/Name" give the row name "Row". The
        // first column path under the list decides.
        const QString below = stroka + QLatin1Char('/');
        for (int d : m_def.GridColumnRows(r)) {
            for (const QString& p : PathAlternatives(m_def.Columns[size_t(d)].XmlPath))
                if (rowName.isEmpty() && p.startsWith(below))
                    rowName = p.mid(below.size()).section(QLatin1Char('/'), 0, 0);
        }
        // Without a row name, or without that child in the list element, the table writes nothing.
        const xml::Node rowTemplate = rowName.isEmpty() ? xml::Node() : elemMain.firstChildElement(rowName);
        if (!rowTemplate)
            return;
        // Rows of a declarant table get the instance's kind; other rows get the name of the list's
        // parent.
        const QString nod = kind.isEmpty() ? elemMain.parent().name() : kind;
        for (int j = 1; j < table.rows && elemMain; ++j) {
            bool empty = true;
            // The scan stops at the first non-blank cell. Rows with only blank cells get no
            // element.
            for (int c = 1; c < table.cols && empty; ++c)
                empty = IsBlank(table.text(j, c).trimmed());
            if (empty)
                continue;
            // Each non-blank row duplicates the template, the same way instances are duplicated.
            xml::Node row = rowTemplate;
            EditNode(row, QString(), true, QString(), true, false);
            const xml::NodeList children = elemMain.childNodes();
            // The copy's 1-based position among the list's child nodes is passed on to AddStroka.
            // A copy not found there is skipped.
            const auto at = std::find(children.begin(), children.end(), row);
            if (at == children.end())
                continue;
            AddStroka(m_context, stroka, table, j, nod, elemMain, int(at - children.begin()) + 1, r);
        }
        // The row template is removed once all rows are written; the list stays even if no row was
        // written.
        if (elemMain)
            elemMain.removeChild(rowTemplate);
    }

    const ExportDocument& m_doc;
    const DocumentDefinition& m_def;
    ExportContext m_context;
    const ExportAvailability m_available;
    xml::Document m_xml;
    xml::Node m_root;
    QHash<QString, xml::Node> m_templateByPath;
    std::vector<xml::Node> m_templates;
    QSet<const void*> m_kept;
    QStringList m_absentBranches;  // optional branches the instance being written does not have
    xml::Node m_instance;          // the instance element being written, if its section has one
    QString m_basePath;            // its path
};

}  // namespace

std::optional<QString> SettingFieldText(const ExportDocument& document, const QString& key)
{
    // A setting row is read as instance 1: its element number equals the row, since (1 - 1) * 1000
    // + row = row.
    const int row = document.definition().НомерЗакладки(key);
    if (row < 0)
        return std::nullopt;
    return document.fieldText(row);
}

ExportContext ExportContextOf(const ExportDocument& document)
{
    const DocumentDefinition& def = document.definition();
    ExportContext c = ExportContextFromDefinition(def);
    const std::optional<QString> replace = SettingFieldText(document, QStringLiteral("XMLПутьЗаменить"));
    // Path replacement is on unless the setting exists and does not read as true.
    c.ExportReplacePaths = !replace || TextIsTrue(replace->trimmed());
    // The prefix always ends in a backslash, so file names are appended to it directly.
    c.ExportAttachmentPrefix = ExportAttachmentFolder(document) + QLatin1Char('\\');
    const QString purpose = SettingFieldText(document, QStringLiteral("ТЛЦель")).value_or(QString()).trimmed();
    // The purpose is written as its dAction code when found, else as the entered text.
    const QString code = def.НайтиВКлассификаторе(purpose, QStringLiteral("dAction"), false);
    c.RequestPurposeCode = code.isEmpty() ? purpose : code;
    c.isAllowedAttachment = IsAllowedAttachment;
    return c;
}

QString ExportAttachmentFolder(const ExportDocument& document)
{
    const QString folder = SettingFieldText(document, QStringLiteral("XMLВложПапка")).value_or(QString()).trimmed();
    // A blank setting gives the default folder name.
    return IsBlank(folder) ? u(t::kDefaultAttachmentFolder) : folder;
}

xml::Document BuildOfficialXml(const ExportDocument& document, const ExportContext& context)
{
    // The caller's context is copied so the definition pointer can be set without changing it.
    ExportContext own = context;
    own.definition = &document.definition();
    return Writer(document, own).run();
}
