#pragma once

#include "status.h"

#include <windows.h>

namespace forms::win32 {

// The calling thread's last error as a failure status; E_FAIL if the system set none.
inline Status lastErrorStatus() {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? kFail : static_cast<Status>(HRESULT_FROM_WIN32(error));
}

}  // namespace forms::win32
