#pragma once

#include "events.h"
#include "objects.h"

#include <memory>
#include <string>
#include <string_view>

namespace picker {

inline constexpr char16_t kConfirmationText[] = u"复制成功，用于粘贴";
inline constexpr char16_t kEditorPageAddress[] = u"http://" PICKER_EDITOR_HOST "/site/ly/ubb.htm";

// The forty Click procedures, with the program-wide cells they keep.
class Procedures {
public:
    explicit Procedures(forms::Runtime& runtime) : runtime_(runtime) {}

    // Writes one symbol code; the 38 zones differ only in `code`.
    static void SymbolZone_Click(forms::Form& form, const std::u16string& code);
    void CopyZone_Click(forms::Form& form);
    void EditorLink_Click(forms::Form& form);

private:
    forms::Global& global();

    forms::Runtime& runtime_;
    std::shared_ptr<forms::Global> globalCell_;
    std::unique_ptr<forms::ShellEntry> shellExecuteA_;  // bound on the first request
};

// The procedure bound to a control's Click; empty for a control that handles none.
forms::Click clickFor(Procedures& procedures, std::string_view control);

}  // namespace picker
