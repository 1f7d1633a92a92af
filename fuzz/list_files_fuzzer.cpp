// The field-lists and column-lists files (Windows-1251 text beside the
// program), read as the editors read them when they build their controls:
// the records are cut by position, then each names a list field or a list
// column of the definition.
#include "document/list_files.h"
#include "fuzz_support.h"

#include "document/document_layout.h"

namespace {

// What an editor does with a record: finds the field or column it names.
void Place(const std::vector<ListRecord>& records, const DocumentLayout& layout, bool columns)
{
    for (const ListRecord& record : records) {
        if (columns && record.keys.size() >= 3)
            (void)layout.columnNumber(record.keys[1], record.keys[2]);
        else if (!columns && record.keys.size() >= 2)
            (void)layout.fieldRow(record.keys[1]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const DocumentLayout& layout = fuzz::Layout(input.flag() ? 2 : 5);
    const QString text = input.restAnsi();
    if (const auto fields = ParseFieldLists(text))
        Place(*fields, layout, false);
    if (const auto columns = ParseColumnLists(text))
        Place(*columns, layout, true);
    return 0;
}
