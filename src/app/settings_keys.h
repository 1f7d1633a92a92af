#pragma once
#include <QString>

// Sections and keys of the settings store, with the defaults their readers
// pass. Placement keys are prefix + suffix, see window_placement.h.
namespace SettingsSection {
inline const QString Settings = QStringLiteral("Settings");
inline const QString User = QStringLiteral("User");
inline const QString Mail = QStringLiteral("mail");
}  // namespace SettingsSection

namespace SettingsKey {
// Section "Settings".
inline const QString ShowOnStart = QStringLiteral("ShowOnStart");              // default "1"
inline const QString NoMSGVersionMPXML = QStringLiteral("NoMSGVersionMPXML");  // default ""
inline const QString KeySortA = QStringLiteral("keySortA");                    // default 0
inline const QString KeySortKod = QStringLiteral("keySortKod");                // default 0
inline const QString PreferredXmlVersion = QStringLiteral("МПВерсияXML");      // default ""
// Section "User".
inline const QString OpenPath = QStringLiteral("sOpenPath");
inline const QString OpenRisPath = QStringLiteral("sOpenRisPath");
inline const QString ImpPath = QStringLiteral("sImpPath");
inline const QString ExpPath = QStringLiteral("sExpPath");
inline const QString TmpPath = QStringLiteral("sTmpPath");
inline const QString OpenXMLPath = QStringLiteral("sOpenXMLPath");
inline const QString TxtLineW = QStringLiteral("sTxtLineW");
inline const QString LastFilesPrefix = QStringLiteral("LastFiles");            // + one digit 0..9, default ""
inline const QString TmpExt = QStringLiteral("iTmpExt");                       // default 1
inline const QString ImpExt1 = QStringLiteral("iImpExt1");                     // default 1
inline const QString QNewPart = QStringLiteral("QNewPart");                    // default "1"
inline const QString IsPust = QStringLiteral("isPust");                        // default "0"
inline const QString MailFile = QStringLiteral("frmMAILFile");                 // default: program folder
inline const QString MailFIO = QStringLiteral("frmMAILFIO");                   // default ""
inline const QString MailEmail = QStringLiteral("frmMAILEmail");               // default ""
inline const QString MailLogin = QStringLiteral("frmMAILLogin");               // written only
inline const QString LastFileXml = QStringLiteral("LastFileXML");               // the XML exported last, default ""
inline const QString SignKeyFile = QStringLiteral("sSignKeyFile");             // default "": ask for it
// Section "mail": nothing built in; an empty value means "not configured".
inline const QString SmtpServer = QStringLiteral("smtpserver");
inline const QString SendUserName = QStringLiteral("sendusername");
inline const QString SendPassword = QStringLiteral("sendpassword");
// The support mailbox that receives the letter, and the support web site
// named in the letter window.
inline const QString SupportMailbox = QStringLiteral("supportmailbox");
inline const QString SupportSite = QStringLiteral("supportsite");
}  // namespace SettingsKey

namespace SettingsDefault {
inline const QString ShowOnStart = QStringLiteral("1");
inline const QString QNewPart = QStringLiteral("1");
inline const QString IsPust = QStringLiteral("0");
inline const QString TmpExt = QStringLiteral("1");
inline const QString ImpExt1 = QStringLiteral("1");
inline const QString KeySort = QStringLiteral("0");
// The line thickness proposed by the main window and by the second editor.
inline const QString TxtLineWMain = QStringLiteral("0,5");
inline const QString TxtLineWSecondEditor = QStringLiteral("0,25");
}  // namespace SettingsDefault

// Default of a remembered folder of section "User" (the program folder plus
// the folder the key names), "" for a key that is no remembered folder.
QString RememberedFolderDefault(const QString& key);

// The main window's load: reads the six remembered folders and sTxtLineW
// (default "0,5") from section "User" into the shared values, in the order
// sOpenPath, sOpenRisPath, sImpPath, sExpPath, sTmpPath, sOpenXMLPath, sTxtLineW.
void LoadRememberedFolders();
// The main window's unload: writes them back, in the same order.
void SaveRememberedFolders();
