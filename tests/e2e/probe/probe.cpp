// A console helper of the end-to-end tests that looks at the program from outside, as
// another Windows program would. It answers one JSON line for each command line read on
// standard input, so that one Wine start serves a whole test.
//
//   window          the picker window's caption, styles, rectangles and the code field's text
//   text            the code field's text alone
//   dialog          the message box the program shows, if any: its title and text
//   close-dialog    presses OK on that message box
//   close           closes the picker window, as its close button does
//   hold-clipboard  (as the command line, not on stdin) opens the clipboard, says "held",
//                   and keeps it open until standard input closes

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::string json(const std::wstring& text) {
    std::string out = "\"";
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out + "\"";
}

std::wstring windowText(HWND window) {
    const int length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = static_cast<int>(
        SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

HWND pickerWindow() { return FindWindowW(L"PickerForm", nullptr); }

HWND codeField(HWND window) { return window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr; }

std::string rect(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

std::string describeWindow() {
    HWND window = pickerWindow();
    if (!window) return "{\"found\":false}";
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HWND field = codeField(window);
    RECT fieldRect{};
    GetWindowRect(field, &fieldRect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&fieldRect), 2);
    return "{\"found\":true,\"caption\":" + json(windowText(window)) +
           ",\"style\":" + std::to_string(GetWindowLongW(window, GWL_STYLE)) +
           ",\"exstyle\":" + std::to_string(GetWindowLongW(window, GWL_EXSTYLE)) + ",\"window\":" + rect(outer) +
           ",\"client\":" + rect(client) + ",\"origin\":[" + std::to_string(origin.x) + "," +
           std::to_string(origin.y) + "],\"screen\":[" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "," +
           std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "],\"iconic\":" + (IsIconic(window) ? "true" : "false") +
           ",\"field\":" + rect(fieldRect) + ",\"fieldStyle\":" + std::to_string(GetWindowLongW(field, GWL_STYLE)) +
           ",\"text\":" + json(windowText(field)) + "}";
}

HWND messageBox() {
    HWND window = pickerWindow();
    HWND found = nullptr;
    for (HWND candidate = FindWindowW(L"#32770", nullptr); candidate;
         candidate = FindWindowExW(nullptr, candidate, L"#32770", nullptr))
        if (GetWindow(candidate, GW_OWNER) == window) found = candidate;
    return found;
}

std::string describeDialog() {
    HWND dialog = messageBox();
    if (!dialog) return "{\"found\":false}";
    std::wstring text;
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(dialog, child, L"Static", nullptr))
        text += windowText(child);
    return "{\"found\":true,\"title\":" + json(windowText(dialog)) + ",\"text\":" + json(text) + "}";
}

std::string closeDialog() {
    HWND dialog = messageBox();
    if (dialog) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return std::string("{\"closed\":") + (dialog ? "true" : "false") + "}";
}

int holdClipboard() {
    if (!OpenClipboard(nullptr)) {
        std::cout << "{\"held\":false}" << std::endl;
        return 1;
    }
    std::cout << "{\"held\":true}" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {}
    CloseClipboard();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "hold-clipboard") return holdClipboard();
    std::string command;
    while (std::getline(std::cin, command)) {
        if (!command.empty() && command.back() == '\r') command.pop_back();
        std::string answer;
        if (command == "window") answer = describeWindow();
        else if (command == "text") answer = "{\"text\":" + json(windowText(codeField(pickerWindow()))) + "}";
        else if (command == "dialog") answer = describeDialog();
        else if (command == "close-dialog") answer = closeDialog();
        else if (command == "close") answer = std::string("{\"closed\":") + (PostMessageW(pickerWindow(), WM_CLOSE, 0, 0) ? "true" : "false") + "}";
        else answer = "{\"error\":\"unknown command\"}";
        std::cout << answer << std::endl;
    }
    return 0;
}
