#pragma once

#include "description.h"
#include "events.h"
#include "handles.h"
#include "objects.h"

#include <exception>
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
    // Loads and decodes all that the window needs, then builds it with its controls and
    // shows it centred; throws StartError or DescriptionError. Closing the window posts
    // the quit message.
    FormWindow(HINSTANCE instance, const Description& description, const ClickBinder& bindClick, int show);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::shared_ptr<forms::TextBox> Text1() override;
    Status hWnd(std::int32_t& handle) override;

private:
    struct Zone {
        PixelRect area;
        Click click;               // empty for a label that handles no click
        HCURSOR cursor = nullptr;  // null for the kind's default pointer
    };

    // The code field as it is made in WM_CREATE, from what was loaded before.
    struct CodeFieldSpec {
        PixelRect area;
        int id = 0;
        DWORD style = 0;
        std::wstring text;
        unique_hfont font;
        COLORREF textColour = 0;
        COLORREF backColour = 0;
        unique_hbrush background;
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void loadPicture(HINSTANCE instance);
    void loadIcons(HINSTANCE instance);
    void loadControls(HINSTANCE instance, const ClickBinder& bindClick);
    void loadCodeField(const ControlRecord& record, int id);
    void registerClass(HINSTANCE instance);
    void createWindow(HINSTANCE instance, int show);

    LRESULT created(HINSTANCE instance);
    void createCodeField(HINSTANCE instance);
    void holdSize(MINMAXINFO& limits) const;
    void leaveMaximised();
    const Zone* zoneAt(int x, int y) const;
    void paint();
    bool setCursor();
    void buttonDown(int x, int y);
    void buttonUp(int x, int y);
    void run(const Zone& zone);
    void reportFailure() noexcept;
    void report(const char* prefix, const char* what) noexcept;

    const Description& description_;
    std::wstring caption_;
    const BITMAPINFO* picture_ = nullptr;  // in the program's resources, for the whole run
    HICON icon_ = nullptr;                 // shared resources: the system frees them
    HICON smallIcon_ = nullptr;
    std::vector<Zone> zones_;  // the labels, in creation order
    CodeFieldSpec codeFieldSpec_;
    SIZE frameSize_{};  // the window's fixed outer size

    HWND window_ = nullptr;  // from WM_NCCREATE to WM_NCDESTROY; the destructor destroys one still there
    bool running_ = false;   // made, and not on its way out: its end ends the program
    std::exception_ptr createFailure_;
    HWND codeField_ = nullptr;  // a child: destroyed with the window
    const Zone* pressed_ = nullptr;
    bool inProcedure_ = false;  // a Click, or the report of its failure, is still running
};

}  // namespace forms::win32
