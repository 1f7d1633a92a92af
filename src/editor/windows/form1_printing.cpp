#include "editor/windows/form1_printing.h"

#include <QTabBar>

#include "dialogs/print_dialogs.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/print_commands.h"
#include "editor/windows/section_instances.h"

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
        if (m_printer)
            m_printer(m_tool, section, instance);
    }
    void setStatusText(const QString& text) override { m_window.setStatusText(text); }

private:
    Form1& m_window;
    DocumentContent& m_marks;
    PrintTool m_tool;
    const SectionPrinter& m_printer;
};

// The marks with the window's instance table: which instances are added and
// how many each section has had.
DocumentContent& CurrentMarks()
{
    DocumentContent& marks = Form1PrintMarks();
    for (int s = 0; s < kMaxSections; ++s) {
        marks.counts[size_t(s)] = SectionInstances.count(s);
        for (int n = 0; n <= kMaxInstances; ++n)
            marks.setAdded(n, s, SectionInstances.added(s, n));
    }
    return marks;
}

}  // namespace

DocumentContent& Form1PrintMarks()
{
    static DocumentContent marks;
    return marks;
}

void PrintSectionsOf(Form1& window, PrintTool tool, bool alreadyMarked, const SectionPrinter& printer)
{
    DocumentContent& marks = CurrentMarks();
    Form1PrintHost host(window, marks, tool, printer);
    PrintSections(marks, window.definition().Sections, host, alreadyMarked);
}

void PrintCurrentSectionOf(Form1& window, PrintTool tool, const SectionPrinter& printer)
{
    const int tab = window.TS1->currentIndex();
    if (tab < 0)
        return;
    DocumentContent& marks = CurrentMarks();
    Form1PrintHost host(window, marks, tool, printer);
    const SectionList& sections = window.definition().Sections;
    PrintCurrentSection(marks, sections, window.TS1->tabData(tab).toString(), window.TS1->tabText(tab), tool,
                        [&] { PrintSections(marks, sections, host, true); });
}

void RunPrintCommand(Form1& window, int command, const SectionPrinter& printer)
{
    switch (Command(command)) {
    case Command::PrintAllWord: PrintSectionsOf(window, PrintTool::Word, false, printer); break;
    case Command::PrintAllWriter: PrintSectionsOf(window, PrintTool::Writer, false, printer); break;
    case Command::PrintSectionWriter: PrintCurrentSectionOf(window, PrintTool::Writer, printer); break;
    case Command::JoinWord: JoinPrintedSections(window, CurrentMarks(), false); break;
    case Command::JoinWriter: JoinPrintedSections(window, CurrentMarks(), true); break;
    case Command::ConvertPdf: ConvertSectionsToPdf(window, CurrentMarks()); break;
    case Command::OpenPrintTemplate: OpenPrintTemplate(window); break;
    default: break;
    }
}
