#pragma once

#include "description.h"
#include "handles.h"
#include "objects.h"
#include "procedures.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace forms::win32 {

// A failure to build the window, with a message for the user.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Form1 as a Win32 window built from its description. The labels are windowless zones of
// this window: they paint nothing, and the window hit-tests their rectangles itself.
class FormWindow : public forms::Form {
public:
    // Builds the window and its controls and shows it centred; throws StartError or
    // DescriptionError.
    FormWindow(HINSTANCE instance, const Description& description, picker::Procedures& procedures, int show);
    ~FormWindow() override = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::shared_ptr<forms::TextBox> Text1() override;
    Status hWnd(std::int32_t& handle) override;

private:
    struct Zone {
        picker::Click click;     // empty for a control that handles no click
        HCURSOR cursor = nullptr;  // null for the kind's default pointer
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void loadPicture(HINSTANCE instance);
    void registerClass(HINSTANCE instance);
    void createWindow(HINSTANCE instance, int show);
    void createControls(HINSTANCE instance);
    void createCodeField(HINSTANCE instance, const ControlRecord& record, int id);
    void bindZones(HINSTANCE instance, picker::Procedures& procedures);

    const Zone* zoneAt(int x, int y) const;
    void paint();
    bool setCursor();
    void buttonDown(int x, int y);
    void buttonUp(int x, int y);
    void run(const Zone& zone);
    void report(const std::string& message);

    const Description& description_;
    std::wstring caption_;
    std::vector<Zone> zones_;  // one for each control, in creation order
    const BITMAPINFO* picture_ = nullptr;  // in the program's resources, for the whole run
    unique_hfont codeFont_;
    unique_hbrush codeBackground_;
    COLORREF codeColor_ = 0;
    COLORREF codeBackColor_ = 0;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    unique_hwnd window_;
    HWND codeField_ = nullptr;  // a child: destroyed with the window
    const Zone* pressed_ = nullptr;
};

}  // namespace forms::win32
