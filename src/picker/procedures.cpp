/*
 * Carries out the clicks of the picker's controls. clickFor maps a control's name to a handler: a
 * symbol zone writes its code to Text1, the copy zone moves Text1's text to the clipboard, and the
 * link zone opens the editor page through the shell. The global object and the shell entry are
 * created on first use and then kept in Procedures.
 */
#include "procedures.h"

#include "symbol_codes.h"

namespace picker {

using forms::check;

void Procedures::SymbolZone_Click(forms::Form& form, const std::u16string& code) {
    check(form.Text1()->setText(code), "Text1", forms::TextBox::kIid, "set Text");
}

forms::Global& Procedures::global() {
    // createGlobal fills the cell through the reference, so later calls reuse the same object.
    if (!globalCell_) runtime_.createGlobal(globalCell_);
    return *globalCell_;
}

void Procedures::CopyZone_Click(forms::Form& form) {
    {
        std::shared_ptr<forms::Clipboard> clipboard;
        check(global().clipboard(clipboard), "Global", forms::Global::kIid, "get Clipboard");
        check(clipboard->clear(), "Clipboard", forms::Clipboard::kIid, "Clear");
    }
    {
        // Declared in this order so that they are released as text, Text1, clipboard.
        std::shared_ptr<forms::Clipboard> clipboard;
        check(global().clipboard(clipboard), "Global", forms::Global::kIid, "get Clipboard");
        const std::shared_ptr<forms::TextBox> text1 = form.Text1();
        std::u16string text;
        check(text1->getText(text), "Text1", forms::TextBox::kIid, "get Text");
        check(clipboard->setText(text, forms::Variant::missing()), "Clipboard", forms::Clipboard::kIid, "SetText");
    }
    // Must come last: it overwrites the code that was just read from Text1 for the clipboard.
    check(form.Text1()->setText(kConfirmationText), "Text1", forms::TextBox::kIid, "set Text");
}

void Procedures::EditorLink_Click(forms::Form& form) {
    std::int32_t handle = 0;
    check(form.hWnd(handle), "Form1", forms::Form::kIid, "get hWnd");
    const std::string directory = runtime_.toAnsi(u"");
    const std::string parameters = runtime_.toAnsi(u"");
    const std::string address = runtime_.toAnsi(kEditorPageAddress);
    const std::string verb = runtime_.toAnsi(u"open");
    if (!shellExecuteA_) shellExecuteA_ = runtime_.bindShellEntry("shell32.dll", "ShellExecuteA");
    shellExecuteA_->open(handle, verb, address, parameters, directory, forms::ShowCommand::Show);
}

// The copy and link handlers hold `procedures` by reference, so it must outlive them. Names must
// match whole: "Label4" yields the code with "A", while "Label40" passes the table and reaches the
// link handler.
forms::Click clickFor(Procedures& procedures, std::string_view control) {
    for (const SymbolZone& zone : kSymbolZones)
        if (zone.label == control)
            return [code = std::u16string(zone.code)](forms::Form& form) { Procedures::SymbolZone_Click(form, code); };
    if (control == "Label39") return [&procedures](forms::Form& form) { procedures.CopyZone_Click(form); };
    if (control == "Label40") return [&procedures](forms::Form& form) { procedures.EditorLink_Click(form); };
    return {};
}

}  // namespace picker
