/*
 * Lists a document's parcels or land records for the selection window, turns the window's outcome
 * into chosen element indexes, and keeps the window's check-box rules apart from widgets.
 * ListImportEntries writes separator, label, label separator and index per entry into
 * ParcelSelectionList, and ParcelSelectionModel::load splits that into boxes. accept rewrites the
 * same exchange value as separator-prefixed indexes of the checked boxes, which ChosenIndexes
 * reads back. Indexes count main elements first and offspring elements after them, matching
 * ImportElements::element. Flags such as PartsPresent, DialogAccepted and ImportToSeparateTabs
 * pass through shared import state.
 */
#include "xmlimport/parcel_selection.h"

#include "app/shared_state.h"
#include "app/asker.h"
#include "app/utilities/number_helpers.h"
#include "platform/xml_document.h"
#include "xmlimport/import_state.h"
#include "xmlimport/import_steps.h"
#include "xmlimport/import_target.h"
#include "xmlimport/texts.h"

namespace {

bool IsSpatialName(QStringView name)
{
    return name == u"Entity_Spatial" || name == u"EntitySpatial";
}

}  // namespace

// Returns at the first spatial child found. Lowercase entity_spatial counts only inside a contour,
// not as a direct child of the element.
bool CountContours(const xml::Node& element)
{
    for (const xml::Node& child : element.childElements()) {
        const QString name = child.localName();
        if (IsSpatialName(name))
            return true;
        xml::Node holder;
        if (name == u"Contours")
            holder = child;
        else if (name == u"contours_location")
            holder = child.firstChildElement();
        for (const xml::Node& contour : holder.childElements()) {
            for (const xml::Node& inner : contour.childElements()) {
                const QString innerName = inner.localName();
                if (IsSpatialName(innerName) || innerName == u"entity_spatial")
                    return true;
            }
        }
    }
    return false;
}

bool HasEntitySpatial(const xml::Node& element)
{
    for (const xml::Node& child : element.childElements())
        if (IsSpatialName(child.localName()))
            return true;
    return false;
}

bool HasNestedEntitySpatial(const xml::Node& element)
{
    for (const xml::Node& child : element.childElements())
        for (const xml::Node& inner : child.childElements())
            if (inner.localName() == u"EntitySpatial")
                return true;
    return false;
}

// The attribute takes precedence: an element that has a Name attribute is judged on it even when a
// Name child exists, and only the first Name child is checked.
bool IsSingleLandUseParcel(const xml::Node& element)
{
    if (element.hasAttribute(u"Name"))
        return element.attribute(u"Name") == u"02";
    for (const xml::Node& child : element.childElements())
        if (child.localName() == u"Name")
            return child.text() == u"02";
    return false;
}

// With 3 main and 2 offspring elements, index 2 gives main[2], index 3 gives offspring[0], and
// index 5 gives a null node.
xml::Node ImportElements::element(qint64 index, bool* isOffspring) const
{
    const qint64 p = qint64(main.size());
    if (isOffspring)
        *isOffspring = false;
    if (index < 0)
        return {};
    if (index < p)
        return main[size_t(index)];
    if (index - p >= qint64(offspring.size()))
        return {};
    if (isOffspring)
        *isOffspring = true;
    return offspring[size_t(index - p)];
}

ImportElements CollectImportElements(const xml::Document& document, bool landRecords)
{
    ImportElements e;
    e.main = document.selectNodes(landRecords ? QStringLiteral("//land_record") : QStringLiteral("//Parcel"));
    e.offspring =
        document.selectNodes(landRecords ? QStringLiteral("//forming_parcel") : QStringLiteral("//OffspringParcel"));
    return e;
}

QString ListImportEntries(const xml::Document& document, bool landRecords)
{
    using namespace ImportTexts;
    const ImportElements e = CollectImportElements(document, landRecords);
    QString list;
    int c = 0;
    bool members = false;
    const auto append = [&](const QString& label, qint64 index) {
        list += kEntrySeparator + label + kLabelSeparator + QString::number(index);
    };
    for (size_t j = 0; j < e.main.size(); ++j) {
        const xml::Node& node = e.main[j];
        // In graphic import, a main element is listed only when it has contours or when parts or
        // members with coordinates were seen.
        const bool listed = GraphicImport ? CountContours(node) : true;
        if (!landRecords) {
            for (const xml::Node& child : node.childElements()) {
                const QString name = child.localName();
                if (name == u"SubParcels") {
                    if (!GraphicImport) {
                        // Without graphic import any SubParcels child counts; with it, only a part
                        // that has its own spatial child counts.
                        PartsPresent = true;
                    } else {
                        for (const xml::Node& part : child.childElements())
                            if (HasEntitySpatial(part)) {
                                PartsPresent = true;
                                break;
                            }
                    }
                } else if (name == u"CompositionEZ" && GraphicImport) {
                    for (const xml::Node& member : child.childElements())
                        if (HasNestedEntitySpatial(member)) {
                            members = true;
                            break;
                        }
                }
            }
        }
        // PartsPresent and members are not reset per element, so once either is set, every later
        // main element is listed too.
        if (!(listed || PartsPresent || members))
            continue;
        // Each element's own number: a parcel without one does not shift the
        // numbers of those after it.
        const QString number =
            landRecords ? node.selectSingleNode(QStringLiteral("object/common_data/cad_number")).text()
                        : node.attribute(u"CadastralNumber");
        const bool single = IsSingleLandUseParcel(node);
        // An unnumbered main entry is labelled by its listed position c+1, but the appended index
        // is still the element index j, which is what ChosenIndexes returns.
        QString label = number.isEmpty() ? kParcelLabel + QString::number(c + 1) : number;
        // load, click and markAll recognise single-land-use boxes by this mark.
        if (single)
            label = kSingleLandUseMark + u' ' + label;
        append(label, qint64(j));
        ++c;
    }
    const qint64 p = qint64(e.main.size());
    for (size_t j = 0; j < e.offspring.size(); ++j) {
        const xml::Node& node = e.offspring[j];
        // Land-record offspring always need contours; Parcel offspring need them only in graphic
        // import.
        if (landRecords ? !CountContours(node) : (GraphicImport && !CountContours(node)))
            continue;
        ++c;
        const QString number = landRecords ? node.selectSingleNode(QStringLiteral("nominal_number")).text()
                                           : node.attribute(u"CadastralNumber");
        // An unnumbered offspring is numbered c+j. After 2 listed main entries the first offspring
        // (j 0) shows 3 and the second (j 1) shows 5. Its index is offset by the main count p.
        append(number.isEmpty() ? kOffspringLabel + QString::number(qint64(c) + qint64(j)) : number,
               p + qint64(j));
    }
    return list;
}

int SelectParcelsToImport(ImportTarget& target, const xml::Document& document, bool landRecords)
{
    using namespace ImportTexts;
    // Clears the flags that the window and the callers read, so a cancelled or empty run keeps
    // none from an earlier run.
    SingleEntryChosen = false;
    SubEntrySelectionMode = false;
    PartsPresent = false;
    ParcelSelectionList.clear();
    target.setStatusText(kStatusWait);
    ParcelSelectionList = ListImportEntries(document, landRecords);
    // Cleared before the window opens, so only an OK given in this window counts.
    DialogAccepted = false;
    if (!ParcelSelectionList.isEmpty())
        target.showParcelSelection();
    else
        MsgBox(GraphicImport ? kNoCoordinates : kNothingToImport, Msg::OkOnly | Msg::Exclamation);
    if (!ParcelSelectionList.isEmpty() && DialogAccepted) {
        // After OK the list holds one separator per checked box, so two or more separators mean
        // several entries.
        if (ParcelSelectionList.count(kEntrySeparator) > 1)
            return 1;
        SingleEntryChosen = true;
        return 0;
    }
    return 2;
}

std::vector<qint64> ChosenIndexes(const QString& list)
{
    std::vector<qint64> indexes;
    const QStringList pieces = list.split(ImportTexts::kEntrySeparator);
    // Piece 0 is the text before the first separator and is skipped.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        bool ok = false;
        const qint64 k = pieces[i].trimmed().toLongLong(&ok);
        if (ok && k >= 0)
            indexes.push_back(k);
    }
    return indexes;
}

void ParcelSelectionModel::load()
{
    using namespace ImportTexts;
    DialogAccepted = false;
    m_firstColumn = 0;
    // The mode is read once per load from SubEntrySelectionMode and decides which exchange value
    // is split.
    m_subEntries = SubEntrySelectionMode;
    m_boxes.clear();
    const QStringList pieces = (m_subEntries ? SubEntryList : ParcelSelectionList).split(kEntrySeparator);
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        Box box;
        const QString& piece = pieces[i];
        if (m_subEntries) {
            box.caption = piece;
            // Sub-entries are tagged by their 1-based position and start checked. Parcel entries
            // keep the index after the label separator and start checked unless they carry the
            // single-land-use mark.
            box.tag = QString::number(i);
            box.checked = true;
        } else {
            const qsizetype dash = piece.indexOf(kLabelSeparator);
            box.caption = dash < 0 ? piece : piece.left(dash);
            box.tag = dash < 0 ? QString() : piece.mid(dash + kLabelSeparator.size());
            box.checked = !piece.contains(kSingleLandUseMark);
        }
        m_boxes.push_back(box);
    }
    // Lays out the first page without moving it.
    page(-1);
}

void ParcelSelectionModel::click(int k, bool checked)
{
    if (k < 0 || k >= int(m_boxes.size()))
        return;
    m_boxes[size_t(k)].checked = checked;
    // A checked single-land-use box must stay alone: when the clicked box is one, or any checked
    // box is, all boxes are cleared and only box k stays checked. For example, with
    // single-land-use A checked, checking B leaves only B; any click on A, even one unchecking it,
    // leaves only A.
    bool single = m_boxes[size_t(k)].caption.contains(ImportTexts::kSingleLandUseMark);
    for (const Box& b : m_boxes)
        single = single || (b.checked && b.caption.contains(ImportTexts::kSingleLandUseMark));
    if (!single)
        return;
    for (Box& b : m_boxes)
        b.checked = false;
    m_boxes[size_t(k)].checked = true;
}

void ParcelSelectionModel::markAll(bool check)
{
    for (Box& b : m_boxes)
        b.checked = check && !b.caption.contains(ImportTexts::kSingleLandUseMark);
}

void ParcelSelectionModel::page(int index)
{
    const int n = int(m_boxes.size());
    if (index == 0) {
        m_firstColumn = std::max(0, m_firstColumn - 1);
    } else if (index == 1) {
        // Paging moves by one column of 15, and the last allowed first column keeps the final
        // column in view. Forty boxes give last 1, showing boxes 15 to 39, and thirty boxes give
        // 0. With no boxes the division yields -1, which is clamped to 0.
        const int last = (n - 1) / kPerColumn - 1;
        m_firstColumn = std::max(0, std::min(m_firstColumn + 1, last));
    }
    for (Box& b : m_boxes)
        b.visible = false;
    const int from = m_firstColumn * kPerColumn;
    // Up to two columns of 15 are shown from the first column: the second column sits at left
    // 2880, with rows 360 apart starting at top 240.
    for (int k = from, p = 0; k < n && k <= from + 2 * kPerColumn - 1; ++k, ++p) {
        Box& b = m_boxes[size_t(k)];
        b.visible = true;
        b.left = p < kPerColumn ? 240 : 2880;
        b.top = 240 + 360 * (p < kPerColumn ? p : p - kPerColumn);
    }
}

bool ParcelSelectionModel::accept(int tabCount, bool separateTabs, int partsOption, bool coordinates,
                                  QString* message)
{
    using namespace ImportTexts;
    QString list;
    int checked = 0;
    for (const Box& b : m_boxes) {
        if (!b.checked)
            continue;
        ++checked;
        // Sub-entry tags are 1-based positions and are stored 0-based; parcel tags are element
        // indexes and are stored as they are.
        const qint64 value = m_subEntries ? qint64(LeadingNumber(QStringLiteral("0") + b.tag)) - 1
                                          : qint64(LeadingNumber(QStringLiteral("0") + b.tag));
        list += kEntrySeparator + QString::number(value);
    }
    if (m_subEntries) {
        // The list is written before the tab check, so a refused OK still leaves it rewritten.
        SubEntryList = list;
        if (ImportToSeparateTabs && SingleLandUseChosen && tabCount + checked > kMaxTabs) {
            if (message)
                *message = kTooManyTabs;
            return false;
        }
    } else {
        ParcelSelectionList = list;
        // Parcel mode reserves one tab beyond the checked ones. With 250 tabs open and the 255
        // limit, 5 checked boxes are refused (256) and 4 pass.
        if (separateTabs && tabCount + checked + 1 > kMaxTabs) {
            if (message)
                *message = kTooManyTabs;
            return false;
        }
        // The options are stored only once the check passes.
        ImportToSeparateTabs = separateTabs;
        PartsImportOption = partsOption;
        ImportParcelCoordinates = coordinates;
    }
    DialogAccepted = true;
    return true;
}
