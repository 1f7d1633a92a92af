// The section snapshot loader with the conversion between schema versions,
// and the carrying of a document into another version.
#include "app/utilities/text_helpers.h"
#include "app/utilities/xml_path.h"
#include "dialogs/list_picker.h"
#include "dialogs/texts.h"
#include "document/snapshot.h"
#include "document/texts.h"
#include "platform/xml_document.h"

using namespace SnapshotTexts;

namespace {

// A text address field and its twin, plus how many instances to visit; instances is 1 or
// kMaxInstances in the table below.
struct AddressPair {
    const char* text;
    const char* twin;
    int instances;
    int versions;  // 0 all, 2 version 02 only, 3 versions 03/05 only
};
const AddressPair kAddressPairs[] = {
    {"ЮЛАдресЮЛ", "ЮЛАдресЮЛXML", 1, 0},
    {"Гадрес", "ГАдресЮЛXML", 1, 0},
    {"ГАдресФЛДов", "ГАдресФЛДовXML", 1, 0},
    {"ЗУАдресНовое", "ЗУАдресНовоеXML", kMaxInstances, 0},
    {"ЗУАдресЕГРОКН", "ЗУАдресЕГРОКНXML", kMaxInstances, 3},
    {"НАдресНовое", "НАдресНовоеXML", kMaxInstances, 2},
    {"ЮЛАдресФЛДов", "ЮЛАдресФЛДовXML", 1, 2},
};

struct ChoiceSection {
    QString key;
    QStringList nameKeys;
};

// A value starting with '<' after trimming is taken as LocationXml; anything else is taken as an
// AddressValue text.
bool IsLocationXml(const QString& value) { return value.trimmed().startsWith(u'<'); }

void ConvertAddresses(SnapshotDocument& doc)
{
    const DocumentLayout& layout = doc.layout();
    const bool to02 = doc.schemaVersion() < 3;
    for (const AddressPair& pair : kAddressPairs) {
        // Pairs limited to the other version family are skipped.
        if ((pair.versions == 2 && !to02) || (pair.versions == 3 && to02))
            continue;
        const int twin = layout.fieldRow(QString::fromUtf8(pair.twin));
        const int text = layout.fieldRow(QString::fromUtf8(pair.text));
        // A pair needs its twin inside one instance's row range; the text field is optional and
        // used only as a fallback.
        if (twin < 0 || twin >= kFieldsPerInstance)
            continue;
        for (int n = 1; n <= pair.instances; ++n) {
            QString value = doc.value(ElementOf(n, twin));
            // The text field is consulted only when the twin is empty, and only when its row is in
            // range.
            if (value.isEmpty() && text >= 0 && text < kFieldsPerInstance)
                value = doc.value(ElementOf(n, text));
            if (value.isEmpty())
                continue;
            // A value already in the target form is left as it is: converting
            // it again would garble it.
            if (to02 != IsLocationXml(value))
                continue;
            // Before conversion to LocationXml, a value with no apostrophe is wrapped in 15
            // leading apostrophes and one trailing apostrophe, e.g. abc becomes those 15, abc,
            // then one more.
            if (!to02 && !value.contains(u'\''))
                value = QString(15, u'\'') + value + u'\'';
            // The converted value always goes to the twin, even when it was taken from the text
            // field.
            doc.setValue(ElementOf(n, twin), doc.convertAddress(value, !to02));
        }
    }
}

xml::Document LoadSnapshot(const SnapshotDocument& doc)
{
    xml::Document snapshot;
    const int row = doc.layout().fieldRow(kSnapshotField);
    // loadXml's result is not checked: without the field, or on bad text, the document simply
    // stays empty for callers to test.
    if (row >= 0 && row < kFieldsPerInstance)
        snapshot.loadXml(CleanFieldText(doc.computed(row), true));
    return snapshot;
}

void LoadChoiceSections(SnapshotDocument& doc, const xml::Document& snapshot)
{
    // Each entry names a section and the keys whose texts, joined with spaces, label an element in
    // the picker.
    const ChoiceSection sections[] = {
        {kLegal, {QStringLiteral("ЮЛНазвание")}},
        {kAuthority, {QStringLiteral("ГНазвание")}},
        {kDocuments, QStringLiteral("ДокументКод||ДокументИмя||ДокументСерия||ДокументНомер").split(QStringLiteral("||"))},
    };
    for (const ChoiceSection& section : sections) {
        const xml::NodeList elements = snapshot.selectNodes(QStringLiteral("//") + section.key);
        QStringList items;
        for (const xml::Node& element : elements) {
            QString display;
            for (const QString& key : section.nameKeys) {
                // Looks up root/<element name>/<key> under the element; missing name keys are
                // skipped.
                const xml::Node name = FindXmlNodeByPath(element, kRoot + u'/' + element.name() + u'/' + key, 0);
                if (name.isNull())
                    continue;
                if (!display.isEmpty())
                    display += u' ';
                display += name.text();
            }
            // Fallback label is the section key, numbered from the second item on. Example: three
            // nameless elements give key, "key (2)", "key (3)".
            if (display.isEmpty()) {
                display = section.key;
                if (!items.isEmpty())
                    display += QStringLiteral(" (") + QString::number(items.size() + 1) + u')';
            }
            items.append(display);
        }
        if (items.isEmpty())
            continue;
        // A single candidate is taken without asking.
        const int chosen = items.size() == 1
                               ? 0
                               : doc.choose(SnapshotPickerCaption(section.key), ListPickerText::LoadFrame, items);
        // A cancelled choice (-1) or an index past the elements skips the section.
        if (chosen < 0 || chosen >= int(elements.size()))
            continue;
        // Fresh counters, so the chosen element is read at instance 1.
        int land = 0, realty = 0, instance = 1;
        ReadSnapshotSection(doc, elements[size_t(chosen)], land, realty, instance);
    }
}

}  // namespace

void LoadSectionSnapshot(SnapshotDocument& doc, int sourceVersion)
{
    const int current = doc.schemaVersion();
    // Moving between 03 and 05 reads only the parcel and realty elements. It skips the choice
    // sections, the address conversion and the first-tab selection.
    const bool between03And05 = (sourceVersion == 5 && current == 3) || (sourceVersion == 3 && current == 5);
    doc.hideCellEditors();
    const xml::Document snapshot = LoadSnapshot(doc);
    const DocumentLayout& layout = doc.layout();
    if (current < 3) {
        // The document's parcels are rebuilt from the snapshot; without one
        // they are the only copy and stay.
        if (!snapshot.isEmpty()) {
            const int parcels = layout.sectionIndex(kParcels);
            // One deleteLastInstance per added instance found from the top, so every parcel
            // instance is removed.
            for (int i = kMaxInstances; i >= 1 && parcels >= 0; --i)
                if (doc.isAdded(parcels, i))
                    doc.deleteLastInstance(parcels);
            int running = 0, land = 0, realty = 0;
            // running is passed as the instance and advances once per element in document order;
            // for 02 parcel elements read() replaces it with the land or realty counter.
            for (const xml::Node& element : snapshot.selectNodes(QStringLiteral("//Участки|//Представитель"))) {
                ++running;
                ReadSnapshotSection(doc, element, land, realty, running);
            }
            const xml::NodeList images = snapshot.selectNodes(QStringLiteral("//") + kImageTable);
            const int imageRow = layout.fieldRow(kImageTable);
            // The first image element's text becomes cell (1, 1) of instance 1's grid.
            if (!images.empty() && imageRow >= 0 && imageRow < kFieldsPerInstance)
                doc.setGridCell(ElementOf(1, imageRow), 1, 1, images.front().text());
        }
    } else if (!snapshot.isEmpty()) {
        if (!between03And05) {
            const int agent = layout.sectionIndex(kAgent);
            bool hasAgent = false;
            for (int i = 1; i <= kMaxInstances && agent >= 0 && !hasAgent; ++i)
                hasAgent = doc.isAdded(agent, i);
            // When coming from 02, an added agent instance is deleted before the choice sections
            // load; only the last added one goes.
            if (sourceVersion == 2 && hasAgent)
                doc.deleteLastInstance(agent);
            LoadChoiceSections(doc, snapshot);
        }
        int running = 0;
        // Each parcel or realty element is read into the instance matching its position, the first
        // into 1 and the second into 2.
        for (const xml::Node& element : snapshot.selectNodes(QStringLiteral("//Участки|//Недвижимость"))) {
            ++running;
            int land = 0, realty = 0, instance = running;
            ReadSnapshotSection(doc, element, land, realty, instance);
        }
    }
    if (between03And05)
        return;
    // Addresses are converted after all fields are read, so values from any version are brought
    // into the current form.
    ConvertAddresses(doc);
    doc.selectFirstTab();
}

CarriedDocument CollectCarriedDocument(const SnapshotDocument& doc)
{
    // Takes instance 1 of each section: the snapshot text, the added section keys, field values
    // and table grids.
    CarriedDocument carried;
    carried.version = doc.schemaVersion();
    carried.snapshot = SnapshotText(doc);
    const DocumentLayout& layout = doc.layout();
    for (int s = 0; s < int(layout.sections().size()); ++s)
        if (doc.isAdded(s, 1))
            carried.addedSections.append(layout.sections()[size_t(s)].key);
    const auto& fields = layout.fields();
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        const LayoutField& field = fields[size_t(row)];
        const ValueForm form = layout.valueForm(row);
        // None and Computed forms, the version key, and fields of sections not added at instance 1
        // are not carried.
        if (form == ValueForm::None || form == ValueForm::Computed || field.key == DocTexts::kVersionKey
            || !doc.isAdded(layout.sectionIndex(field.section), 1))
            continue;
        if (form != ValueForm::Table) {
            // The row number itself is passed as the element, for values here and for grids below.
            carried.values.emplace_back(field.key, doc.value(row));
            continue;
        }
        const auto grid = doc.grid(row);
        if (!grid)
            continue;
        CarriedTable table{field.key, {}, *grid};
        // Column keys follow the order of layout.columns(); on placement, grid column c pairs with
        // columnKeys[c - 1].
        for (const LayoutColumn& column : layout.columns())
            if (column.table.compare(field.key, Qt::CaseInsensitive) == 0)
                table.columnKeys.append(column.column);
        carried.tables.push_back(std::move(table));
    }
    return carried;
}

void PlaceCarriedDocument(const CarriedDocument& carried, SnapshotDocument& doc)
{
    const DocumentLayout& layout = doc.layout();
    // Only sections missing at instance 1 are added, so an existing instance is kept rather than
    // duplicated.
    for (const QString& key : carried.addedSections)
        if (const int s = layout.sectionIndex(key); s >= 0 && !doc.isAdded(s, 1))
            doc.addInstance(s);
    for (const auto& [key, value] : carried.values) {
        const int row = layout.fieldRow(key);
        // Values go through setValue, so check-box conversion applies and computed or table
        // targets are left unchanged.
        if (row >= 0 && row < kFieldsPerInstance && layout.valueForm(row) != ValueForm::Table)
            doc.setValue(row, value);
    }
    for (const CarriedTable& table : carried.tables) {
        const int row = layout.fieldRow(table.key);
        if (row < 0 || row >= kFieldsPerInstance || layout.valueForm(row) != ValueForm::Table)
            continue;
        // Columns pair by key, not position: source column c goes to the target column with the
        // same key. Keys unknown to the target (columnNumber not above 0) and columns past the key
        // list are skipped.
        for (int c = 1; c <= table.cells.columns && c <= table.columnKeys.size(); ++c) {
            const int column = layout.columnNumber(table.key, table.columnKeys[c - 1]);
            for (int r = 1; column > 0 && r <= table.cells.rowCount(); ++r)
                doc.setGridCell(row, r, column, table.cells.cell(r, c));
        }
    }
    // The snapshot is stored before LoadSectionSnapshot, which reads it back from this field and
    // rebuilds the sections from the carried version.
    if (const int row = layout.fieldRow(kSnapshotField); row >= 0 && row < kFieldsPerInstance)
        doc.setComputed(row, carried.snapshot);
    LoadSectionSnapshot(doc, carried.version);
}
