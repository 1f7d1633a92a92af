/*
 * Keeps one window's field controls in a hash keyed by family, set and index, holding each widget
 * through a QPointer so that one deleted elsewhere reads as null. Both add and move go through
 * markMember, which writes the objectName (family plus set) and the index property. Because of
 * this, elementOf can later recover the element number from the control alone. removeCreated trims
 * the registry back to the index-0 controls of each set.
 */
#include "editor/windows/control_registry.h"

namespace {
bool ValidPlace(int set, int index)
{
    // Sets count from 1 up to kControlSets and indexes from 0 below kElementsPerSet, so set 0 or
    // index kElementsPerSet is refused everywhere.
    return set >= 1 && set <= Elements::kControlSets && index >= 0 && index < Elements::kElementsPerSet;
}
}  // namespace

QWidget* ControlRegistry::member(const QString& family, int set, int index) const
{
    if (!ValidPlace(set, index))
        return nullptr;
    // A missing key yields a default, null QPointer, and a destroyed widget also reads as null, so
    // both give nullptr.
    return m_members.value(Key{family, set, index}).data();
}

QWidget* ControlRegistry::add(const QString& family, int set, int index, QWidget* control)
{
    if (!ValidPlace(set, index) || !control)
        return nullptr;
    // The first control registered at a place wins; the new control is neither named nor stored.
    if (QWidget* existing = member(family, set, index))
        return existing;
    markMember(control, family + QString::number(set), index);
    m_members.insert(Key{family, set, index}, control);
    return control;
}

bool ControlRegistry::move(const QString& family, int fromSet, int fromIndex, int toSet, int toIndex)
{
    // The target is checked before the source is removed, so a refused move leaves the registry as
    // it was; moving a member onto its own place is refused because that place is taken.
    if (!ValidPlace(toSet, toIndex) || member(family, toSet, toIndex))
        return false;
    QWidget* w = member(family, fromSet, fromIndex);
    if (!w)
        return false;
    m_members.remove(Key{family, fromSet, fromIndex});
    markMember(w, family + QString::number(toSet), toIndex);
    m_members.insert(Key{family, toSet, toIndex}, w);
    return true;
}

void ControlRegistry::markMember(QObject* control, const QString& name, int index)
{
    control->setObjectName(name);
    control->setProperty(kIndexProperty, index);
}

void ControlRegistry::removeCreated()
{
    for (auto it = m_members.begin(); it != m_members.end();) {
        // Entries whose widget is already gone are dropped at any index, index 0 included.
        if (it.key().index != 0 || it.value().isNull()) {
            // A command run from a key or click of a field may remove that
            // very field: it goes once the event is over.
            if (QWidget* w = it.value().data()) {
                w->hide();
                w->deleteLater();
            }
            // erase returns the next iterator, so the loop neither skips nor revisits an entry.
            it = m_members.erase(it);
        } else {
            ++it;
        }
    }
}

QList<QWidget*> ControlRegistry::members(const QString& family) const
{
    QList<QWidget*> out;
    for (auto it = m_members.cbegin(); it != m_members.cend(); ++it)
        if (it.key().family == family && it.value())
            out << it.value().data();
    return out;
}

int ControlRegistry::elementOf(const QObject* control)
{
    if (!control)
        return -1;
    const QVariant v = control->property(kIndexProperty);
    bool ok = false;
    const int index = v.toInt(&ok);
    // A missing property, or one that is not an int, passes -1 as the index.
    return ElementNumberFromControl(control->objectName(), v.isValid() && ok ? index : -1);
}
