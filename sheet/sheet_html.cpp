// Every sheet after the first starts on a new page when printed (see SheetPaneHtml).
#include "sheet_html.h"

#include "sheet_document.h"

HtmlSheetWriter::HtmlSheetWriter(Sink sink, SheetHeader header)
    : sink_(std::move(sink)), header_(std::move(header))
{
}

void HtmlSheetWriter::Add(const SheetPane& pane)
{
    const bool first = !started_;
    if (first)
        sink_(SheetDocumentStart(SheetFlavour::Browser));
    started_ = true;
    sink_(SheetPaneHtml(header_, pane, SheetFlavour::Browser, first));
}

void HtmlSheetWriter::Finish()
{
    if (started_)
        sink_(SheetDocumentEnd());
}
