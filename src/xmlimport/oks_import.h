#pragma once

class ImportTarget;
namespace xml {
class Document;
}

// A building, construction, uncompleted construction or flat of an older
// passport (root KP_OKS, version "01") into the selected tab's instance,
// through import column 13. True when it changed the document.
bool ImportOksOldFormat(ImportTarget& target, const xml::Document& document);

// The same from the newer passports and extracts: KP_OKS "02" and KV_OKS
// (names with underscores, column 16), KPOKS and KVOKS (without, column 17).
bool ImportOksNewFormat(ImportTarget& target, const xml::Document& document, bool isExtract,
                        bool noUnderscoreNames);
