#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/xml_node.h"

class ImportTarget;
namespace xml {
class Document;
}

// Parcel-level tests of the listing.
// True when the element has contours: an Entity_Spatial or EntitySpatial
// child, or one below a child of its Contours holder (or of the first child
// of contours_location).
bool CountContours(const xml::Node& element);
// A child named Entity_Spatial or EntitySpatial.
bool HasEntitySpatial(const xml::Node& element);
// A child with a child named EntitySpatial.
bool HasNestedEntitySpatial(const xml::Node& element);
// Attribute Name "02", or (without that attribute) a first child Name "02".
bool IsSingleLandUseParcel(const xml::Node& element);

// Main elements ("//Parcel", or "//land_record" in land-record documents)
// and the offspring ones ("//OffspringParcel", "//forming_parcel"). Entry
// index k names main element k, or offspring element k - P (P main ones).
struct ImportElements {
    xml::NodeList main;
    xml::NodeList offspring;
    // The element of an entry index and whether it is an offspring one; a
    // null node (and no offspring) for an index out of range.
    xml::Node element(qint64 index, bool* isOffspring) const;
};
ImportElements CollectImportElements(const xml::Document& document, bool landRecords);

// The entry list the selection window shows ("/*/" label "--" index per
// entry). Sets PartsPresent; reads GraphicImport.
QString ListImportEntries(const xml::Document& document, bool landRecords);

// Lists the entries, shows the selection window (through the target) and
// turns its outcome into 0 (one entry chosen, SingleEntryChosen set), 1
// (several) or 2 (cancelled, nothing chosen, nothing to list).
int SelectParcelsToImport(ImportTarget& target, const xml::Document& document, bool landRecords);

// The chosen indexes of ParcelSelectionList after OK, in order; pieces that
// are no number are passed over.
std::vector<qint64> ChosenIndexes(const QString& list);

// The selection window's state without widgets: its check boxes, paging and
// the rules of its buttons.
class ParcelSelectionModel {
public:
    struct Box {
        QString caption;
        QString tag;
        bool checked = false;
        bool visible = false;
        int left = 0;  // twips inside the frame
        int top = 0;
    };
    static constexpr int kPerColumn = 15;

    // Builds the boxes from the exchange values (parcel or sub-entry
    // configuration) and lays out the first page.
    void load();
    bool subEntries() const { return m_subEntries; }
    const std::vector<Box>& boxes() const { return m_boxes; }
    int firstColumn() const { return m_firstColumn; }
    bool pageButtonsEnabled() const { return m_boxes.size() > 14; }
    bool wide() const { return m_boxes.size() > 14; }

    // A click that changed box k to `checked`; keeps a checked
    // single-land-use entry the only checked one.
    void click(int k, bool checked);
    // "+" (all but single-land-use entries) and "--" (none).
    void markAll(bool check);
    // Page buttons: 0 back, 1 forward, anything else just lays out.
    void page(int index);
    // OK: writes the chosen entries and options; false (and the message in
    // `message`) when the window must stay open.
    bool accept(int tabCount, bool separateTabs, int partsOption, bool coordinates, QString* message);

private:
    std::vector<Box> m_boxes;
    int m_firstColumn = 0;
    bool m_subEntries = false;
};
