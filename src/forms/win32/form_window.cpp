#include "form_window.h"

#include "resources.h"
#include "text.h"
#include "text_box.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace forms::win32 {

namespace {

constexpr wchar_t kClassName[] = L"FormsRuntimeWindow";
// Posted to itself when something has maximised a window that can't be maximised.
constexpr UINT kLeaveMaximised = WM_APP + 1;

// A stored text in Unicode; a text that isn't valid code page 936 is the record's fault.
std::wstring decodeStored(const std::string& bytes, int line, const std::string& record, const char* what) {
    std::wstring text;
    if (!decode(kCodePage936, bytes, text))
        throw DescriptionError(line, record, std::string(what) + " is not valid code page 936");
    return text;
}

// Where a window of this size stands centred on the screen.
POINT centredOrigin(SIZE size) {
    return {(GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2};
}

COLORREF colourRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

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

// Set for the length of one scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, const Description& description, const ClickBinder& bindClick, int show)
    : description_(description) {
    // Everything that can fail is loaded before the window exists.
    caption_ =
        decodeStored(description.window.caption, description.window.line, description.window.name, "its caption");
    loadPicture(instance);
    loadIcons(instance);
    loadControls(instance, bindClick);
    registerClass(instance);
    createWindow(instance, show);
}

FormWindow::~FormWindow() {
    // Torn down by its owner rather than closed: that ends no message loop. WM_NCDESTROY
    // lets go of the handle.
    running_ = false;
    if (window_) DestroyWindow(window_);
}

// The picture is painted straight from the program's own resource: no copy is made.
void FormWindow::loadPicture(HINSTANCE instance) {
    const WindowRecord& window = description_.window;
    const std::string_view bytes = resourceBytes(instance, widen(window.picture).c_str(), RT_BITMAP);
    if (bytes.size() < sizeof(BITMAPINFOHEADER)) failStart("The picture '" + window.picture + "' can't be loaded");
    picture_ = reinterpret_cast<const BITMAPINFO*>(bytes.data());
    const BITMAPINFOHEADER& header = picture_->bmiHeader;
    // In 64 bits, so that no size wraps round.
    const std::uint64_t pixelBytes =
        static_cast<std::uint64_t>(std::max<LONG>(header.biWidth, 0)) * std::max<LONG>(header.biHeight, 0) * 4;
    if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biBitCount != 32 || header.biCompression != BI_RGB ||
        header.biClrUsed != 0 || header.biWidth <= 0 || header.biHeight <= 0 ||
        bytes.size() < header.biSize + pixelBytes)
        throw DescriptionError(window.line, window.name, "the picture must be a bottom-up 32-bit BMP");
    if (header.biWidth < window.client.width / kTwipsPerPixel ||
        header.biHeight < window.client.height / kTwipsPerPixel)
        throw DescriptionError(window.line, window.name, "the picture is smaller than the client area");
}

void FormWindow::loadIcons(HINSTANCE instance) {
    const std::wstring name = widen(description_.window.icon);
    const auto load = [&](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance, name.c_str(), IMAGE_ICON, width, height, LR_SHARED));
    };
    icon_ = load(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    smallIcon_ = load(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    if (!icon_ || !smallIcon_) failStart("The icon '" + description_.window.icon + "' can't be loaded");
}

void FormWindow::loadControls(HINSTANCE instance, const ClickBinder& bindClick) {
    int id = 1;
    for (const ControlRecord& record : description_.controls) {
        if (record.kind == ControlKind::TextBox) {
            loadCodeField(record, id);
        } else {
            Zone zone{record.pixels(), bindClick(record.name), nullptr};
            if (!record.cursor.empty()) {
                zone.cursor = LoadCursorW(instance, widen(record.cursor).c_str());
                if (!zone.cursor)
                    throw DescriptionError(record.line, record.name,
                                           "the cursor '" + record.cursor + "' can't be loaded");
            }
            zones_.push_back(std::move(zone));
        }
        ++id;
    }
}

void FormWindow::loadCodeField(const ControlRecord& record, int id) {
    CodeFieldSpec& spec = codeFieldSpec_;
    spec.area = record.pixels();
    spec.id = id;
    spec.style = WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL;
    if (record.locked) spec.style |= ES_READONLY;
    if (record.border) spec.style |= WS_BORDER;
    spec.text = decodeStored(record.text, record.line, record.name, "its text");

    const int pixelsPerInch = GetDeviceCaps(ScopedDc(nullptr).get(), LOGPIXELSY);
    const int height = -MulDiv(static_cast<int>(std::lround(record.font.points * 10)), pixelsPerInch, 720);
    spec.font.reset(CreateFontW(height, 0, 0, 0, record.font.weight, FALSE, FALSE, FALSE,
                                static_cast<DWORD>(record.font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, widen(record.font.face).c_str()));
    if (!spec.font) failStart("The font '" + record.font.face + "' can't be created");

    spec.textColour = colourRef(record.foreColour);
    spec.backColour = colourRef(record.backColour);
    spec.background.reset(CreateSolidBrush(spec.backColour));
    if (!spec.background) failStart("The code field's brush can't be created");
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
    frameSize_ = {frame.right - frame.left, frame.bottom - frame.top};

    // Created where it will stand, centred, so that it never shows anywhere else.
    const POINT origin = centredOrigin(frameSize_);
    HWND window = CreateWindowExW(0, kClassName, caption_.c_str(), style, origin.x, origin.y, frameSize_.cx,
                                  frameSize_.cy, nullptr, nullptr, instance, this);
    if (!window) {
        if (createFailure_) std::rethrow_exception(createFailure_);
        failStart("The window can't be created");
    }
    running_ = true;

    // Should the system draw another frame than computed, make the client area exact still.
    RECT client{};
    GetClientRect(window, &client);
    if (client.right != clientWidth || client.bottom != clientHeight) {
        frameSize_ = {frameSize_.cx + clientWidth - client.right, frameSize_.cy + clientHeight - client.bottom};
        const POINT fixedOrigin = centredOrigin(frameSize_);
        SetWindowPos(window, nullptr, fixedOrigin.x, fixedOrigin.y, frameSize_.cx, frameSize_.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A shortcut set to open maximised must not grow a window that can't be maximised.
    if (show == SW_SHOWMAXIMIZED && !description_.window.maxButton) show = SW_SHOWNORMAL;
    ShowWindow(window, show);
    UpdateWindow(window);
}

// WM_CREATE: the window's controls, in creation order. Only the code field is a window of
// its own; the zones were made with the rest of what the window loaded.
LRESULT FormWindow::created(HINSTANCE instance) {
    try {
        createCodeField(instance);
    } catch (...) {
        createFailure_ = std::current_exception();
        return -1;
    }
    return 0;
}

void FormWindow::createCodeField(HINSTANCE instance) {
    const CodeFieldSpec& spec = codeFieldSpec_;
    const PixelRect& px = spec.area;
    codeField_ = CreateWindowExW(0, L"EDIT", spec.text.c_str(), spec.style, px.x0, px.y0, px.width(), px.height(),
                                 window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), instance, nullptr);
    if (!codeField_) failStart("The code field can't be created");
    SendMessageW(codeField_, WM_SETFONT, reinterpret_cast<WPARAM>(spec.font.get()), FALSE);
}

std::shared_ptr<forms::TextBox> FormWindow::Text1() { return std::make_shared<TextBox>(codeField_); }

Status FormWindow::hWnd(std::int32_t& handle) {
    if (!IsWindow(window_)) return HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
    handle = static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(window_));
    return kOk;
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY && self) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;  // the system destroys it now
        self = nullptr;
    }
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    // No exception may unwind through the system's frames.
    try {
        return self->handle(window, message, wParam, lParam);
    } catch (...) {
        self->reportFailure();
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return created(reinterpret_cast<const CREATESTRUCTW*>(lParam)->hInstance);
    case WM_DESTROY:
        if (running_) PostQuitMessage(0);
        running_ = false;
        return 0;
    case WM_GETMINMAXINFO:
        holdSize(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_SYSCOMMAND:
        // A fixed border: whoever asks, the window is never sized, and maximised only if it
        // has a maximise button.
        if ((wParam & 0xFFF0) == SC_SIZE) return 0;
        if ((wParam & 0xFFF0) == SC_MAXIMIZE && !description_.window.maxButton) return 0;
        break;
    case WM_SIZE:
        // ShowWindow(SW_MAXIMIZE) comes by no command: the window goes back to its normal
        // state, in which it can be moved again.
        if (wParam == SIZE_MAXIMIZED && !description_.window.maxButton) PostMessageW(window, kLeaveMaximised, 0, 0);
        break;
    case kLeaveMaximised:
        leaveMaximised();
        return 0;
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
            SetTextColor(dc, codeFieldSpec_.textColour);
            SetBkColor(dc, codeFieldSpec_.backColour);
            return reinterpret_cast<LRESULT>(codeFieldSpec_.background.get());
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

// The window's own size is its least and its largest; without a maximise button it is its
// maximised size too, in its normal place.
void FormWindow::holdSize(MINMAXINFO& limits) const {
    limits.ptMinTrackSize = limits.ptMaxTrackSize = {frameSize_.cx, frameSize_.cy};
    if (description_.window.maxButton) return;
    limits.ptMaxSize = limits.ptMinTrackSize;
    // The normal place is kept in workspace coordinates, as the maximised one is given.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(window_, &placement))
        limits.ptMaxPosition = {placement.rcNormalPosition.left, placement.rcNormalPosition.top};
}

void FormWindow::leaveMaximised() {
    // Minimised meanwhile, it stays so, and is restored to its normal state later.
    if (IsZoomed(window_)) ShowWindow(window_, SW_RESTORE);
}

const FormWindow::Zone* FormWindow::zoneAt(int x, int y) const {
    for (const Zone& zone : zones_)
        if (zone.area.contains(x, y)) return &zone;
    return nullptr;
}

void FormWindow::paint() {
    const ScopedPaint paint(window_);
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
    ScreenToClient(window_, &point);
    const Zone* zone = zoneAt(point.x, point.y);
    if (!zone || !zone->cursor) return false;
    SetCursor(zone->cursor);
    return true;
}

// A Click is a press and a release of the left button on the same zone, as with a button.
// While a procedure or its failure's report runs, clicks that reach the window anyway (sent
// by another program: the report's box keeps the user's own away) are dropped.
void FormWindow::buttonDown(int x, int y) {
    if (inProcedure_) return;
    const Zone* zone = zoneAt(x, y);
    if (!zone || !zone->click) return;
    SetCapture(window_);
    pressed_ = zone;
}

void FormWindow::buttonUp(int x, int y) {
    const Zone* pressed = pressed_;
    if (!pressed || inProcedure_) return;
    ReleaseCapture();
    if (zoneAt(x, y) == pressed) run(*pressed);
}

void FormWindow::run(const Zone& zone) {
    const FlagScope running(inProcedure_);
    // No error may cross the window procedure: every one ends here, reported, and the
    // program goes on with what the procedure did before it failed.
    try {
        zone.click(*this);
    } catch (...) {
        reportFailure();
    }
}

// Reports the exception being handled.
void FormWindow::reportFailure() noexcept {
    try {
        throw;
    } catch (const RuntimeError& error) {
        report("", error.what());
    } catch (const std::bad_alloc&) {
        report("Run-time error: ", "out of memory.");
    } catch (const std::exception& error) {
        report("Run-time error: ", error.what());
    } catch (...) {
        report("Run-time error: ", "an unknown failure.");
    }
}

void FormWindow::report(const char* prefix, const char* what) noexcept {
    try {
        MessageBoxW(window_, widen(std::string(prefix) + what).c_str(), caption_.c_str(), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Not even the message could be made.
        MessageBoxW(window_, L"Run-time error.", nullptr, MB_OK | MB_ICONERROR);
    }
}

}  // namespace forms::win32
