#pragma once
#include "platform/xml_node.h"

class DocumentDefinition;
class FieldWrites;

// The land records of extract_cadastral_plan_territory. No column of the
// field tables carries paths of this format, so the importer keeps its own
// mapping onto the parcel fields of versions 03 and 05: the cadastral number,
// the permitted use (by document, and the kind in the field's own
// dictionary), the land category (05) and the address with its readable text
// and Location XML.

// True when the document's version has fields that land records fill.
bool LandRecordsFillAnyField(const DocumentDefinition& definition);

// The values one land_record element gives the parcel fields. A forming
// parcel (nominal number and contours only) gives none.
void GatherLandRecordValues(FieldWrites& writes, const DocumentDefinition& definition,
                            const xml::Node& landRecord);
