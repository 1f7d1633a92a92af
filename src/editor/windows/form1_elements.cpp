// Form1: the element accessor and its reverse.
#include "editor/windows/form1.h"

// Element number registered for a control, looked up in ControlRegistry.
int Form1::ЭлементНомер(const QObject* control) const { return ControlRegistry::elementOf(control); }

// These accessors forward to the section screen m_screen.
const FieldDefinition& Form1::fld(int row) const { return m_screen->fld(row); }

const ColumnDefinition& Form1::col(int row) const { return m_screen->col(row); }

int Form1::firstField(int s) const { return m_screen->firstField(s); }
