#pragma once
// The package commands of the main window: "Создать ZIP-архив...", the
// signature commands ("Подписать файл..." and the items of "Подписать все")
// and "Проверить ЭЦП...".
#include <QString>

#include <functional>
#include <optional>

class Form1;

// Asks for the password of a key file; nothing when the user cancels. The
// process-wide prompt (an input box that hides what is typed) is replaced by
// tests. The password is kept nowhere.
using PasswordPrompt = std::function<std::optional<QString>(const QString& prompt)>;
PasswordPrompt& PasswordPromptRunner();

// `Form1.АрхивироватьXML`: exports first when the document has changed since
// its last export or has none, then packs the archive.
void RunZipArchiveCommand(Form1& window);
// Signs files of kind 0 (a file the user chooses), 1 (the exported XML),
// 3 (the attached files) or 4 (the XML, the attached files and the files of
// XMLДопФайлы). The key file is asked for the first time and remembered;
// its password is asked every time.
void RunSignCommand(Form1& window, int kind);
// Signs one file (the text viewer's shown document).
void RunSignFileCommand(const QString& path);
// Packs an XML file the text viewer shows: when it is the window's exported
// XML, with the attachments and extra files of the window's document, as
// the ZIP command does; any other XML file alone (with its signature when
// signatures are included).
void RunZipXmlFileCommand(Form1& window, const QString& xmlPath);
// Checks the signature of a file the user chooses and shows the result.
void RunCheckSignatureCommand(Form1& window);
