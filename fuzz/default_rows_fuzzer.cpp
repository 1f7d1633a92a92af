// The default-rows file (Windows-1251 text beside the program), applied as a
// new document applies it: every block fills the grid of instance 1 of the
// table field it names.
#include "document/document_session.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    constexpr int kVersions[] = {2, 3, 5};
    const DocumentLayout& layout = fuzz::Layout(kVersions[input.choice(3)]);
    DocumentContent content = ResetContent(layout);
    ApplyDefaultRowsFile(content, layout, input.restAnsi());
    return 0;
}
