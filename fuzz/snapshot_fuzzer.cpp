// The section snapshot reader: the hidden field XMLConvert of a document
// holds the fuzzer's text, and the loader rebuilds the snapshot's sections in
// the document's version for a document written in another. Then, as a change
// of schema version does, the snapshot is built again from what was loaded
// and the document is carried into a further version.
//
// Input: current version, source version, builder flags, target version of
// the carrying, three answers of the choice window; then the snapshot text
// (UTF-8), optionally followed by a NUL and the address value of the first
// parcel.
#include "document/snapshot.h"
#include "document/texts.h"
#include "fuzz_support.h"

namespace {

constexpr int kVersions[] = {2, 3, 5};
constexpr int kSourceVersions[] = {2, 3, 5, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int version = kVersions[input.choice(3)];
    const int sourceVersion = kSourceVersions[input.choice(4)];
    const uint8_t flags = input.byte();
    const int carriedVersion = kVersions[input.choice(3)];
    int answers[3];
    for (int& answer : answers)
        answer = input.byte();
    const QString payload = input.restUtf8();
    const qsizetype nul = payload.indexOf(QChar(0));

    const DocumentLayout& layout = fuzz::Layout(version);
    DocumentContent content = ResetContent(layout);
    ContentSnapshotDocument doc(content, layout, version);
    int asked = 0;
    doc.chooser = [&](const QStringList& items) {
        const int answer = answers[asked++ % 3];
        return answer % (int(items.size()) + 1) - 1;  // -1: the choice was cancelled
    };
    if (const int row = layout.fieldRow(SnapshotTexts::kSnapshotField); row >= 0)
        doc.setComputed(row, nul < 0 ? payload : payload.left(nul));
    if (const int row = layout.fieldRow(QStringLiteral("ЗУАдресНовоеXML")); row >= 0 && nul >= 0) {
        const int parcels = layout.sectionIndex(layout.fields()[size_t(row)].section);
        if (parcels >= 0 && !doc.isAdded(parcels, 1))
            doc.addInstance(parcels);
        doc.setValue(ElementOf(1, row), payload.mid(nul + 1));
    }
    LoadSectionSnapshot(doc, sourceVersion);

    BuildSectionSnapshot(doc, flags & 1, flags & 2);
    const CarriedDocument carried = CollectCarriedDocument(doc);
    const DocumentLayout& otherLayout = fuzz::Layout(carriedVersion);
    DocumentContent other = ResetContent(otherLayout);
    ContentSnapshotDocument otherDoc(other, otherLayout, carriedVersion);
    otherDoc.chooser = doc.chooser;
    PlaceCarriedDocument(carried, otherDoc);
    return 0;
}
