// Address values and Location XML: the sixteen-part address value into
// Location XML and back, a stored Location XML into an address value, and
// the address elements of an imported file into Location XML. Property:
// every Location XML the converters write parses again (with the namespace
// declaration that stored texts leave out put back).
//
// Input: which way the text is converted first; then the text (UTF-8).
#include "address/address_value.h"
#include "fuzz_support.h"
#include "platform/xml_document.h"

namespace {

void CheckParses(const QString& location, const char* what)
{
    if (location.isEmpty())
        return;
    xml::Document doc;
    if (!doc.loadXml(WithLocationNamespace(location)))
        fuzz::Fail(what, doc.parseError().reason + u'\n' + location);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const RegionNameLookup regions = DefinitionRegionNames(fuzz::Definition(5));
    fuzz::Input input(data, size);
    const bool toLocation = input.flag();
    const QString text = input.restUtf8();

    const QString converted = ConvertAddressXml(text, toLocation, regions);
    if (toLocation)
        CheckParses(converted, "an address value gives Location XML that does not parse");
    const QString back = ConvertAddressXml(converted, !toLocation, regions);
    if (!toLocation)
        CheckParses(back, "a converted address value gives Location XML that does not parse");
    (void)RegionFromElementText(text, regions);
    (void)WithoutLocationNamespace(WithLocationNamespace(text));

    // An imported file's address elements.
    xml::Document doc;
    if (!doc.loadXml(text))
        return 0;
    int elements = 0;
    for (const xml::Node& e : doc.selectNodes(QStringLiteral("//*"))) {
        if (++elements > 16)
            break;
        const QString location = AddressNodeToLocationXml(e);
        CheckParses(location, "an imported address element gives Location XML that does not parse");
        (void)ConvertAddressXml(location, false, regions);
    }
    return 0;
}
