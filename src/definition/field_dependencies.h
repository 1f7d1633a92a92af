#pragma once
#include <QString>

class DocumentDefinition;

// What the dependent-field rules see of the main window: the texts and
// enabled states of field controls addressed by element number and part
// (0 the input control, 1 its caption, 3 its button), the selected tab and
// the added section instances. A part without a control reads as "" and
// disabled, and ignores writes.
class DependencyView {
public:
    virtual ~DependencyView() = default;
    virtual QString text(int element) const = 0;
    virtual bool enabled(int element) const = 0;
    virtual void setEnabled(int element, int part, bool enabled) = 0;
    virtual QString selectedTabTag() const = 0;
    virtual QString selectedTabCaption() const = 0;
    virtual bool instanceAdded(int section, int instance) const = 0;
};

// The land-parcel section's dependent-field rules: the object kind, heritage
// action, room purpose and hired-house mark make their dependent rows
// available or unavailable. Values are never changed.
// element != 0: the rule of the trigger field of that element alone (nothing
// for a field that is no trigger). element == 0: every trigger of the
// section instance on the selected tab, when that instance is added.
void ApplyFieldDependencies(const DocumentDefinition& definition, DependencyView& view, int element);

// True when the field key is one of the four trigger keys (any version).
bool IsDependencyTriggerKey(const QString& fieldKey);
