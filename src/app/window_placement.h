#pragma once
#include <QString>

#include "app/form_placement.h"

class QWidget;

// Restores a top-level window's placement from section "Settings" under
// prefix (see form_placement.h), before it is shown. Where the windowing
// system does not let programs place top-level windows (Wayland), only size
// and state are restored.
void RestoreFormPlacement(QWidget* form, const QString& prefix);

// Stores a window's placement under prefix: position and size unless it is
// minimised, and always its state ("0" when stateAlwaysNormal).
void SaveFormPlacement(const QWidget* form, const QString& prefix, bool stateAlwaysNormal = false);

// The window's current placement in twips: frame position, inner size, state.
FormPlacement CurrentFormPlacement(const QWidget* form);

// Whether the windowing system honours positions of top-level windows.
bool CanPlaceTopLevelWindows();
