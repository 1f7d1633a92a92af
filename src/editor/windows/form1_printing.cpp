/*
 * Runs the main window's print commands over the open document's print marks. Form1PrintHost lets
 * the print routine ask the window for a section choice, print one instance through the
 * SectionPrinter and show status text. The section printing commands and the PDF conversion go
 * through WithPrintMarks, which compares the printed flags before and after the command and, when
 * they differ, marks the document modified and refreshes the caption. The join commands use the
 * marks directly without that check.
 */
#include "editor/windows/form1_printing.h"

#include <QTabBar>

#include "dialogs/print_dialogs.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/print_commands.h"
#include "editor/windows/window_state.h"

namespace {

class Form1PrintHost final : public PrintHost {
public:
    Form1PrintHost(Form1& window, DocumentContent& marks, PrintTool tool, const SectionPrinter& printer)
        : m_window(window), m_marks(marks), m_tool(tool), m_printer(printer)
    {
    }
    bool chooseSectionsToPrint() override
    {
        return ChooseSectionsToPrint(&m_window, m_marks, m_window.definition().Sections);
    }
    void printInstance(int section, int instance) override
    {
        // An empty printer produces no document; the surrounding print routine still runs.
        if (m_printer)
            m_printer(m_tool, section, instance);
    }
    void setStatusText(const QString& text) override { m_window.setStatusText(text); }

private:
    Form1& m_window;
    DocumentContent& m_marks;
    PrintTool m_tool;
    // Held by reference, so the printer must outlive the host; each host lives only inside one
    // WithPrintMarks command.
    const SectionPrinter& m_printer;
};

// The print marks are the open document's: a file's marks print, the choices
// are saved with it, a new document starts without them. A command that
// changes them changes the document.
template <typename Command>
void WithPrintMarks(Form1& window, Command command)
{
    DocumentContent& marks = window.document().printMarks();
    const std::vector<char> before = marks.printed;
    command(marks);
    if (marks.printed != before) {
        DocumentModified = true;
        window.ЗаголовокОкна();
    }
}

}  // namespace

void PrintSectionsOf(Form1& window, PrintTool tool, bool alreadyMarked, const SectionPrinter& printer)
{
    WithPrintMarks(window, [&](DocumentContent& marks) {
        Form1PrintHost host(window, marks, tool, printer);
        PrintSections(marks, window.definition().Sections, host, alreadyMarked);
    });
}

void PrintCurrentSectionOf(Form1& window, PrintTool tool, const SectionPrinter& printer)
{
    const int tab = window.TS1->currentIndex();
    // With no current tab nothing is printed and the marks stay untouched.
    if (tab < 0)
        return;
    WithPrintMarks(window, [&](DocumentContent& marks) {
        Form1PrintHost host(window, marks, tool, printer);
        const SectionList& sections = window.definition().Sections;
        // The current section is identified by the tab's data and caption; the callback runs the
        // full print routine with alreadyMarked set.
        PrintCurrentSection(marks, sections, window.TS1->tabData(tab).toString(), window.TS1->tabText(tab), tool,
                            [&] { PrintSections(marks, sections, host, true); });
    });
}

void RunPrintCommand(Form1& window, int command, const SectionPrinter& printer)
{
    switch (Command(command)) {
    case Command::PrintAllWord: PrintSectionsOf(window, PrintTool::Word, false, printer); break;
    case Command::PrintAllWriter: PrintSectionsOf(window, PrintTool::Writer, false, printer); break;
    case Command::PrintSectionWriter: PrintCurrentSectionOf(window, PrintTool::Writer, printer); break;
    case Command::JoinWord: JoinPrintedSections(window, window.document().printMarks(), false); break;
    case Command::JoinWriter: JoinPrintedSections(window, window.document().printMarks(), true); break;
    case Command::ConvertPdf:
        WithPrintMarks(window, [&](DocumentContent& marks) { ConvertSectionsToPdf(window, marks); });
        break;
    case Command::OpenPrintTemplate: OpenPrintTemplate(window); break;
    // Command values without a case here are ignored.
    default: break;
    }
}
