#pragma once

class ImportTarget;
namespace xml {
class Document;
}

// Kinds of the registry's parcel files.
enum class ParcelFileKind { TerritoryPlan = 0, Extract = 1, Passport = 2 };

// Parcels of the older plans, extracts and passports (import column 14).
void ImportParcelsOldFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind);
// Parcels of the newer ones (import column 15).
void ImportParcelsNewFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind);
// Parcels of any root the dispatcher does not know (import column 18).
void ImportParcelsCurrentFormat(ImportTarget& target, const xml::Document& document);
// Land records of extract_cadastral_plan_territory: chosen and announced;
// no field table names paths of this format, so nothing is filled.
void ImportLandRecords(ImportTarget& target, const xml::Document& document);
