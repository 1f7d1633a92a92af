#pragma once
// The export command of the main window.

class Form1;

// Exports the window's document to the official XML, puts the file's path
// into the field XMLПутьКФайлу and tells the user where the file and the
// protocol are and what the protocol counted. The export reads the window's
// document model, every instance alike.
void RunXmlExportCommand(Form1& window);
