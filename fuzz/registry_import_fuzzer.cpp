// The import of a registry's cadastral XML file into the selected tab of an
// in-memory main window over the program's own definition: the dispatcher
// picks the importer by the root element and version, as the import command
// does, so every importer it can choose is reached.
//
// Input: schema version, the tab selected, the parcel selection (all entries,
// or those of a bit mask, in separate tabs or not), two answers to the
// questions; then the file's bytes.
#include <map>
#include <memory>

#include "app/shared_state.h"
#include "definition/document_definition.h"
#include "editor/grids/style_cells.h"
#include "fuzz_support.h"
#include "platform/xml_document.h"
#include "xmlimport/fake_target.h"
#include "xmlimport/import_command.h"
#include "xmlimport/import_state.h"
#include "xmlimport/parcel_selection.h"

namespace {

const QString kTabs[] = {QStringLiteral("Участки"), QStringLiteral("Недвижимость"), QStringLiteral("Титульный")};

// The window of one schema version, built once and emptied before each input.
FakeTarget& Target(int version)
{
    static std::map<int, std::unique_ptr<FakeTarget>> targets;
    auto& target = targets[version];
    if (!target) {
        target = std::make_unique<FakeTarget>();
        target->def = fuzz::Definition(version);
    }
    FakeTarget& t = *target;
    t.tabs.clear();
    t.selected = 0;
    t.added.clear();
    t.values.clear();
    t.filledGrids.clear();
    t.statuses.clear();
    t.modified = false;
    return t;
}

// The exchange values between the steps of an import, as a fresh start of the
// program has them.
void ResetImportState()
{
    ParcelSelectionList.clear();
    SingleEntryChosen = false;
    PartsPresent = false;
    GraphicImport = false;
    ImportToSeparateTabs = false;
    PartsImportOption = 2;
    ImportParcelCoordinates = false;
    SubEntrySelectionMode = false;
    SubEntryList.clear();
    SubEntryOwnerNumber.clear();
    SubEntriesAreMembers = false;
    ChoiceOnlyLayout = false;
    SingleLandUseChosen = false;
    ParcelSelectionResult = 2;
    PreviousParcelFilled = false;
    OffspringParcelSelected = false;
    DialogAccepted = false;
    PointStyles.clear();
    LineStyles.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    constexpr int kVersions[] = {2, 3, 5};
    const int version = kVersions[input.choice(3)];
    const QString tab = kTabs[input.choice(3)];
    const uint8_t selection = input.byte();
    const uint8_t mask = input.byte();
    fuzz::InputAsker asker(input.bytes(2));

    xml::Document document;
    if (!document.loadBytes(input.rest()))
        return 0;
    ResetImportState();
    FakeTarget& target = Target(version);
    if (target.def.НомерРаздела(tab) < 0)
        return 0;
    target.openTab(tab);
    // The selection window: the user ticks every entry or some of them and
    // presses OK, or closes it.
    target.onSelection = [&target, selection, mask] {
        ParcelSelectionModel model;
        model.load();
        if (selection & 1)
            model.markAll(true);
        for (int k = 0; k < int(model.boxes().size()) && k < 8; ++k)
            if (mask & (1 << k))
                model.click(k, !model.boxes()[size_t(k)].checked);
        if (!(selection & 2))
            model.accept(target.tabCount(), selection & 4, (selection >> 3) % 3, selection & 32, nullptr);
    };
    ImportXmlDocument(target, document);
    return 0;
}
