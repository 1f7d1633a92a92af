#include "editor/windows/element_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/utilities/number_helpers.h"

double ColumnNumber(const QString& text) { return LeadingNumber(QString(QLatin1Char('0') + text)); }

void SetControlLocked(QWidget* w, bool locked)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(locked);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(locked);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setReadOnly(locked);
}
