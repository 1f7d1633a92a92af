#pragma once

#include <QString>

class Form1;
class frmMDMulti;
struct DialogServices;

// Fills the sub-record dialog's editor services that the editing commands
// own: its dictionary combos, undo and the copy of document details from
// the main window. Keeps what other parts have filled in.
void AddDialogEditorServices(DialogServices& services);

// The code prefix the dialog's dictionary lists keep to: the opening
// field's filter (filtrDoc), unless the main window's "МПФильтр" box is
// there and not ticked.
QString DialogDictionaryPrefix(const frmMDMulti& d);

// Gives the main window its copy of document details from another tab
// (Form1.CopyFrom with docxml true); keeps the field copy already filled.
void InstallDocumentCopyService(Form1& form);

// frmMDMulti.СохранитьЛист / ЗагрузитьЛист: remembers the fields of section
// `razd` from key `p` to key `pend` ("-1": to the end) in the settings, read
// from instance 1 and only when an instance of the section is added; loads
// the stored values into every tab of the section.
void СохранитьЛист(frmMDMulti& d, const QString& razd, const QString& p, const QString& pend = QStringLiteral("-1"));
void ЗагрузитьЛист(frmMDMulti& d, const QString& razd, const QString& p, const QString& pend = QStringLiteral("-1"));
