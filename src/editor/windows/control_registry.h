#pragma once
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "editor/windows/element_controls.h"

// The field controls of one window, kept by family, set number (1..10) and
// index. A member's objectName is the family and the set ("Text3") and it
// carries its index in the property kIndexProperty, so that the element
// number can be recovered from the control alone.
class ControlRegistry {
public:
    static constexpr const char* kIndexProperty = "controlIndex";

    QWidget* member(const QString& family, int set, int index) const;
    // Registers `control` (named and indexed here); replaces nothing: an
    // existing member is returned instead and `control` is left alone.
    QWidget* add(const QString& family, int set, int index, QWidget* control);
    // Gives a member another place (set and index, name and property
    // follow); false when there is none or the new place is taken.
    bool move(const QString& family, int fromSet, int fromIndex, int toSet, int toIndex);
    // Removes every member with an index above 0 (index 0 of each set stays);
    // the widgets are hidden at once and deleted when control returns to the
    // event loop.
    void removeCreated();
    // All live members, for tests and whole-window passes.
    QList<QWidget*> members(const QString& family) const;

    // Form1.ЭлементНомер for any control (-1 for one outside every set).
    static int elementOf(const QObject* control);
    static void markMember(QObject* control, const QString& name, int index);

private:
    struct Key {
        QString family;
        int set, index;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.family, k.set, k.index); }
    QHash<Key, QPointer<QWidget>> m_members;
};
