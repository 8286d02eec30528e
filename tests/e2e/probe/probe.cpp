// A console helper of the end-to-end tests that looks at the program from outside, as
// another Windows program would. It answers one JSON line for each command line read on
// standard input, so that one Wine start serves a whole test.
//
//   window          the picker window's caption, styles, rectangles and the code field's text
//   text            the code field's text alone
//   dialog          the message box the program shows, if any: its title and text, and how
//                   many such boxes are up
//   close-dialog    presses OK on that message box
//   close           closes the picker window, as its close button does
//   minimize, restore  minimises or restores the picker window
//   maximize        asks the picker window to maximise: ShowWindow(SW_MAXIMIZE)
//   sys-maximize    sends the picker window WM_SYSCOMMAND SC_MAXIMIZE
//   post-click X Y  posts a left press and release at client point (X, Y) of the picker window
//   menu            whether a pop-up menu of the picker's process is shown
//   close-others    posts WM_CLOSE to every top-level and message-only window of the picker's
//                   process but its main window, as any other program could
//   hold-clipboard  (as the command line, not on stdin) opens the clipboard, says "held",
//                   and keeps it open until standard input closes
//   process [CLASS] the process that owns the top-level window of that class (the picker's
//                   by default): its window's client origin, working set, peak working set,
//                   private bytes and USER and GDI object counts, for the benchmarks
//   close CLASS     closes the top-level window of that class

#include <windows.h>
// psapi.h needs the types of windows.h.
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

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

HWND pickerWindow() { return FindWindowW(L"FormsRuntimeWindow", nullptr); }

HWND codeField(HWND window) { return window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr; }

std::string flagJson(const char* key, bool value) {
    return std::string("{\"") + key + "\":" + (value ? "true" : "false") + "}";
}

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
           ",\"client\":" + rect(client) + ",\"origin\":[" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           "],\"screen\":[" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "," +
           std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "],\"iconic\":" + (IsIconic(window) ? "true" : "false") +
           ",\"field\":" + rect(fieldRect) + ",\"fieldStyle\":" + std::to_string(GetWindowLongW(field, GWL_STYLE)) +
           ",\"text\":" + json(windowText(field)) + "}";
}

// The message boxes the picker window owns (with no picker window: those that have no
// owner, as a start failure's has), oldest last.
std::vector<HWND> messageBoxes() {
    HWND window = pickerWindow();
    std::vector<HWND> found;
    for (HWND candidate = FindWindowW(L"#32770", nullptr); candidate;
         candidate = FindWindowExW(nullptr, candidate, L"#32770", nullptr))
        if (GetWindow(candidate, GW_OWNER) == window) found.push_back(candidate);
    return found;
}

HWND messageBox() {
    const std::vector<HWND> boxes = messageBoxes();
    return boxes.empty() ? nullptr : boxes.back();
}

std::string describeDialog() {
    const std::vector<HWND> boxes = messageBoxes();
    if (boxes.empty()) return "{\"found\":false,\"count\":0}";
    HWND dialog = boxes.back();
    std::wstring text;
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(dialog, child, L"Static", nullptr))
        text += windowText(child);
    return "{\"found\":true,\"title\":" + json(windowText(dialog)) + ",\"text\":" + json(text) +
           ",\"count\":" + std::to_string(boxes.size()) + "}";
}

std::string closeDialog() {
    HWND dialog = messageBox();
    if (dialog) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return std::string("{\"closed\":") + (dialog ? "true" : "false") + "}";
}

struct ProcessDeleter {
    void operator()(HANDLE process) const { CloseHandle(process); }
};
using unique_process = std::unique_ptr<std::remove_pointer_t<HANDLE>, ProcessDeleter>;

struct WindowCount {
    DWORD process;
    DWORD windows;
};

BOOL CALLBACK countWindow(HWND window, LPARAM lParam) {
    auto* count = reinterpret_cast<WindowCount*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == count->process) ++count->windows;
    return TRUE;
}

BOOL CALLBACK countTopLevelWindow(HWND window, LPARAM lParam) {
    countWindow(window, lParam);
    EnumChildWindows(window, countWindow, lParam);
    return TRUE;
}

// Windows are the USER objects a program makes as it runs; menus, cursors and icons it
// loads once. Message-only windows are not enumerated, so they are walked apart.
DWORD countUserObjects(DWORD process) {
    WindowCount count{process, 0};
    EnumWindows(countTopLevelWindow, reinterpret_cast<LPARAM>(&count));
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        countTopLevelWindow(window, reinterpret_cast<LPARAM>(&count));
    return count.windows;
}

// Wine keeps each process's GDI handle table in the process itself and publishes it in the
// PEB, as Windows does; a used entry has a nonzero type.
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);
static_assert(sizeof(void*) == 4, "the PEB and TEB offsets below are the 32-bit ones");
constexpr std::size_t kGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiTable = 0x94;
// A 32-bit process of a 64-bit Wine prefix has its table in the 64-bit PEB only, reached as
// Wine's gdi32 reaches it: the 32-bit TEB's GdiBatchCount holds the 64-bit TEB.
constexpr std::size_t kTebGdiBatchCount = 0xF70;
constexpr std::size_t kTeb64Peb = 0x60;
constexpr std::size_t kPeb64GdiTable = 0xF8;

struct BasicInformation {  // PROCESS_BASIC_INFORMATION and THREAD_BASIC_INFORMATION start alike
    LONG exitStatus;
    void* address;  // the PEB, or the TEB
    ULONG_PTR rest[4];
};
using QueryInformation = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);

const char* informationAddress(const char* query, HANDLE object) {
    const auto entry = reinterpret_cast<QueryInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), query)));
    BasicInformation basic{};
    if (!entry || entry(object, 0, &basic, sizeof basic, nullptr) != 0) return nullptr;
    return static_cast<const char*>(basic.address);
}

template <typename Value>
Value readFrom(HANDLE process, const char* address) {
    Value value{};
    SIZE_T read = 0;
    if (address && !ReadProcessMemory(process, address, &value, sizeof value, &read)) return Value{};
    return value;
}

const char* gdiTable(HANDLE process, DWORD thread) {
    const char* peb = informationAddress("NtQueryInformationProcess", process);
    if (const auto table = readFrom<const char*>(process, peb ? peb + kPebGdiTable : nullptr)) return table;
    const unique_process threadHandle(OpenThread(THREAD_QUERY_INFORMATION, FALSE, thread));
    const char* teb = threadHandle ? informationAddress("NtQueryInformationThread", threadHandle.get()) : nullptr;
    const auto teb64 = readFrom<std::uint32_t>(process, teb ? teb + kTebGdiBatchCount : nullptr);
    const auto peb64 =
        readFrom<std::uint64_t>(process, teb64 ? reinterpret_cast<const char*>(teb64) + kTeb64Peb : nullptr);
    const auto table = readFrom<std::uint64_t>(
        process, peb64 ? reinterpret_cast<const char*>(static_cast<std::uintptr_t>(peb64)) + kPeb64GdiTable : nullptr);
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(table));
}

DWORD countGdiObjects(HANDLE process, DWORD thread) {
    const char* table = gdiTable(process, thread);
    std::vector<GdiHandleEntry> entries(kGdiHandleCount);
    SIZE_T read = 0;
    if (!table || !ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(GdiHandleEntry), &read))
        return 0;
    DWORD used = 0;
    for (const GdiHandleEntry& entry : entries)
        if (entry.type != 0) ++used;
    return used;
}

// Private bytes as Windows counts them: committed memory that is the process's own. Wine
// leaves PrivateUsage at zero for other processes, so the probe adds it up itself.
SIZE_T privateBytes(HANDLE process) {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize)
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    return total;
}

std::string describeProcess(const std::string& windowClass) {
    const std::wstring className(windowClass.begin(), windowClass.end());
    HWND window = FindWindowW(className.c_str(), nullptr);
    DWORD id = 0;
    const DWORD thread = window ? GetWindowThreadProcessId(window, &id) : 0;
    const unique_process process(id ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id) : nullptr);
    if (!process) return "{\"found\":false}";
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    // Wine answers GetGuiResources with "not implemented": count what it keeps instead.
    SetLastError(ERROR_SUCCESS);
    DWORD user = GetGuiResources(process.get(), GR_USEROBJECTS);
    DWORD gdi = GetGuiResources(process.get(), GR_GDIOBJECTS);
    const bool counted = GetLastError() == ERROR_CALL_NOT_IMPLEMENTED;
    if (counted) {
        user = countUserObjects(id);
        gdi = countGdiObjects(process.get(), thread);
    }
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return "{\"found\":true,\"pid\":" + std::to_string(id) + ",\"origin\":[" + std::to_string(origin.x) + "," +
           std::to_string(origin.y) + "],\"visible\":" + (IsWindowVisible(window) ? "true" : "false") +
           ",\"workingSet\":" + std::to_string(memory.WorkingSetSize) +
           ",\"peakWorkingSet\":" + std::to_string(memory.PeakWorkingSetSize) + ",\"privateBytes\":" +
           std::to_string(memory.PrivateUsage ? memory.PrivateUsage : privateBytes(process.get())) +
           ",\"user\":" + std::to_string(user) + ",\"gdi\":" + std::to_string(gdi) +
           ",\"guiCounts\":" + (counted ? "\"counted\"" : "\"system\"") + "}";
}

std::string postClick(const std::string& where) {
    int x = 0, y = 0;
    if (std::sscanf(where.c_str(), "%d %d", &x, &y) != 2) return "{\"error\":\"post-click needs X Y\"}";
    HWND window = pickerWindow();
    const LPARAM point = MAKELPARAM(x, y);
    const bool posted = window && PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point) &&
                        PostMessageW(window, WM_LBUTTONUP, 0, point);
    return flagJson("posted", posted);
}

bool menuShown() {
    DWORD picker = 0;
    if (!GetWindowThreadProcessId(pickerWindow(), &picker)) return false;
    for (HWND menu = FindWindowW(L"#32768", nullptr); menu; menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(menu, &owner);
        if (owner == picker && IsWindowVisible(menu)) return true;
    }
    return false;
}

struct Others {
    HWND main;
    DWORD process;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectOther(HWND window, LPARAM lParam) {
    auto* others = reinterpret_cast<Others*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == others->process && window != others->main) others->windows.push_back(window);
    return TRUE;
}

std::string closeOthers() {
    Others others{pickerWindow(), 0, {}};
    if (!others.main) return "{\"closed\":0}";
    GetWindowThreadProcessId(others.main, &others.process);
    EnumWindows(collectOther, reinterpret_cast<LPARAM>(&others));
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        collectOther(window, reinterpret_cast<LPARAM>(&others));
    int closed = 0;
    for (HWND window : others.windows)
        if (PostMessageW(window, WM_CLOSE, 0, 0)) ++closed;
    return "{\"closed\":" + std::to_string(closed) + "}";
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
        if (command == "window")
            answer = describeWindow();
        else if (command == "text")
            answer = "{\"text\":" + json(windowText(codeField(pickerWindow()))) + "}";
        else if (command == "dialog")
            answer = describeDialog();
        else if (command == "close-dialog")
            answer = closeDialog();
        else if (command == "minimize" || command == "restore")
            answer =
                flagJson("done", ShowWindowAsync(pickerWindow(), command == "minimize" ? SW_MINIMIZE : SW_RESTORE));
        else if (command == "close")
            answer = flagJson("closed", PostMessageW(pickerWindow(), WM_CLOSE, 0, 0));
        else if (command == "maximize") {
            ShowWindow(pickerWindow(), SW_MAXIMIZE);
            answer = flagJson("sent", true);
        } else if (command == "sys-maximize") {
            SendMessageW(pickerWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            answer = flagJson("sent", true);
        } else if (command.rfind("post-click ", 0) == 0)
            answer = postClick(command.substr(11));
        else if (command == "menu")
            answer = flagJson("shown", menuShown());
        else if (command == "close-others")
            answer = closeOthers();
        else if (command == "process")
            answer = describeProcess("FormsRuntimeWindow");
        else if (command.rfind("process ", 0) == 0)
            answer = describeProcess(command.substr(8));
        else if (command.rfind("close ", 0) == 0) {
            const std::wstring className(command.begin() + 6, command.end());
            answer = flagJson("closed", PostMessageW(FindWindowW(className.c_str(), nullptr), WM_CLOSE, 0, 0));
        } else
            answer = "{\"error\":\"unknown command\"}";
        std::cout << answer << std::endl;
    }
    return 0;
}
