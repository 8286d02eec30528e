#pragma once

#include "objects.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace picker {

// The shell's ANSI entry, as the binding finds it by name.
#if defined(_WIN32) && !defined(_WIN64)
#define PICKER_STDCALL __stdcall
#else
#define PICKER_STDCALL
#endif
using ShellExecuteAEntry = void*(PICKER_STDCALL*)(void* window, const char* verb, const char* file,
                                                 const char* parameters, const char* directory,
                                                 int show);

inline constexpr char16_t kConfirmationText[] = u"复制成功，用于粘贴";
inline constexpr char16_t kEditorPageAddress[] = u"http://" PICKER_EDITOR_HOST "/site/ly/ubb.htm";
inline constexpr int kShow = 5;  // SW_SHOW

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
    ShellExecuteAEntry shellExecuteA_ = nullptr;
};

using Click = std::function<void(forms::Form&)>;

// The procedure bound to a control's Click; empty for a control that handles none.
Click clickFor(Procedures& procedures, std::string_view control);

}  // namespace picker
