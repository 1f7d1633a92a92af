#pragma once

class ImportTarget;
namespace xml {
class Document;
}

// Kinds of the registry's parcel files.
enum class ParcelFileKind { TerritoryPlan = 0, Extract = 1, Passport = 2 };

// Each importer returns true when it changed the document.

// Parcels of the older plans, extracts and passports (import column 14).
bool ImportParcelsOldFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind);
// Parcels of the newer ones (import column 15).
bool ImportParcelsNewFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind);
// Parcels of any root the dispatcher does not know (import column 18).
bool ImportParcelsCurrentFormat(ImportTarget& target, const xml::Document& document);
// Land records of extract_cadastral_plan_territory (the importer's own
// mapping, land_records.h).
bool ImportLandRecords(ImportTarget& target, const xml::Document& document);
