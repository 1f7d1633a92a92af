#pragma once
#include <QString>

// Values through which the steps of one import talk to each other: the
// parcel listing, the selection window and the importers. They live for the
// whole process; every import sets what it needs before use.

// Before the selection window: the entry list ("/*/" label "--" index, per
// entry). After OK: "/*/" index for every chosen entry, in list order.
inline QString ParcelSelectionList;
// Exactly one entry was chosen.
inline bool SingleEntryChosen = false;
// The document has parcel parts.
inline bool PartsPresent = false;
// The import goes into a section that takes coordinates.
inline bool GraphicImport = false;
// Every chosen parcel after the first goes into a newly added instance.
inline bool ImportToSeparateTabs = false;
// 0 all parts, 1 chosen parts, 2 no parts (nothing reads it yet).
inline int PartsImportOption = 2;
// The "import coordinates" choice (nothing reads it yet).
inline bool ImportParcelCoordinates = false;
// The window lists SubEntryList instead of ParcelSelectionList.
inline bool SubEntrySelectionMode = false;
// Captions of the parts or members of one parcel, each after "/*/"; after OK
// the chosen 0-based positions.
inline QString SubEntryList;
// Cadastral number of the parcel whose sub-entries are listed.
inline QString SubEntryOwnerNumber;
// The sub-entries are member parcels of a single-land-use parcel.
inline bool SubEntriesAreMembers = false;
// The reduced "Выбор" layout of the selection window.
inline bool ChoiceOnlyLayout = false;
// The one chosen parcel is a single-land-use parcel.
inline bool SingleLandUseChosen = false;
// Result of the last selection: 0 one, 1 several, 2 nothing.
inline int ParcelSelectionResult = 2;
// A filler has run for the current instance (the next parcel needs a new one).
inline bool PreviousParcelFilled = false;
// The element handed to the filler is an offspring (or forming) parcel.
inline bool OffspringParcelSelected = false;

// Default styles of imported points and lines (the graphics options dialog).
inline QString GraphicsPointType = QStringLiteral("окружн.");
inline QString GraphicsPointColor = QStringLiteral("черный");
inline QString GraphicsLineType = QStringLiteral("сплошная");
inline QString GraphicsLineColor = QStringLiteral("черный");
