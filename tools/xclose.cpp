// Asks every top-level window of the X display to close, as a window
// manager's close button does (WM_DELETE_WINDOW). For the window test.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

// Reports whether W lists WM_DELETE_WINDOW among its WM_PROTOCOLS, and Protocols is not used; a
// window without the property yields false and is skipped.
static bool WantsDelete(Display *D, Window W, Atom Protocols, Atom Delete) {
    Atom *list = nullptr;
    int count = 0;
    bool wants = false;
    if (XGetWMProtocols(D, W, &list, &count)) {
        for (int i = 0; i < count; ++i)
            wants = wants || list[i] == Delete;
        XFree(list);
    }
    (void)Protocols;
    return wants;
}

int main() {
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xclose: no display\n");
        return 2;
    }
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n);
    int sent = 0;
    for (unsigned int i = 0; i < n; ++i) {
        if (!WantsDelete(d, children[i], protocols, del))
            continue;
        // The message follows the WM_PROTOCOLS client-message form: format 32, the
        // WM_DELETE_WINDOW atom first, then the timestamp.
        XEvent e = {};
        e.xclient.type = ClientMessage;
        e.xclient.window = children[i];
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(del);
        e.xclient.data.l[1] = CurrentTime;
        // With an empty event mask, the event goes to the client that created the window.
        XSendEvent(d, children[i], False, NoEventMask, &e);
        ++sent;
    }
    if (children)
        XFree(children);
    XCloseDisplay(d);
    // Exits 0 when at least one window was asked to close, 1 when none was, and 2 when there is no
    // display.
    return sent > 0 ? 0 : 1;
}
