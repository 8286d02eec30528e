#include "form_window.h"

#include "resources.h"
#include "text.h"
#include "text_box.h"

#include <windowsx.h>

#include <cmath>
#include <new>

namespace forms::win32 {

namespace {

constexpr wchar_t kClassName[] = L"PickerForm";

// A stored text in Unicode; a text that isn't valid code page 936 is the record's fault.
std::wstring decodeStored(const std::string& bytes, int line, const std::string& record, const char* what) {
    std::wstring text;
    if (!decode(kCodePage936, bytes, text))
        throw DescriptionError(line, record, std::string(what) + " is not valid code page 936");
    return text;
}

// Where a window of this size stands centred on the screen.
POINT centredOrigin(int width, int height) {
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

COLORREF colorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

DWORD windowStyle(const WindowRecord& window) {
    // Fixed single border: a caption and a thin frame, never a sizing frame.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    if (window.controlBox) style |= WS_SYSMENU;
    if (window.minButton) style |= WS_MINIMIZEBOX;
    if (window.maxButton) style |= WS_MAXIMIZEBOX;
    return style;
}

[[noreturn]] void failStart(const std::string& what) {
    throw StartError(what + " (system error " + std::to_string(GetLastError()) + ")");
}

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, const Description& description, picker::Procedures& procedures,
                       int show)
    : description_(description) {
    caption_ = decodeStored(description.window.caption, description.window.line, description.window.name,
                            "its caption");
    bindZones(instance, procedures);

    loadPicture(instance);

    const std::wstring iconName = widen(description.window.icon);
    icon_ = static_cast<HICON>(LoadImageW(instance, iconName.c_str(), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                          GetSystemMetrics(SM_CYICON), LR_SHARED));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, iconName.c_str(), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                               LR_SHARED));
    if (!icon_ || !smallIcon_) failStart("The icon '" + description.window.icon + "' can't be loaded");

    registerClass(instance);
    createWindow(instance, show);
}

// The picture is painted straight from the program's own resource: no copy is made.
void FormWindow::loadPicture(HINSTANCE instance) {
    const WindowRecord& window = description_.window;
    const std::string_view bytes = resourceBytes(instance, widen(window.picture).c_str(), RT_BITMAP);
    if (bytes.size() < sizeof(BITMAPINFOHEADER)) failStart("The picture '" + window.picture + "' can't be loaded");
    picture_ = reinterpret_cast<const BITMAPINFO*>(bytes.data());
    const BITMAPINFOHEADER& header = picture_->bmiHeader;
    const auto pixelBytes = static_cast<std::size_t>(header.biWidth) * static_cast<std::size_t>(header.biHeight) * 4;
    if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biBitCount != 32 || header.biCompression != BI_RGB ||
        header.biClrUsed != 0 || header.biWidth <= 0 || header.biHeight <= 0 || bytes.size() < header.biSize + pixelBytes)
        throw DescriptionError(window.line, window.name, "the picture must be a bottom-up 32-bit BMP");
    if (header.biWidth * kTwipsPerPixel < window.client.width || header.biHeight * kTwipsPerPixel < window.client.height)
        throw DescriptionError(window.line, window.name, "the picture is smaller than the client area");
}

void FormWindow::bindZones(HINSTANCE instance, picker::Procedures& procedures) {
    zones_.reserve(description_.controls.size());
    for (const ControlRecord& record : description_.controls) {
        Zone zone;
        zone.click = picker::clickFor(procedures, record.name);
        if (!record.cursor.empty()) {
            zone.cursor = LoadCursorW(instance, widen(record.cursor).c_str());
            if (!zone.cursor)
                throw DescriptionError(record.line, record.name, "the cursor '" + record.cursor + "' can't be loaded");
        }
        zones_.push_back(std::move(zone));
    }
}

void FormWindow::registerClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // CS_DBLCLKS: the second press of a double click then raises no second Click.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass)) failStart("The window class can't be registered");
}

void FormWindow::createWindow(HINSTANCE instance, int show) {
    const DWORD style = windowStyle(description_.window);
    const int clientWidth = description_.window.client.width / kTwipsPerPixel;
    const int clientHeight = description_.window.client.height / kTwipsPerPixel;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);

    // Created where it will stand, centred, so that it never shows anywhere else.
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const POINT origin = centredOrigin(width, height);
    HWND window = CreateWindowExW(0, kClassName, caption_.c_str(), style, origin.x, origin.y, width, height, nullptr,
                                  nullptr, instance, this);
    if (!window) failStart("The window can't be created");
    window_.reset(window);
    try {
        createControls(instance);
    } catch (...) {
        // Let it go as a window that was never ours: its end must not end the message loop
        // before the start failure has been shown.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_.reset();
        throw;
    }

    // Should the system draw another frame than computed, make the client area exact still.
    RECT client{};
    GetClientRect(window, &client);
    if (client.right != clientWidth || client.bottom != clientHeight) {
        const int fixedWidth = width + clientWidth - client.right;
        const int fixedHeight = height + clientHeight - client.bottom;
        const POINT fixedOrigin = centredOrigin(fixedWidth, fixedHeight);
        SetWindowPos(window, nullptr, fixedOrigin.x, fixedOrigin.y, fixedWidth, fixedHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A shortcut set to open maximised must not grow a window that can't be maximised.
    if (show == SW_SHOWMAXIMIZED && !description_.window.maxButton) show = SW_SHOWNORMAL;
    ShowWindow(window, show);
    UpdateWindow(window);
}

void FormWindow::createControls(HINSTANCE instance) {
    int id = 1;
    for (const ControlRecord& record : description_.controls) {
        if (record.kind == ControlKind::TextBox) createCodeField(instance, record, id);
        ++id;
    }
}

void FormWindow::createCodeField(HINSTANCE instance, const ControlRecord& record, int id) {
    DWORD style = WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL;
    if (record.locked) style |= ES_READONLY;
    if (record.border) style |= WS_BORDER;
    const PixelRect px = record.pixels();
    const std::wstring text = decodeStored(record.text, record.line, record.name, "its text");
    codeField_ = CreateWindowExW(0, L"EDIT", text.c_str(), style, px.x0, px.y0, px.width(), px.height(),
                                 window_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!codeField_) failStart("The code field can't be created");

    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int height = -MulDiv(static_cast<int>(std::lround(record.font.points * 10)), pixelsPerInch, 720);
    codeFont_.reset(CreateFontW(height, 0, 0, 0, record.font.weight, FALSE, FALSE, FALSE,
                                static_cast<DWORD>(record.font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, widen(record.font.face).c_str()));
    if (!codeFont_) failStart("The font '" + record.font.face + "' can't be created");
    SendMessageW(codeField_, WM_SETFONT, reinterpret_cast<WPARAM>(codeFont_.get()), FALSE);

    codeColor_ = colorRef(record.foreColor);
    codeBackColor_ = colorRef(record.backColor);
    codeBackground_.reset(CreateSolidBrush(codeBackColor_));
    if (!codeBackground_) failStart("The code field's brush can't be created");
}

std::shared_ptr<forms::TextBox> FormWindow::Text1() { return std::make_shared<TextBox>(codeField_); }

Status FormWindow::hWnd(std::int32_t& handle) {
    if (!IsWindow(window_.get())) return HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
    handle = static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(window_.get()));
    return kOk;
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY && self) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        (void)self->window_.release();  // the system destroys it now
        PostQuitMessage(0);
        self = nullptr;
    }
    if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    // No exception may unwind through the system's frames.
    try {
        return self->handle(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_.get();
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // the picture covers the whole client area
    case WM_PAINT:
        paint();
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT && setCursor()) return TRUE;
        break;
    case WM_CTLCOLORSTATIC:  // a read-only EDIT asks this
    case WM_CTLCOLOREDIT:
        if (reinterpret_cast<HWND>(lParam) == codeField_) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, codeColor_);
            SetBkColor(dc, codeBackColor_);
            return reinterpret_cast<LRESULT>(codeBackground_.get());
        }
        break;
    case WM_LBUTTONDOWN:
        buttonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        buttonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        pressed_ = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const FormWindow::Zone* FormWindow::zoneAt(int x, int y) const {
    const ControlRecord* record = description_.controlAt(x, y);
    if (!record || record->kind != ControlKind::Label) return nullptr;
    return &zones_[static_cast<std::size_t>(record - description_.controls.data())];
}

void FormWindow::paint() {
    const ScopedPaint paint(window_.get());
    // One picture pixel to one screen pixel from the client origin; the picture is larger
    // than the client area, so nothing else ever shows.
    const RECT& area = paint.area();
    const LONG height = picture_->bmiHeader.biHeight;
    const BYTE* bits = reinterpret_cast<const BYTE*>(picture_) + picture_->bmiHeader.biSize;
    // A bottom-up picture counts its source rows from the bottom.
    SetDIBitsToDevice(paint.dc(), area.left, area.top, static_cast<DWORD>(area.right - area.left),
                      static_cast<DWORD>(area.bottom - area.top), area.left, static_cast<int>(height - area.bottom), 0,
                      static_cast<UINT>(height), bits, picture_, DIB_RGB_COLORS);
}

bool FormWindow::setCursor() {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window_.get(), &point);
    const Zone* zone = zoneAt(point.x, point.y);
    if (!zone || !zone->cursor) return false;
    SetCursor(zone->cursor);
    return true;
}

// A Click is a press and a release of the left button on the same zone, as with a button.
void FormWindow::buttonDown(int x, int y) {
    const Zone* zone = zoneAt(x, y);
    if (!zone || !zone->click) return;
    SetCapture(window_.get());
    pressed_ = zone;
}

void FormWindow::buttonUp(int x, int y) {
    const Zone* pressed = pressed_;
    if (!pressed) return;
    ReleaseCapture();
    if (zoneAt(x, y) == pressed) run(*pressed);
}

void FormWindow::run(const Zone& zone) {
    // No error may cross the window procedure: every one ends here, reported, and the
    // program goes on with what the procedure did before it failed.
    try {
        zone.click(*this);
    } catch (const RuntimeError& error) {
        report(error.what());
    } catch (const std::bad_alloc&) {
        report("Run-time error: out of memory.");
    } catch (const std::exception& error) {
        report(std::string("Run-time error: ") + error.what());
    }
}

void FormWindow::report(const std::string& message) {
    MessageBoxW(window_.get(), widen(message).c_str(), caption_.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace forms::win32
