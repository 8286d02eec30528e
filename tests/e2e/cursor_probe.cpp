// Prints the X server's current pointer image as one JSON line: its size, hot spot and
// how many of its pixels are opaque black, opaque white and transparent.

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::puts("{\"error\":\"no display\"}");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::puts("{\"error\":\"no cursor image\"}");
        XCloseDisplay(display);
        return 1;
    }
    int black = 0, white = 0, transparent = 0;
    const int pixels = image->width * image->height;
    for (int i = 0; i < pixels; ++i) {
        const unsigned long argb = image->pixels[i];
        const unsigned long alpha = argb >> 24 & 0xFF, rgb = argb & 0xFFFFFF;
        if (alpha == 0)
            ++transparent;
        else if (alpha == 0xFF && rgb == 0)
            ++black;
        else if (alpha == 0xFF && rgb == 0xFFFFFF)
            ++white;
    }
    std::printf("{\"width\":%d,\"height\":%d,\"xhot\":%d,\"yhot\":%d,\"black\":%d,\"white\":%d,\"transparent\":%d}\n",
                image->width, image->height, image->xhot, image->yhot, black, white, transparent);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
