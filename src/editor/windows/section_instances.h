#pragma once
#include "document/section_instances.h"

// The instance table of the main window's document, process-wide; the
// window's document model keeps its instances here.
inline SectionInstanceTable SectionInstances;
